// The hero requests, each followed by the handler of its answer.

#include "base/Answer.h"
#include "base/Numbers.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/PieceCollectionModule.h"
#include "features/heroes/model/HeroesModule.h"
#include "net/Net.h"

namespace {

// The body of a successful answer. A refusal shows its tip and then tells the screen that waits for it.
std::optional<Json::Value> acceptOrTell(engine::Object* payload, Event failure) {
    // When no answer can be read, neither the tip nor the event goes out.
    auto answer = readAnswer(payload, MissingRet::Fails);
    if (!answer) return std::nullopt;
    if (answer->ok()) return std::move(answer->body);

    showErrorTip(answer->ret);
    post(failure);
    return std::nullopt;
}

// An empty list leaves its key out.
void addList(Json::Value& body, const char* key, const Heroes& heroes) {
    // The first append creates the array under the key.
    for (const auto& hero : heroes) body[key].append(hero->convertToJson());
}

void addList(Json::Value& body, const char* key, const Props& items) {
    for (const auto& item : items) body[key].append(item->getJsonData());
}

// `left` is what remains at a place of the bag.
void consumeItem(PropMes* left) {
    auto* bag = EquipmentsBagModule::getInstance();
    // The stack has to be read before addNewEquip puts the new amount in its place. If 10 were
    // held and 7 are left, a use of 3 is reported.
    const PropMes* held = bag->getPropByPos(left->place);
    if (const int used = ItemMinus(held, left)->getNum(); used > 0) {
        VNAnalyze::use(std::to_string(held->getId()), used, 0);
    }
    bag->addNewEquip(left);
}

// Fits only answers whose records all give the amount left. A list that may contain fragments goes
// through consumeItemsAndFragments.
void consumeItems(const Json::Value& answer) {
    for (const auto& record : json::elements(answer, "del_item")) consumeItem(PropMes::create(record));
}

// Unlike an item's, a fragment's record has the amount spent.
void consumeItemsAndFragments(const Json::Value& answer) {
    for (const auto& record : json::elements(answer, "del_item")) {
        PropMes* item = PropMes::create(record);
        // A count of 5 means five spent for a fragment and five left for an item, so the two must
        // not share a path.
        if (item->isFragment()) {
            VNAnalyze::use(std::to_string(item->getId()), item->getNum(), 0);
            PieceCollectionModule::getInstance()->delPiece(item);
        } else {
            consumeItem(item);
        }
    }
}

void takeBackItems(const Json::Value& answer) {
    for (const auto& record : json::elements(answer, "return_item")) {
        // The record is read as an item first, just to learn its kind; a fragment is then built
        // again from the same record as a Piece.
        if (PropMes* item = PropMes::create(record); item->isFragment()) {
            PieceCollectionModule::getInstance()->addPiece(Piece::create(record));
        } else {
            EquipmentsBagModule::getInstance()->addNewEquip(item);
        }
    }
}

void payForEvolution(const Json::Value& answer, const char* purchase) {
    auto* user = UserInfo::getInstance();
    // Both figures are new balances. What was spent is the drop from the old ones, so the
    // comparison has to come before the setters: gold going from 1000 to 800 reports 200, and a
    // balance that rose reports nothing.
    const std::int64_t gold = json::getInt64(answer, "cur_gold");
    const int diamonds = json::getInt(answer, "cur_diamond");
    // Gold is 64 bits wide and the report takes an int, hence the clamp.
    if (gold < user->getUserGold()) VNAnalyze::use("gold", clampedTo<int>(saturatingSub(user->getUserGold(), gold)), 0);
    if (diamonds < user->getDiamond()) VNAnalyze::buy(purchase, 1, saturatingSub(user->getDiamond(), diamonds));
    user->setUserGold(gold);
    user->setDiamond(diamonds);
}

}  // namespace

// Called once, from the constructor. A new request needs its line here, or its handler doesn't
// run.
void HeroesModule::observeAnswers() {
    observe(Command::HeroList, [this](auto* payload) { onHeroList(payload); });
    observe(Command::LinkHeroList, [this](auto* payload) { onLinkList(payload); });
    observeOwnAnswers(*this, Command::ChangeLineUp, [this](auto* payload) { netChangeHeroFinish(payload); });
    observeOwnAnswers(*this, Command::SelectLinkHero, [this](auto* payload) { onLinkSelected(payload); });
    observeOwnAnswers(*this, Command::ConvertHeroToJade, [this](auto* payload) { onConvertedToJade(payload); });
    observeOwnAnswers(*this, Command::UpgradeHero, [this](auto* payload) { onUpgraded(payload); });
    observeOwnAnswers(*this, Command::EvolveHero, [this](auto* payload) { onEvolved(payload); });
    observeOwnAnswers(*this, Command::UnevolveHero, [this](auto* payload) { onUnevolved(payload); });
    observeOwnAnswers(*this, Command::ResearchExp, [this](auto* payload) { onResearched(payload); });
    observeOwnAnswers(*this, Command::AlchemyConvert, [this](auto* payload) { onAlchemy(payload); });
}

void HeroesModule::loadHerolist() {
    sendRequest(Command::HeroList);
}

void HeroesModule::onHeroList(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    m_heroList.clear();
    // The slots may still hold heroes of the old list. They stay empty until the link list is
    // answered, so links loaded before the heroes are lost.
    resetLinks();
    for (const auto& record : json::elements(*answer, "hero")) m_heroList.push_back(Hero::create(record));
}

void HeroesModule::getLinkHeroesList() {
    sendRequest(Command::LinkHeroList);
}

void HeroesModule::onLinkList(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    // Slots that the answer doesn't name end up empty.
    resetLinks();
    for (const auto& record : json::elements(*answer, "link_hero")) storeLink(record);
}

LinkHero* HeroesModule::storeLink(const Json::Value& record) {
    LinkHero* slot = LinkHero::create();
    slot->initWithJson(record);
    // Used as a range check: a record with a position outside the slots is dropped, and the array
    // is not touched.
    if (!getLinkedHeroByPos(slot->m_pos)) return nullptr;
    // The slot object is replaced, not updated, so a slot pointer fetched earlier no longer shows
    // the current link.
    m_linkHeroList[slot->m_pos] = slot;
    return slot;
}

void HeroesModule::changeHeroOnStage(int stagePos, const Hero* current, const Hero* newHero) {
    Json::Value body = json::object({{"pos", stagePos}, {"new_hero", newHero->convertToJson()}});
    // The key is left out when nobody stands there. newHero, in contrast, must not be null.
    if (current) body["ori_hero"] = current->convertToJson();
    sendRequest(Command::ChangeLineUp, body);
}

void HeroesModule::netChangeHeroFinish(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    const int stagePos = json::getInt(*answer, "pos");
    // The leaving hero steps off before the other steps on. In the reverse order two heroes would
    // share the place for a moment, and the lookup could pick the one that has just arrived.
    if (Hero* leaving = getHeroByOnStagePos(stagePos)) leaving->m_posOnStage = Hero::kOffStage;
    if (Hero* entering = getHeroByIndexPos(json::getInt(json::member(*answer, "hero"), "bp_pos"))) {
        entering->m_posOnStage = stagePos;
    }
    // The slots go with the place, so the links of the hero who left must not pass to the one who
    // came.
    clearLinks(stagePos);

    post(Event::GuideLineUpChanged);
    post(Event::LineUpChanged, stagePos);
    post(Event::LineUpSlotChanged, stagePos);
    post(Event::RequestHeroAttributes);
}

void HeroesModule::selectLinkHero(const LinkHero* slot, int stagePos) {
    sendRequest(Command::SelectLinkHero, json::object({{"link_hero", slot->convertToJson()}, {"play_pos", stagePos}}));
}

void HeroesModule::onLinkSelected(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    const LinkHero* slot = json::has(*answer, "link_hero") ? storeLink((*answer)["link_hero"]) : nullptr;
    // The event carries true only when a slot was stored and it is now empty. An answer without a
    // usable slot gives false, as a filled slot does.
    post(Event::LinkHeroSelected, slot && !slot->isLinked());
    post(Event::RequestHeroAttributes);
}

void HeroesModule::convertHeroesToJade(const Heroes& heroes) {
    Json::Value body = json::object();
    addList(body, "hero", heroes);
    sendRequest(Command::ConvertHeroToJade, body);
}

void HeroesModule::onConvertedToJade(engine::Object* payload) {
    // The screen waits for the outcome, so a refusal is told by its own event.
    const auto answer = acceptOrTell(payload, Event::HeroJadeConversionFailed);
    if (!answer) return;

    auto* user = UserInfo::getInstance();
    removeHeroes(json::member(*answer, "del_hero"));
    user->setJade(json::getUInt(*answer, "cur_jade"));
    if (const unsigned returned = json::getUInt(*answer, "return_exp")) {
        // The jade is a new balance and is set, while return_exp is an amount and is added: 500
        // with 120 returned makes 620. At 0 there is no tip.
        user->setExpPotion(saturatingAdd<std::int64_t>(user->getExpPotion(), returned));
        post(Event::TextTip, localized("heroAnalyzeJade_returnExp", returned));
    }
    post(Event::HeroConvertedToJade);
}

void HeroesModule::upgradeHero(const Hero* hero, unsigned consumedExp) {
    VNAnalyze::use("hero_exp_point", static_cast<int>(consumedExp), 0);
    // The held hero keeps its level until onUpgraded hears from the server.
    sendRequest(Command::UpgradeHero,
                json::object({{"target_hero", hero->convertToJson()}, {"consumed_exp", consumedExp}}));
}

void HeroesModule::onUpgraded(engine::Object* payload) {
    const auto answer = acceptOrTell(payload, Event::HeroUpgradeFailed);
    if (!answer) return;

    // A temporary that only carries the answer. Two fields are copied from it, so the held object
    // keeps its place, love and links.
    const Hero* upgraded = Hero::create(json::member(*answer, "upgraded_hero"));
    Hero* hero = getHeroByIndexPos(upgraded->bp_pos);
    if (hero) {
        hero->m_level = upgraded->m_level;
        hero->m_exp = upgraded->m_exp;
    }
    // Only heroes in the line-up need their attributes asked for again.
    const bool fights = hero && hero->isOnStage();
    UserInfo::getInstance()->setExpPotion(json::getInt64(*answer, "remain_exp"));
    post(Event::HeroUpgraded);
    if (fights) post(Event::RequestHeroAttributes);
}

void HeroesModule::evolveHero(const Hero* hero, const Props& items, const Heroes& consumed) {
    // The lists are what the player offers; what was really taken comes back in the answer.
    Json::Value body = json::object({{"ev_hero", hero->convertToJson()}});
    addList(body, "consume_item", items);
    addList(body, "consume_hero", consumed);
    sendRequest(Command::EvolveHero, body);
}

void HeroesModule::onEvolved(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    // Has to run before removeHeroes, because the evolved hero is found by bp_pos. If it stands at
    // 6 and the hero at 3 is consumed, closing the gap moves it to 5.
    applyEvolution(*answer);
    consumeItemsAndFragments(*answer);
    removeHeroes(json::member(*answer, "del_hero"));
    payForEvolution(*answer, "hero_evol");
    post(Event::HeroEvolved);
    post(Event::RequestHeroAttributes);
}

void HeroesModule::unevolveHero(const Hero* hero) {
    sendRequest(Command::UnevolveHero, json::object({{"target_hero", hero->convertToJson()}}));
}

void HeroesModule::onUnevolved(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    applyEvolution(*answer);
    takeBackItems(*answer);
    // No pop-up for heroes handed back, though they are still marked as new.
    addNewHeroes(json::member(*answer, "return_hero"), false);
    payForEvolution(*answer, "hero_unevol");
    post(Event::HeroUnevolved);
    post(Event::RequestHeroAttributes);
}

void HeroesModule::applyEvolution(const Json::Value& answer) {
    // Without a new hero in the answer this step is skipped, and the callers still settle items
    // and balances.
    if (!json::has(answer, "new_hero")) return;

    const Hero* evolved = Hero::create(answer["new_hero"]);
    if (Hero* hero = getHeroByIndexPos(evolved->bp_pos)) {
        // Only what evolution changes is copied, and the object stays the same for the slots that
        // point at it.
        hero->m_evolutionLevel = evolved->m_evolutionLevel;
        hero->m_skills = evolved->m_skills;
    }
}

void HeroesModule::researchEXP(int researchId, const Props& items) {
    Json::Value body = json::object({{"seq_id", researchId}});
    addList(body, "consume_item", items);
    sendRequest(Command::ResearchExp, body);
}

void HeroesModule::onResearched(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    // Research is paid in bag items alone, so no record needs the treatment of fragments.
    consumeItems(*answer);
    UserInfo::getInstance()->setExpPotion(json::getInt64(*answer, "cur_exp_potion"));
    UserInfo::getInstance()->setUserGold(json::getInt64(*answer, "cur_gold"));
    post(Event::ExpResearched);
}

void HeroesModule::alchemyConvert(const Hero* hero, const Props& items, const Heroes& consumed) {
    Json::Value body = json::object({{"target_hero", hero->convertToJson()}});
    addList(body, "consume_item", items);
    addList(body, "consume_hero", consumed);
    sendRequest(Command::AlchemyConvert, body);
}

void HeroesModule::onAlchemy(engine::Object* payload) {
    // Refusals are handled here and not by acceptOrTell, because the event goes out ahead of the
    // tip.
    const auto answer = readAnswer(payload, MissingRet::Fails);
    if (!answer) return;
    if (!answer->ok()) {
        post(Event::AlchemyFailed);
        showErrorTip(answer->ret);
        return;
    }

    const Json::Value& body = answer->body;
    // Reset before unlinkAfterAlchemy can set it, so that it speaks of this alchemy and not of an
    // earlier one. A refusal leaves it as it was.
    m_linkCleared = false;
    const Hero* changed = Hero::create(json::member(body, "new_hero"));
    // An id of 0 means that no hero came back; the price below is still taken. As with evolution,
    // the lookup by bp_pos has to precede removeHeroes.
    if (Hero* hero = changed->m_id != 0 ? getHeroByIndexPos(changed->bp_pos) : nullptr) {
        hero->m_id = changed->m_id;
        hero->m_skills = changed->m_skills;
        unlinkAfterAlchemy(hero);
    }
    consumeItems(body);
    removeHeroes(json::member(body, "del_hero"));
    // The answer names the currency that was spent, and remain_val is its new balance, not the
    // price.
    UserInfo::getInstance()->setCost(static_cast<CurrencyType>(json::getInt(body, "currency")),
                                     json::getInt64(body, "remain_val"));
    post(Event::AlchemyFinished);
}

// Links are between particular heroes, and this one has become another.
void HeroesModule::unlinkAfterAlchemy(const Hero* hero) {
    if (hero->isOnStage()) {
        // A hero in the line-up owns the slots of its place, so they are all emptied. The flag
        // below is then set even if they were empty already.
        clearLinks(hero->m_posOnStage);
    } else {
        // A hero outside the line-up can only be the one linked in somebody's slot. It is matched
        // by object, not by id, since the id has just changed.
        const auto slot =
            std::ranges::find_if(m_linkHeroList, [hero](const LinkHero* link) { return link->m_hero == hero; });
        // Linked nowhere, so m_linkCleared stays false and no attributes are requested.
        if (slot == m_linkHeroList.end()) return;
        (*slot)->m_hero = nullptr;
    }
    m_linkCleared = true;
    post(Event::RequestHeroAttributes);
}
