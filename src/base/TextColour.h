#pragma once

#include "base/Singleton.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

// The named text colours: TextColour::getColour(TextColour::RED). Only scripts need the instance.
class TextColour : public engine::Object, public Singleton<TextColour> {
public:
    enum COLOR_NAME : int {
        WHITE,
        GREEN,
        BLUE,
        PURPLE,
        PURPLE_SELF,
        ORANGE,
        RED,
        YELLOW,
        GRAY,
        PALE_VIOLET,
        UNIQUE,
        DESCRIP_COLOR,
        PINK,
    };

    // Each gives white for a value that it does not know.
    static engine::Color3 getColour(COLOR_NAME name);
    // An int is the quality of an item or a hero, from 1; it is not a COLOR_NAME.
    static engine::Color3 getColour(int quality);
    static engine::Color3 getColour(const char* /*name*/) { return getColour(WHITE); }
};
