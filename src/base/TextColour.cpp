/*
 * Gives the RGB colour for a colour name or a quality number, with white for anything unknown. The
 * quality overload only picks a name, so each shade is set in one place.
 */
#include "base/TextColour.h"

#include <iterator>

engine::Color3 TextColour::getColour(COLOR_NAME name) {
    switch (name) {
        case GREEN: return {60, 255, 0};
        case BLUE: return {0, 174, 255};
        case PURPLE: return {217, 86, 255};
        case PURPLE_SELF: return {240, 180, 255};
        case ORANGE: return {255, 192, 0};
        case RED: return {255, 0, 0};
        case YELLOW: return {255, 255, 0};
        case GRAY: return {153, 153, 153};
        case PALE_VIOLET: return {24, 22, 72};
        case UNIQUE: return {179, 163, 112};
        case DESCRIP_COLOR: return {251, 224, 194};
        case PINK: return {255, 200, 200};
        default: return {255, 255, 255};
    }
}

engine::Color3 TextColour::getColour(int quality) {
    // The quality is the index: 0 is white, 3 purple, 6 gray, while -1 and 7 fall back to white.
    constexpr COLOR_NAME kByQuality[] = {WHITE, GREEN, BLUE, PURPLE, ORANGE, RED, GRAY};
    return getColour(quality >= 0 && quality < std::ssize(kByQuality) ? kByQuality[quality] : WHITE);
}
