/*
 * Keeps the offers of the stores and turns loading, buying and refreshing into server requests.
 * The request methods leave lists and balances alone; these change when the answer reaches the
 * matching finish method, which then posts an event. restock() rebuilds a whole list from an
 * answer, while countPurchase() adjusts a single offer in place. The map of stores gets its keys
 * at construction and keeps them, so a store without an entry, such as Summon, reads as empty.
 */
#include "features/shop/model/ShopModule.h"

#include <algorithm>

#include "base/Answer.h"
#include "base/Text.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "net/Net.h"

namespace {

constexpr const char* kRefreshStoneId = "400030";

StoreType storeOf(const json::Value& answer) {
    return static_cast<StoreType>(json::getInt(answer, "store_type"));
}

CurrencyType currencyOf(const json::Value& answer) {
    return static_cast<CurrencyType>(json::getInt(answer, "currency_type"));
}

// Sets the balance to the server's absolute value instead of subtracting a cost. An answer without
// "cur_val", or with a currency the caller does not list, leaves the balances as they are.
void takeBalance(const json::Value& answer, std::initializer_list<CurrencyType> accepted) {
    const CurrencyType currency = currencyOf(answer);
    if (!json::has(answer, "cur_val") || std::ranges::find(accepted, currency) == accepted.end()) return;
    UserInfo::getInstance()->setCost(currency, json::getInt64(answer, "cur_val"));
}

// Diamond purchases are reported with a unit price: a stack of 10 for 300 gives a count of 10 at
// 30.0 each. The count is at least 1, which also keeps the division valid. Gold and jade are
// reported as a total spent, other currencies not at all.
void reportPurchase(const ShopItem& offer) {
    if (offer.currency == CURRENCY_TYPE_DIAMOND) {
        const int count = std::max(offer.item->getNum(), 1);  // a hero has no stack
        VNAnalyze::buy(num_to_str(offer.itemId), count, static_cast<double>(offer.cost) / count);
    } else if (offer.currency == CURRENCY_TYPE_GOLD) {
        VNAnalyze::use("gold", offer.cost, 0);
    } else if (offer.currency == CURRENCY_TYPE_JADE) {
        VNAnalyze::use("jade", offer.cost, 0);
    }
}

}  // namespace

// The charge handlers registered here are defined in ShopModuleCharge.cpp. An invalid session and
// a kick share one handler, since both end a charge attempt the same way.
ShopModule::ShopModule() {
    observe(Command::ShopItems, [this](auto* payload) { netLoadShopListFinish(payload); });
    observeOwnAnswers(*this, Command::ReportCharge, [this](auto* payload) { netChargeFinish(payload); });
    observeOwnAnswers(*this, Command::BuyShopItem, [this](auto* payload) { netBuyFinish(payload); });
    observeOwnAnswers(*this, Command::RefreshShop, [this](auto* payload) { netRefreshFinish(payload); });
    observe(Event::PaymentSucceeded, [this](auto* payload) { chargePaySuccess(payload); });
    observe(Event::PaymentAbandoned, [this](auto* payload) { chargePayQuit(payload); });
    observe(Event::SessionInvalid, [this] { sessionEnded(); });
    observe(Event::Kicked, [this] { sessionEnded(); });
}

// Resets each entry, freeze time included, but keeps the keys; restock() ignores a store whose key
// is gone.
void ShopModule::forgetRole() {
    for (auto& [type, store] : m_stores) store = {};
}

// Returns a reference to the live list, so its contents change with the next restock or clear. The
// shared empty list lets callers iterate without checking for an unknown store.
const ShopItems& ShopModule::offers(StoreType store) const {
    static const ShopItems none;
    return m_stores.contains(store) ? m_stores.at(store).offers : none;
}

// The list owns the offer. Don't keep the pointer across a restock or clear without holding a
// reference of your own.
ShopItem* ShopModule::offerAt(StoreType store, int index) const {
    const ShopItems& list = offers(store);
    return index >= 0 && index < std::ssize(list) ? list[index].get() : nullptr;
}

int ShopModule::freezeTime(StoreType store) const {
    return m_stores.contains(store) ? m_stores.at(store).freezeTime : 0;
}

// Drops the offers but keeps the store's freeze time, unlike forgetRole().
void ShopModule::clearItems(StoreType store) {
    if (m_stores.contains(store)) m_stores[store].offers.clear();
}

void ShopModule::clearAllItems() {
    for (auto& [type, store] : m_stores) store.offers.clear();
}

void ShopModule::getItems(StoreType store) {
    sendRequest(Command::ShopItems, json::object({{"store_type", static_cast<int>(store)}}));
}

// The store is taken from the answer, not from the last request, so answers for different stores
// can arrive in any order.
void ShopModule::netLoadShopListFinish(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    restock(storeOf(*answer), *answer);
    post(Event::ShopItemsLoaded);
}

// Replaces the list instead of merging, so an empty "item" array leaves the store empty. The check
// for a known store comes first because operator[] would otherwise add an entry. Only mystery
// stores take a freeze time.
void ShopModule::restock(StoreType store, const json::Value& answer) {
    if (!m_stores.contains(store)) return;

    Store& stock = m_stores[store];
    stock.offers.clear();
    if (isMysteryStore(store)) stock.freezeTime = json::getInt(answer, "freeze_time");
    for (const auto& record : json::elements(answer, "item")) {
        stock.offers.emplace_back(ShopItem::create())->initWithJson(record);
    }
}

// An index outside the list sends nothing. The index only finds the offer; the server is told the
// offer's own place, and the currency and cost as this client knows them.
void ShopModule::buy(StoreType store, int index) {
    const ShopItem* offer = offerAt(store, index);
    if (!offer) return;

    reportPurchase(*offer);
    sendRequest(Command::BuyShopItem, json::object({{"store_type", static_cast<int>(store)},
                                                    {"item", offer->item->getJsonData()},
                                                    {"item_pos", offer->place},
                                                    {"currency_type", static_cast<int>(offer->currency)},
                                                    {"cost", offer->cost}}));
}

// Examines the return code itself, so that a lack of jade becomes an event while other refusals
// show an error tip. On success the balance and award are taken before the award text is shown,
// and the bought event comes last, when the offer is already up to date.
void ShopModule::netBuyFinish(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Fails);
    if (!answer) return;
    if (answer->ret == RetCode::E_NOT_ENOUGH_JADE) return post(Event::NotEnoughJade);
    if (!answer->ok()) return showErrorTip(answer->ret);

    const json::Value& body = answer->body;
    UserInfo& user = *UserInfo::getInstance();
    takeBalance(body, {CURRENCY_TYPE_GOLD, CURRENCY_TYPE_DIAMOND, CURRENCY_TYPE_JADE});
    if (json::has(body, "award")) user.addAwardInfo(body["award"], Bonus_system);
    if (const userChangedInfo* changes = user.getChangedInfo()) changes->showAwardString();
    if (json::has(body, "del_pos")) countPurchase(body);
    post(Event::ShopItemBought);
}

// Here "del_pos" is used as an index into the store's list; when it is missing, -1 finds no offer.
void ShopModule::countPurchase(const json::Value& answer) {
    ShopItem* offer = offerAt(storeOf(answer), json::getInt(answer, "del_pos", -1));
    if (!offer) return;

    // Only a positive count goes down, say from 3 to 2. Unlimited offers stay at -1 and sold-out
    // ones at 0.
    if (offer->purchasesLeft > 0) --offer->purchasesLeft;
    // A latest price that is not positive keeps the old cost.
    if (const int price = json::getInt(answer, "latest_price"); price > 0) offer->cost = price;
    offer->nextBuyVipLevel = json::getInt(answer, "next_buy_vip_level", offer->nextBuyVipLevel);
}

void ShopModule::refreshMysteryStore(RefreshType type, CurrencyType currency, int cost, bool useRefreshStone,
                                     StoreType store) {
    useRefreshStone ? VNAnalyze::use(kRefreshStoneId, 1, 0) : VNAnalyze::buy("myster_refresh", 1, cost);
    sendRequest(Command::RefreshShop, json::object({{"refresh_type", static_cast<int>(type)},
                                                    {"currency_type", static_cast<int>(currency)},
                                                    {"cost", cost},
                                                    {"use_refresh_stone", useRefreshStone},
                                                    {"store_type", static_cast<int>(store)}}));
}

// The balance is taken for gold and diamonds only. Just a mystery store is restocked from this
// answer; for another store the list stays, though the loaded event is still posted.
void ShopModule::netRefreshFinish(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    takeBalance(*answer, {CURRENCY_TYPE_GOLD, CURRENCY_TYPE_DIAMOND});
    if (isMysteryStore(storeOf(*answer))) restock(storeOf(*answer), *answer);
    if (json::has(*answer, "del_item")) EquipmentsBagModule::getInstance()->addNewEquip((*answer)["del_item"]);
    post(Event::ShopItemsLoaded);
}
