#pragma once

#include "data/items/BaseItem.h"

// A hero card as a reward or shop entry shows it. Its icon always has a frame.
class HeroMes : public BaseItem {
public:
    static HeroMes* create();
    static HeroMes* create(const Json::Value& value);

    engine::ui::ImageView* getIcon() override;
    bool initWithJson(const Json::Value& value) override;
    Json::Value getJsonData() const override;
};
