#pragma once

#include "data/items/PropMes.h"

// Fragments as a reward or shop entry shows them: an id and a count, drawn as the hero or item that they make.
class PiecesMes : public PropMes {
public:
    static PiecesMes* create();
    static PiecesMes* create(const Json::Value& value);

    engine::ui::ImageView* getIcon() override;
    bool initWithJson(const Json::Value& value) override;
    Json::Value getJsonData() const override;
};
