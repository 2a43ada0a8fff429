#pragma once

#include "data/items/BaseItem.h"

// One gem hole of a piece of equipment. The id is that of the gem set in it, 0 for none.
class PropGem : public BaseItem {
public:
    static PropGem* create();
    static PropGem* create(const Json::Value& value);

    engine::ui::ImageView* getIcon() override;
    bool initWithJson(const Json::Value& value) override;
    Json::Value getJsonData() const override;

    bool isPunched() const { return slot == 1; }

    int slot = 0;
};
