/*
 * Turns one server record into an offer: price, time and limits come from the record itself,
 * identity and place from its nested "item". A hero's PropMes gets just the ID and place, other
 * goods parse the nested object.
 */
#include "features/shop/model/ShopItem.h"

#include "base/Json.h"

ShopItem* ShopItem::create() {
    return engine::make<ShopItem>();
}

void ShopItem::initWithJson(const Json::Value& record) {
    const Json::Value& goods = json::member(record, "item");
    itemType = static_cast<StoreItemType>(json::getInt(record, "item_type"));
    itemId = json::getInt(goods, "id");
    randomFactor = static_cast<int>(json::getUInt(goods, "random_factor"));
    place = json::getInt(goods, "pos");
    currency = static_cast<CurrencyType>(json::getInt(record, "currency_type"));
    cost = json::getInt(record, "cost");
    startTime = json::getInt64(record, "start_time");
    keepTime = json::getInt(record, "keep_time");
    // Without "sale_prop" the offer counts as full price, so isOnSale() is false; 80 makes it
    // true.
    salePercent = json::getInt(record, "sale_prop", kFullPrice);
    purchasesLeft = json::getInt(record, "valid_buy_count");
    nextBuyVipLevel = json::getInt(record, "next_buy_vip_level");

    item = PropMes::create();
    if (itemType == STORE_ITEM_TYPE_HERO) {
        item->setID(itemId);
        item->place = place;
    } else {
        item->initWithJson(goods);
    }
}
