#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/CurrencyType.h"
#include "data/items/PropPlace.h"
#include "toolkit/Ui.h"

class PropMes;
struct AttributeEntry;
struct EquipmentsConfig;

// Small parts that the screens about items have in common.

/// The item's row of the item table; null for a null or an unknown item.
const EquipmentsConfig* configOf(const PropMes* item);
Color3 qualityColour(int quality);

struct TextLook {
    float fontSize = 24;
    Color3 colour{255, 255, 255};
    Vec2 anchor = anchors::TopLeft;
    float wrapWidth = 0;  // 0: one line
};

Label* addLabel(Widget* parent, std::string text, Vec2 position, const TextLook& look = {});
ImageView* addImage(Widget* parent, const std::string& picture, Vec2 position = {}, Vec2 anchor = anchors::Center);
/// The dark ground of a block of text.
ImageView* addPlate(Widget* parent, Size size, Vec2 position, Vec2 anchor);
/// Where the next piece of a line starts, after a label that is anchored on its left.
Vec2 after(const Widget* label, float gap);

/// The picture of the first gem that fits a hole of this kind; empty when there is none.
std::string hintIconFor(int gemKind);
/// That picture, fading in and out. Does nothing for an empty name.
void addGemHint(Widget* hole, const std::string& iconName);

/// Whether an attribute's gain is worth showing.
bool isWholePoint(float gain);

/// A price as a sign and an amount beside it.
void showPrice(Widget* sign, Widget* amount, CurrencyType currency, std::int64_t price);
void hidePrice(Widget* sign, Widget* amount);

/// Three gems melting into a new one, already playing. Its files must be loaded.
Skeleton* combiningEffect(const std::array<const PropMes*, 3>& gems, const PropMes* newGem);

/// To follow a request that changes the item at that place.
void refreshAttributesIfWorn(PropPlace place);
