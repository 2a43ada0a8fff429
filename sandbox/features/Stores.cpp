// The normal store and the two mystery stores. Their wares are in Stores.json.

#include <algorithm>

#include "data/items/ItemFactory.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/PlayerTables.h"
#include "features/shop/model/StoreType.h"
#include "sandbox/Handlers.h"
#include "sandbox/core/Tables.h"

namespace sandbox {
namespace {

// Lists, sells and restocks wares for three stores that share one Offer form. Normal offers are
// computed on each call from the table, the VIP level and the day's purchases, while a mystery
// store keeps its drawn offers in the player's state. A mystery store is restocked when a list
// request finds it due or when the player refreshes it. A purchase changes either the day's count
// or the stored stock, then reads the offers again to report the next price.
constexpr int unlimited = -1;
constexpr int fullPrice = 100;
constexpr Seconds restockPeriod = hour;

// One line of a store's list, as this player sees it now.
struct Offer {
    // The client names an offer by this number when buying, and the normal store counts purchases
    // under it.
    int place = 0;
    Goods goods;
    Balance paidWith = Balance::Jade;
    int cost = 0;
    // A value of -1 means no limit and 0 means that nothing is left to buy.
    int left = 0;
    int nextVipLevel = 0;
    int salePercent = fullPrice;
    bool todayOnly = false;
    // The fields not listed here are set by normalOffer alone; mystery offers, the ones that are
    // stored, leave them at their defaults.
    STORED(place, goods, paidWith, cost, left)
};

struct Purchases {
    std::map<int, int> byPlace;
    STORED_AS("storePurchases", byPlace)
};

struct Stock {
    std::vector<Offer> offers;
    // The initial 0 makes a stock that was never filled due at once, so the first listing fills
    // it.
    Seconds restockAt = 0;
    STORED(offers, restockAt)
};

struct MysteryStocks {
    Stock heroes;
    Stock items;
    STORED_AS("mysteryStocks", heroes, items)
};

const json::Value& wares(const char* store) {
    return json::member(serverData("Stores.json"), store);
}

Goods goodsOf(const json::Value& ware) {
    return Goods::typed(json::getInt(ware, "type"), json::getInt(ware, "id"), json::getInt(ware, "num"));
}

StoreType storeNamedBy(const Request& request) {
    const auto store = static_cast<StoreType>(request.number("store_type"));
    // The cast accepts any number, so this check is what limits the request to the known stores.
    require(store == StoreType::Normal || isMysteryStore(store), RetCode::E_INVALID_OP);
    return store;
}

// The normal store's prices rise with each purchase of the day, and VIPs may buy more.
Offer normalOffer(const json::Value& ware, const Player& player) {
    Offer offer{.place = json::getInt(ware, "place"),
                .goods = goodsOf(ware),
                .paidWith = currency(json::getInt(ware, "currency")),
                .left = unlimited,
                .salePercent = json::getInt(ware, "sale", fullPrice),
                .todayOnly = json::getBool(ware, "today_only")};

    const auto& purchases = player.today<Purchases>().byPlace;
    const int bought = purchases.contains(offer.place) ? purchases.at(offer.place) : 0;
    // With cost 100, rise 20, two bought today and a sale of 80, the price is (100 + 40) * 80 /
    // 100 = 112. Integer division drops any fraction.
    offer.cost = (json::getInt(ware, "cost") + bought * json::getInt(ware, "rise")) * offer.salePercent / fullPrice;

    const int perVipLevel = json::getInt(ware, "per_vip_level");
    // A daily value of 0 or none leaves the offer unlimited. With daily 5, 2 more per VIP level,
    // level 3 and 4 bought, 5 + 6 - 4 = 7 are left.
    if (const int daily = json::getInt(ware, "daily")) offer.left = daily + perVipLevel * player.vipLevel() - bought;
    // The next level is named just where it would raise the limit and exists; otherwise the field
    // stays 0.
    if (perVipLevel > 0 && player.vipLevel() < VIPConfigManager::getInstance()->getMaxVIPLevel()) {
        offer.nextVipLevel = player.vipLevel() + 1;
    }
    return offer;
}

std::vector<Offer> normalOffers(const Player& player) {
    std::vector<Offer> offers;
    for (const auto& ware : wares("normal")) offers.push_back(normalOffer(ware, player));
    return offers;
}

Stock& stockOf(Player& player, StoreType store) {
    auto& stocks = player.state<MysteryStocks>();
    // Anything but MysteryHero gets the item stock, so callers must rule out the normal store
    // first.
    return store == StoreType::MysteryHero ? stocks.heroes : stocks.items;
}

// Each place of a mystery store is filled from a pool of its own.
void restock(Request& request, StoreType store) {
    // The new stock brings its own due time, so a refresh paid for early also starts a full period
    // again.
    Stock stock{.offers = {}, .restockAt = request.now() + restockPeriod};
    for (const auto& pool : wares(store == StoreType::MysteryHero ? "mystery_heroes" : "mystery_items")) {
        // Each pool needs at least one ware, since the draw runs up to its size minus 1.
        const auto& ware = pool[request.random().between(0, json::size(pool) - 1)];
        // The size before the push serves as the place, so places count from 0 and equal the index
        // in the list.
        stock.offers.push_back({.place = static_cast<int>(stock.offers.size()),
                                .goods = goodsOf(ware),
                                .cost = json::getInt(ware, "cost"),
                                .left = json::getInt(ware, "stock")});
    }
    stockOf(request.player(), store) = std::move(stock);
}

std::vector<Offer> offersOf(Player& player, StoreType store) {
    // Returns a copy for either kind of store, so later changes to the stock do not reach a list
    // already fetched.
    return store == StoreType::Normal ? normalOffers(player) : stockOf(player, store).offers;
}

StoreItemType itemTypeOf(const Goods& goods) {
    // Heroes are sorted out first, so that a hero's id is not tested as if it were an item's.
    if (goods.kind == Goods::Kind::Hero) return STORE_ITEM_TYPE_HERO;
    return Fragments::isFragment(goods.id) ? STORE_ITEM_TYPE_CHIP : STORE_ITEM_TYPE_ITEM;
}

json::Value offerJson(const Offer& offer, const World& world) {
    const int duration = EquipmentsConfigManager::getInstance()->getTimeDurationByID(offer.goods.id);
    const Item item{.id = offer.goods.id,
                    .count = static_cast<int>(offer.goods.count),
                    .duration = static_cast<unsigned>(duration)};
    auto record = json::object({{"item_type", static_cast<int>(itemTypeOf(offer.goods))},
                                {"item", itemJson(item, offer.place)},
                                {"currency_type", static_cast<int>(offer.paidWith)},
                                {"cost", offer.cost},
                                {"sale_prop", offer.salePercent},
                                {"valid_buy_count", offer.left},
                                {"next_buy_vip_level", offer.nextVipLevel}});
    // The sale window is the current day: it starts at the day number times the length of a day
    // and lasts one day.
    if (offer.todayOnly) addFields(record, json::object({{"start_time", world.dayNumber() * day}, {"keep_time", day}}));
    return record;
}

void replyOffers(Request& request, StoreType store) {
    const auto write = [&](const Offer& offer) { return offerJson(offer, request.world); };
    request.reply(
        {{"store_type", static_cast<int>(store)}, {"item", arrayOf(offersOf(request.player(), store), write)}});
    if (isMysteryStore(store))
        request.answer["freeze_time"] = stockOf(request.player(), store).restockAt - request.now();
}

void replyBalance(Request& request, Balance paidWith) {
    request.reply({{"currency_type", static_cast<int>(paidWith)},
                   {"cur_val", json::decimal(request.player().balance(paidWith))}});
}

bool isDue(Request& request, StoreType store) {
    // The store type is tested first, which keeps the normal store away from stockOf.
    return isMysteryStore(store) && stockOf(request.player(), store).restockAt <= request.now();
}

void list(Request& request) {
    const StoreType store = storeNamedBy(request);
    if (isDue(request, store)) restock(request, store);
    replyOffers(request, store);
}

void buy(Request& request) {
    auto& player = request.player();
    const StoreType store = storeNamedBy(request);
    const auto offers = offersOf(player, store);
    const auto offer = std::ranges::find(offers, request.number("item_pos"), &Offer::place);
    // The id must match as well as the place: after a restock the same place may hold other goods,
    // and the player should not pay for something they did not choose.
    require(offer != offers.end() && offer->goods.id == json::getInt(request["item"], "id"), RetCode::E_INVALID_ITEM);
    // Testing for exactly 0 lets the unlimited -1 through.
    require(offer->left != 0, RetCode::E_DAILY_BUY_LIMIT);
    const int index = static_cast<int>(offer - offers.begin());

    player.spend(offer->paidWith, offer->cost);
    player.give(offer->goods);
    player.announce(Deed::ItemBought, offer->goods.id);
    if (store == StoreType::Normal) {
        ++player.today<Purchases>().byPlace[offer->place];
    } else {
        // The index found in the copy also fits the stored list, as nothing has reordered it in
        // between.
        --stockOf(player, store).offers[index].left;
    }

    // Fetched again after the count has changed, so a normal ware of cost 100 and rise 20, without
    // a sale, reports 120 after the day's first purchase. A mystery ware keeps its price.
    const Offer next = offersOf(player, store)[index];
    request.reply({{"store_type", static_cast<int>(store)},
                   {"del_pos", index},
                   {"latest_price", next.cost},
                   {"next_buy_vip_level", next.nextVipLevel}});
    replyBalance(request, offer->paidWith);
    request.replyAward();
}

void refresh(Request& request) {
    auto& player = request.player();
    const StoreType store = storeNamedBy(request);
    require(isMysteryStore(store), RetCode::E_INVALID_OP);
    const auto& vip = found(VIPConfigManager::getInstance()->getVIPConfigByLevel(player.vipLevel()));
    const Balance paidWith = currency(vip.refreshNormalCurrency);

    // When the stock is already due, neither branch runs and the refresh is free, even if the
    // client asked to use a stone.
    if (!isDue(request, store) && request.flag("use_refresh_stone")) {
        const int stone = json::asInt(wares("refresh_stone"));
        require(player.bag.count(stone) > 0, RetCode::E_NOT_ENOUGH_REFRESH_STONE);
        request.answer["del_item"] = itemJson(player, player.bag.takeById(stone, 1).front());
    } else if (!isDue(request, store)) {
        player.spend(paidWith, vip.refreshNormalCost);
    }
    // Payment has to be settled before this call, because restocking moves the due time that both
    // branches test.
    restock(request, store);
    replyOffers(request, store);
    replyBalance(request, paidWith);
}

const Registration registration("stores", [](Rules& rules) {
    rules.on(Command::ShopItems, list);
    rules.on(Command::BuyShopItem, buy);
    rules.on(Command::RefreshShop, refresh);
});

}  // namespace
}  // namespace sandbox
