#pragma once

class BaseItem;

// What kind of goods a reward or shop entry holds.
enum StoreItemType : int {
    STORE_ITEM_TYPE_UNKNOWN = 0,
    STORE_ITEM_TYPE_ITEM = 1,
    STORE_ITEM_TYPE_CHIP = 2,
    STORE_ITEM_TYPE_HERO = 3,
    STORE_ITEM_TYPE_DIAMOND = 4,
};

class ItemFactory {
public:
    ItemFactory() = delete;

    // An empty item of the matching class; null for diamonds and for unknown kinds.
    static BaseItem* create(StoreItemType type);
    // The same, filled in as `count` of the item, fragment or hero `id`.
    static BaseItem* create(StoreItemType type, int id, int count);
};
