/*
 * Sends the church's requests and applies the server's answers. Each answer passes through
 * acceptAnswer, and a refused one changes nothing. An accepted one first updates UserInfo and,
 * where a hero changed, HeroesModule, and only then is announced, so that listeners find the new
 * state in place. A breakthrough also undoes the hero's links and records what it undid.
 */
#include "features/heroes/model/ChurchModule.h"

#include "base/Answer.h"
#include "base/Format.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "data/tables/ChurchTables.h"
#include "features/heroes/model/HeroesModule.h"
#include "net/Net.h"

namespace {

void sendAbout(const Hero* hero, Command command) {
    sendRequest(command, json::object({{"hero", hero->convertToJson()}}));
}

// The answer names the currency and its new value, which is stored as it is; nothing is subtracted
// here.
void payAsAnswered(const json::Value& answer) {
    UserInfo::getInstance()->setCost(static_cast<CurrencyType>(json::getInt(answer, "currency")),
                                     json::getInt64(answer, "cur_val"));
}

// Each change here can alter hero attributes, so a request for them follows the event itself. The
// hero stays null when the change concerns no particular one.
void announce(Event change, Hero* hero = nullptr) {
    post(change, hero);
    post(Event::RequestHeroAttributes);
}

}  // namespace

ChurchModule::ChurchModule() {
    observeOwnAnswers(*this, Command::ChangeChurchHero, [this](auto* payload) { CallbackchangeBreakHero(payload); });
    observeOwnAnswers(*this, Command::BreakThrough, [this](auto* payload) { CallbackBreak(payload); });
    observeOwnAnswers(*this, Command::LearnKnowledge, [this](auto* payload) { CallbackLearnKnowledge(payload); });
    observeOwnAnswers(*this, Command::InverseBreakThrough, [this](auto* payload) { CallbackInverseBreak(payload); });
}

// The hero comes from HeroesModule as it stands, without asking the server.
void ChurchModule::getBreakHero() {
    post(Event::ShowChurchHero, HeroesModule::getInstance()->getHeroOnChurch());
}

void ChurchModule::changeBreakHero(const Hero* hero) {
    sendAbout(hero, Command::ChangeChurchHero);
}

void ChurchModule::CallbackchangeBreakHero(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    auto* user = UserInfo::getInstance();
    user->setUserGold(json::getInt64(*answer, "cur_gold"));
    // Diamonds and stars are optional in this answer, and the player's counts stay untouched when
    // they are left out.
    if (json::has(*answer, "cur_diamond")) user->setDiamond(json::getInt(*answer, "cur_diamond"));
    if (json::has(*answer, "cur_star")) user->setTotalStar(json::getInt(*answer, "cur_star"));

    // Null when the answer names no earlier hero; changeHeroOnChurch is then told of the new one
    // alone.
    Hero* oldHero = json::has(*answer, "old_hero") ? Hero::create(json::member(*answer, "old_hero")) : nullptr;
    Hero* hero = Hero::create(json::member(*answer, "hero"));
    HeroesModule::getInstance()->changeHeroOnChurch(hero, oldHero);
    announce(Event::ChurchHeroChanged, hero);
}

void ChurchModule::learnKnowledgeRequest(const Hero* /*hero*/, int gold, int stars) {
    VNAnalyze::use("gold", gold, 0);
    VNAnalyze::use("star", stars, 0);
    // The body is empty and the hero plays no part in the request.
    sendRequest(Command::LearnKnowledge, json::object());
}

void ChurchModule::CallbackLearnKnowledge(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    // Stars are answered in a field of their own, apart from the currency that payAsAnswered
    // stores.
    UserInfo::getInstance()->setTotalStar(json::getInt(*answer, "cur_star"));
    payAsAnswered(*answer);
    UserInfo::getInstance()->setKnowledge(json::getUInt(*answer, "knowledge"));
    announce(Event::KnowledgeLearnt);
}

void ChurchModule::breakRequest(const Hero* hero) {
    const ChurchBreakItem* item = ChurchBreakConfigManager::getInstance()->getItemByID(hero->m_id);
    if (item && item->getCostType() == CURRENCY_TYPE_DIAMOND) {
        // Turns the current price into a step number for the analytics name: a price of 150 with
        // an increment of 50 gives church_break3. The test keeps an increment of 0 from dividing
        // by zero.
        const int priceStep = item->getIncNum() > 0 ? UserInfo::getInstance()->getBreakCost() / item->getIncNum() : 0;
        VNAnalyze::buy(formatText("church_break%d", priceStep), 1, item->getCostNum());
    }
    sendAbout(hero, Command::BreakThrough);
}

void ChurchModule::CallbackBreak(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    Hero* hero = Hero::create(json::member(*answer, "hero"));
    HeroesModule::getInstance()->breakAndInverseBreakHero(hero);
    payAsAnswered(*answer);
    // The server also sends the count and price for the next breakthrough; breakRequest reads that
    // price for its report.
    UserInfo::getInstance()->setBreakNumber(json::getInt(*answer, "next_bt_times"));
    UserInfo::getInstance()->setBreakCost(json::getInt(*answer, "next_bt_price"));
    // Has to come before the announcement, so that listeners can already read stageLinksCleared
    // and linkRemoved.
    unlink(*hero);
    announce(Event::BrokenThrough, hero);
}

// Links are between particular heroes, and this one has become another.
void ChurchModule::unlink(const Hero& hero) {
    auto* heroes = HeroesModule::getInstance();
    // Both flags are set afresh for each breakthrough, so they never add up over several.
    m_stageLinksCleared = hero.isOnStage();
    if (m_stageLinksCleared) heroes->clearLinks(hero.m_posOnStage);

    m_linkRemoved = false;
    for (const auto& slot : heroes->m_linkHeroList) {
        // An unlinked slot is skipped before its hero is looked at. The match is by bp_pos, since
        // the hero built from the answer is a new object and comparing pointers would find
        // nothing.
        if (!slot->isLinked() || slot->m_hero->bp_pos != hero.bp_pos) continue;
        // Only the hero is taken out; the slot stays in the list, so the loop can go on.
        slot->m_hero = nullptr;
        m_linkRemoved = true;
    }
}

void ChurchModule::inverseBreakRequest(const Hero* hero) {
    sendAbout(hero, Command::InverseBreakThrough);
}

// Swaps the hero in the same way as a breakthrough but does not touch the links, so the two flags
// still describe the last breakthrough.
void ChurchModule::CallbackInverseBreak(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    Hero* hero = Hero::create(json::member(*answer, "new_hero"));
    HeroesModule::getInstance()->breakAndInverseBreakHero(hero);
    UserInfo::getInstance()->setUserGold(json::getInt64(*answer, "cur_gold"));
    UserInfo::getInstance()->setDiamond(json::getInt(*answer, "cur_diamond"));
    announce(Event::InverseBrokenThrough, hero);
}
