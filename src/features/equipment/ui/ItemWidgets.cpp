/*
 * Shared building blocks for item screens: placing labels and pictures, looking up an item's row
 * and colour, showing prices, and hinting at gems. Labels, images and plates all go through addAt,
 * which anchors, positions and attaches a child and hands it back in its own type, so that callers
 * can go on configuring it or measure it for the next piece.
 */
#include "features/equipment/ui/ItemWidgets.h"

#include "base/Notifications.h"
#include "base/TextColour.h"
#include "data/items/PropMes.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/WidgetTools.h"

namespace {

constexpr float kHintFadeSeconds = 1;
constexpr float kHintScale = 0.55f;  // so that it is not taken for a gem that is set

template <class T>
T* addAt(Widget* parent, T* child, Vec2 position, Vec2 anchor) {
    child->setAnchor(anchor);
    child->setPosition(position);
    parent->addChild(child);
    return child;
}

}  // namespace

const EquipmentsConfig* configOf(const PropMes* item) {
    return item ? EquipmentsConfigManager::getInstance()->getConfigByID(item->getId()) : nullptr;
}

Color3 qualityColour(int quality) {
    // Qualities count from 1 and colours from 0, so quality 1 takes colour 0.
    return TextColour::getColour(quality - 1);
}

Label* addLabel(Widget* parent, std::string text, Vec2 position, const TextLook& look) {
    Label* label = Label::create(std::move(text), look.fontSize);
    label->setColor(look.colour);
    // Only the width is fixed; the height of 0 leaves it to the text, and callers read the
    // resulting height to lay out what follows.
    if (look.wrapWidth > 0) label->setArea({look.wrapWidth, 0});
    return addAt(parent, label, position, look.anchor);
}

ImageView* addImage(Widget* parent, const std::string& picture, Vec2 position, Vec2 anchor) {
    return addAt(parent, ImageView::create(picture), position, anchor);
}

ImageView* addPlate(Widget* parent, Size size, Vec2 position, Vec2 anchor) {
    return addAt(parent, ImageView::createNinePatch("common_9Bg.png", size), position, anchor);
}

Vec2 after(const Widget* label, float gap) {
    // Adds the full width, which is right only for a left anchor: x = 20, width 60 and gap 5 give
    // 85. The label's text must be final, since its width is read now.
    return label->position() + Vec2{label->size().width + gap, 0};
}

std::string hintIconFor(int gemKind) {
    const auto gems = EquipmentsConfigManager::getInstance()->getEquipByDiamondType(gemKind);
    return gems.empty() ? std::string() : gems.front()->icon;
}

void addGemHint(Widget* hole, const std::string& iconName) {
    using namespace engine::actions;
    if (iconName.empty()) return;

    ImageView* hint = addImage(hole, iconName);
    hint->setScale(kHintScale);
    // One cycle takes two seconds and goes on for as long as the hint exists.
    hint->runAction(repeatForever(sequence({fadeOut(kHintFadeSeconds), fadeIn(kHintFadeSeconds)})));
}

bool isWholePoint(float gain) {
    // The largest float below 1 is about 0.99999994, so this passes from 1 upwards. Fractions are
    // not excluded: 1.5 passes, 0.7 does not.
    return gain > 0.999999999;
}

void showPrice(Widget* sign, Widget* amount, CurrencyType currency, std::int64_t price) {
    // Every currency except diamonds gets the gold sign.
    setWidgetImage(sign, currency == CURRENCY_TYPE_DIAMOND ? "common_diamondIcon.png" : "common_goldIcon.png");
    setWidgetText(amount, std::to_string(price));
    sign->setVisible(true);
    amount->setVisible(true);
}

void hidePrice(Widget* sign, Widget* amount) {
    sign->setVisible(false);
    amount->setVisible(false);
}

Skeleton* combiningEffect(const std::array<const PropMes*, 3>& gems, const PropMes* newGem) {
    Skeleton* effect = Skeleton::create("Poweruphecheng");
    const auto show = [effect](const char* bone, const PropMes* gem) {
        // A null or unknown gem leaves the bone with the picture it has in the skeleton.
        if (const EquipmentsConfig* config = configOf(gem)) effect->replaceDisplay(bone, config->icon);
    };
    show("Layer10", gems[0]);
    show("Layer10_Copy18_Copy19", gems[1]);
    show("Layer10_Copy18", gems[2]);
    show("Layer12", newGem);

    effect->setName("combiningEffect");
    effect->play(0, Skeleton::Loop::Once);
    return effect;
}

void refreshAttributesIfWorn(PropPlace place) {
    // Any place outside the backpack counts as worn. Changes in the backpack do not affect a hero,
    // so they cause no request.
    if (!places::isInBackpack(place)) post(Event::RequestHeroAttributes);
}
