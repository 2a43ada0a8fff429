/*
 * Maps a kind of goods to its item class; the longer create() builds on the shorter one.
 */
#include "data/items/ItemFactory.h"

#include "base/Json.h"
#include "data/items/HeroMes.h"
#include "data/items/PiecesMes.h"

BaseItem* ItemFactory::create(StoreItemType type) {
    switch (type) {
        case STORE_ITEM_TYPE_ITEM: return PropMes::create();
        case STORE_ITEM_TYPE_CHIP: return PiecesMes::create();
        case STORE_ITEM_TYPE_HERO: return HeroMes::create();
        default: return nullptr;
    }
}

BaseItem* ItemFactory::create(StoreItemType type, int id, int count) {
    BaseItem* item = create(type);
    // Filling through JSON lets each class apply its own rules for the id. A kind without a class
    // skips this and stays null.
    if (item) item->initWithJson(json::object({{"id", id}, {"overlap_count", count}}));
    return item;
}
