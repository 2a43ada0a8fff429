#pragma once

#include <cstdint>
#include <vector>

#include "base/CurrencyType.h"
#include "data/items/ItemFactory.h"
#include "data/items/PropMes.h"

// One offer of a store.
class ShopItem : public engine::Object {
public:
    static constexpr int kUnlimited = -1;
    static constexpr int kFullPrice = 100;

    static ShopItem* create();
    void initWithJson(const Json::Value& record);

    bool isUnlimited() const { return purchasesLeft == kUnlimited; }
    bool isSoldOut() const { return purchasesLeft == 0; }
    bool isOnSale() const { return salePercent < kFullPrice; }
    bool isTimeLimited() const { return startTime != 0 && keepTime != 0; }

    StoreItemType itemType = STORE_ITEM_TYPE_UNKNOWN;
    int itemId = 0;
    int randomFactor = 0;
    int place = 0;  // on the shelves, counted over all pages
    CurrencyType currency = CURRENCY_TYPE_NONE;
    int cost = 0;
    std::int64_t startTime = 0;  // the server's time
    int keepTime = 0;
    int salePercent = kFullPrice;
    int purchasesLeft = 0;
    int nextBuyVipLevel = 0;  // the VIP level that allows one more purchase; 0 when none does
    engine::RefPtr<PropMes> item;
};

using ShopItems = std::vector<engine::RefPtr<ShopItem>>;
