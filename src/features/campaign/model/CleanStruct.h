#pragma once

#include "base/Json.h"
#include "data/items/BaseItem.h"

class userChangedInfo;

// One card of a sweep's result.
struct CleanStruct : engine::Object {
    enum class CleanType : int { ExtraDrop = 0, DressUp = 1, Treasure = 2, None = 3 };

    // Null when the changes, which may be null too, give no row of that type.
    static CleanStruct* create(const userChangedInfo* changes, CleanType type);

    engine::RefPtr<BaseItem> Item;
    int Gold = 0;
    int Diamond = 0;
    int Jade = 0;
    int Exp = 0;
    CleanType Type = CleanType::None;
    json::Value Avatar;  // the record of a figure in the new clothes

private:
    bool readExtraDrop(const userChangedInfo& changes);
    void readCurrency(const userChangedInfo& changes);
};
