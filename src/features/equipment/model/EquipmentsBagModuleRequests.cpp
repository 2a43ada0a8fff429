// The bag's requests, each followed by the handler of its answer.

#include "base/Answer.h"
#include "base/Numbers.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "data/tables/BagTables.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "net/Net.h"
#include "scene/AwardPopUI.h"

namespace {

constexpr int kWholeBag = 3;

enum class TipComes { First, Last };

// The body of a successful answer. A refusal also has the bag screen redraw, which undoes what it moved too early.
std::optional<Json::Value> acceptOrRedraw(engine::Object* payload, TipComes tipComes) {
    // No readable answer means no redraw event either; only a refusal with a code gets that far.
    auto answer = readAnswer(payload, MissingRet::Fails);
    if (!answer) return std::nullopt;
    if (answer->ok()) return std::move(answer->body);

    if (tipComes == TipComes::First) showErrorTip(answer->ret);
    post(Event::BagRequestFailed, std::to_string(static_cast<int>(answer->ret)));
    if (tipComes == TipComes::Last) showErrorTip(answer->ret);
    return std::nullopt;
}

void showChange(const char* labelKey, std::int64_t change) {
    // The number brings its own minus sign, so a loss of 150 ends in -150, and a gain has no plus
    // sign.
    post(Event::TextTip, formatText("%s%lld", LocalizedStringByKey(labelKey), change));
}

// abylityArgs is an amount for most of these kinds but a hero id for Hero, and a bounty scroll
// shows the item's name instead.
std::optional<std::string> describeUse(const EquipmentsConfig& item) {
    const int amount = item.abylityArgs;
    switch (item.abylityType) {
        case AbilityType::Gold: return localized("usegift_gold", amount);
        case AbilityType::Diamonds: return localized("usegift_diamond", amount);
        case AbilityType::Experience: return localized("usegift_exp", amount);
        case AbilityType::Stamina: return localized("usegift_stamina", amount);
        case AbilityType::Sword: return localized("usegift_sword", amount);
        case AbilityType::Energy: return localized("usegift_energy", amount);
        case AbilityType::SkillPoints: return localized("usegift_newskillpoint", amount);
        case AbilityType::BountyScroll: return localized("usegift_newreward", item.name);
        case AbilityType::Hero:
            return localized("uasegit_partner", HeroConfigManager::getInstance()->getNameByID(item.abylityArgs));
        // Gifts end up here and get no tip; useGiftCallBack() shows their content in the award
        // pop-up.
        default: return std::nullopt;
    }
}

void announceUse(const EquipmentsConfig& item) {
    if (const auto text = describeUse(item)) post(Event::TextTip, *text);
    if (item.abylityType == AbilityType::BountyScroll) post(Event::GuideGiftUsed);
}

}  // namespace

void EquipmentsBagModule::observeAnswers() {
    observe(Command::BagItems, [this](auto* payload) { updateAllProp(payload); });
    observeOwnAnswers(*this, Command::MoveItem, [this](auto* payload) { sendMesMovePropCall(payload); });
    observeOwnAnswers(*this, Command::TrimBag, [this](auto* payload) { reorganizeBag(payload); });
    observe(Command::HeroAttributes, [this](auto* payload) { heroMesCall(payload); });
    observeOwnAnswers(*this, Command::SellItems, [this](auto* payload) { propSaleCall(payload); });
    observeOwnAnswers(*this, Command::OpenItem, [this](auto* payload) { openGiftCallBack(payload); });
    observeOwnAnswers(*this, Command::UseItem, [this](auto* payload) { useGiftCallBack(payload); });
    observeOwnAnswers(*this, Command::UnlockBagPage, [this](auto* payload) { unLockMesCallBack(payload); });
}

void EquipmentsBagModule::sendMesGetAllProp() {
    sendRequest(Command::BagItems, json::object({{"req_type", kWholeBag}}));
}

void EquipmentsBagModule::updateAllProp(engine::Object* payload) {
    const auto answer = acceptOrRedraw(payload, TipComes::First);
    if (!answer) return;

    m_totalPage = json::getInt(*answer, "valid_backpack_columns");
    // The answer is a full snapshot of worn and backpack items. Without the clearing, an item that
    // the server no longer lists would stay in the bag. A refusal returns earlier and leaves the
    // old content in place.
    m_bag.clear();
    analysisBagMes(json::member(*answer, "equip_item"));
    analysisBagMes(json::member(*answer, "backpack_item"));
    post(Event::BagChanged);
}

PropMes* EquipmentsBagModule::emptyItemAt(PropPlace place) {
    // Gives sendChangePropPlace() a dest_item to send even where the bag holds nothing.
    return PropMes::create(json::object({{"pos", place}, {"overlap_count", 1}}));
}

void EquipmentsBagModule::sendChangePropPlace(const PropMes* moved, const PropMes* target) {
    // Both records go out whole. The bag itself changes only when the answer arrives.
    const auto move = json::object({{"src_item", moved->getJsonData()}, {"dest_item", target->getJsonData()}});
    sendRequest(Command::MoveItem, json::object({{"move_item_desc", move}}));
}

void EquipmentsBagModule::sendMesMovePropCall(engine::Object* payload) {
    const auto answer = acceptOrRedraw(payload, TipComes::Last);
    if (!answer) return;

    const auto& move = json::member(*answer, "move_item_desc");
    for (const char* end : {"src_item", "dest_item"}) {
        // An end that comes back with id 0 empties its place, and one left out of the answer keeps
        // what the bag holds there.
        if (json::has(move, end)) analysisOneProp(move[end]);
    }
    post(Event::ItemMoved, "0");
    post(Event::EquipmentMoved, "0");
}

void EquipmentsBagModule::sendMesTrimBag() {
    sendRequest(Command::TrimBag);
}

void EquipmentsBagModule::reorganizeBag(engine::Object* payload) {
    const auto answer = acceptOrRedraw(payload, TipComes::First);
    if (!answer) return;

    // The map is ordered by place, so this cuts off everything from the first backpack cell on and
    // keeps the worn items, which the answer does not repeat.
    m_bag.erase(m_bag.lower_bound(places::kFirstBackpackCell), m_bag.end());
    analysisBagMes(json::member(*answer, "backpack_item"));
    post(Event::BagChanged);
}

void EquipmentsBagModule::sendMesSellProp(const std::vector<PropPlace>& places) {
    Json::Value items(Json::arrayValue);
    for (const PropPlace place : places) {
        // Places that are empty by now are passed over; if that leaves nothing, no request is
        // sent.
        if (const PropMes* item = getPropByPos(place)) items.append(item->getJsonData());
    }
    if (!items.empty()) sendRequest(Command::SellItems, json::object({{"item", items}}));
}

// The tips show differences, so the old gold and the old stack of stones must be read before the
// answer's records replace them.
void EquipmentsBagModule::propSaleCall(engine::Object* payload) {
    const auto answer = acceptOrRedraw(payload, TipComes::Last);
    if (!answer) return;

    auto* user = UserInfo::getInstance();
    // cur_gold is the new total. With 500 held and 650 sent, the tip says 150 and the balance
    // becomes 650. A total that is not higher changes nothing here.
    if (const std::int64_t gold = json::getInt64(*answer, "cur_gold"); gold > user->getUserGold()) {
        showChange("getGold", saturatingSub(gold, user->getUserGold()));
        user->setUserGold(gold);
    }

    PropMes* stones = json::has(*answer, "refine_stone") ? PropMes::create((*answer)["refine_stone"]) : nullptr;
    if (stones) {
        // The stones may land in the cell of an item that was sold.
        const PropMes* held = getPropByPos(stones->place);
        // The record carries the whole stack, so what lay there before is taken off: 10 stones
        // held and 14 sent make a tip of 4. If the cell held another item, the full number counts
        // as gained.
        const int before = held && held->getId() == stones->getId() ? held->getNum() : 0;
        post(Event::TextTip, localized("getQuenchingStone", saturatingSub(stones->getNum(), before)));
    }
    // The sold places are written first. The other way round, the record that empties a cell could
    // wipe out the stones just put there.
    analysisBagMes(json::member(*answer, "item"));
    if (stones) addNewEquip(stones);

    post(Event::BagChanged);
    post(Event::RefreshEquipmentWorkshop);
    post(Event::ItemConsumed);
    post(Event::BagCurrencyChanged);
}

void EquipmentsBagModule::sendMesGetHeroMes(int stagePos) {
    sendRequest(Command::HeroAttributes, json::object({{"pos", stagePos}}));
}

void EquipmentsBagModule::heroMesCall(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    const auto& heroes = json::elements(*answer, "show_attri");
    for (const auto& hero : heroes) {
        const int stagePos = json::getInt(hero, "pos");
        // Only the positions named in the answer are replaced; the others keep the attributes that
        // they had.
        m_heroAttributes[stagePos] = EquipmentBagHero::create(hero);
        // The fighting strength is kept in UserInfo, not among the attributes.
        UserInfo::getInstance()->setFighting(stagePos, json::getInt(hero, "battle_index"));
    }
    // An answer with exactly one hero names its position, even if the whole line-up was asked for.
    // With none or several the event carries kWholeLineUp.
    post(Event::HeroAttributesChanged, heroes.size() == 1 ? json::getInt(heroes[0], "pos") : kWholeLineUp);
    post(Event::HeroAttributesLoaded);
}

void EquipmentsBagModule::openGift(const PropMes* item) {
    sendRequest(Command::OpenItem, json::object({{"item", item->getJsonData()}}));
}

void EquipmentsBagModule::openGiftCallBack(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    // A single record here, unlike the list that useGiftCallBack() reads under the same key.
    if (json::has(*answer, "del_item")) addNewEquip((*answer)["del_item"]);
    if (json::has(*answer, "award")) {
        // The award has to be added before the pop-up, which shows the last one added.
        UserInfo::getInstance()->addAwardInfo((*answer)["award"], Bonus_system);
        AwardPopUI::showLastAward();
    }
    post(Event::BagChanged);
    post(Event::RefreshEquipmentWorkshop);
    post(Event::ItemConsumed);
}

void EquipmentsBagModule::useGift(const PropMes* item) {
    sendRequest(Command::UseItem, json::object({{"item", item->getJsonData()}}));
}

// Each record tells what is left at a place after the use. The kind of the item is looked up in
// the bag before the remainder is stored, then the award is added and the screens are told. The
// award pop-up comes last, and only if a gift was among the used items.
void EquipmentsBagModule::useGiftCallBack(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    bool wasGift = false;
    for (const auto& record : json::elements(*answer, "del_item")) {
        PropMes* left = PropMes::create(record);
        // Must come before addNewEquip() below: a remainder with id 0 would erase the entry, and
        // the kind of the used item could no longer be found.
        const PropMes* used = getPropByPos(left->place);
        if (const auto* config =
                used ? EquipmentsConfigManager::getInstance()->getConfigByID(used->getId()) : nullptr) {
            announceUse(*config);
            // One gift among several records is enough to keep this true to the end of the loop.
            wasGift |= config->abylityType == AbilityType::Gift || config->abylityType == AbilityType::SpecialGift;
        }
        addNewEquip(left);
    }
    UserInfo::getInstance()->addAwardInfo(json::member(*answer, "award"), Bonus_openbox);

    post(Event::BagCurrencyChanged);
    post(Event::BagChanged);
    post(Event::RefreshGemWorkshop);
    post(Event::ItemConsumed, true);
    if (wasGift) AwardPopUI::showLastAward();
}

void EquipmentsBagModule::sendMesUnLock() {
    // With 4 pages the offer for page 5 is looked up, while the request below sends 4 as its
    // index.
    const int page = saturatingAdd(m_totalPage, 1);
    const auto* offer = EquipBagSellingConfigManager::getInstance()->getConfigByPage(page);
    // No offer for the next page means that there is none to buy, so nothing is sent.
    if (!offer) return;

    VNAnalyze::buy(formatText("unlock_bag%d", page), 1, offer->price);
    sendRequest(Command::UnlockBagPage, json::object({{"unlock_backpack_idx", m_totalPage},
                                                      {"currency", static_cast<int>(offer->currency)},
                                                      {"cost", offer->price}}));
}

void EquipmentsBagModule::unLockMesCallBack(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    // The count is taken from the answer instead of being raised by one, so it agrees with the
    // server.
    m_totalPage = json::getInt(*answer, "cur_backpack_count");

    auto* user = UserInfo::getInstance();
    const bool paidGold = json::getInt(*answer, "currency") == CURRENCY_TYPE_GOLD;
    // Any currency other than gold is booked as diamonds.
    const CurrencyType currency = paidGold ? CURRENCY_TYPE_GOLD : CURRENCY_TYPE_DIAMOND;
    const std::int64_t total = json::getInt64(*answer, "cur_val");
    // Worked out before setCost() replaces the balance: with 300 held and a cur_val of 200 the
    // change is -100.
    const std::int64_t change = saturatingSub(total, user->getBalance(currency));
    // This takes the new total, not the price of the page.
    user->setCost(currency, total);
    showChange(paidGold ? "common_gold" : "common_diamond", change);

    post(Event::BagCurrencyChanged);
    post(Event::BagPageUnlocked);
}
