#include "features/equipment/ui/ItemWidgets.h"

#include "base/TextColour.h"
#include "data/items/PropMes.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "engine/action/Actions.h"
#include "toolkit/WidgetTools.h"

namespace {

constexpr float kHintFadeSeconds = 1;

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
    return TextColour::getColour(quality - 1);
}

Label* addLabel(Widget* parent, std::string text, Vec2 position, const TextLook& look) {
    Label* label = Label::create(std::move(text), look.fontSize);
    label->setColor(look.colour);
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
    return label->position() + Vec2{label->size().width + gap, 0};
}

std::string hintIconFor(int gemKind) {
    const auto gems = EquipmentsConfigManager::getInstance()->getEquipByDiamondType(gemKind);
    return gems.empty() ? std::string() : gems.front()->icon;
}

void addGemHint(Widget* hole, const std::string& iconName) {
    using namespace engine::actions;
    if (iconName.empty()) return;

    addImage(hole, iconName)->runAction(repeatForever(sequence({fadeOut(kHintFadeSeconds), fadeIn(kHintFadeSeconds)})));
}

bool isWholePoint(float gain) {
    return gain > 0.999999999;
}

void showPrice(Widget* sign, Widget* amount, CurrencyType currency, int price) {
    setWidgetImage(sign, currency == CURRENCY_TYPE_DIAMOND ? "common_diamondIcon.png" : "common_goldIcon.png");
    setWidgetText(amount, std::to_string(price));
    sign->setVisible(true);
    amount->setVisible(true);
}

void hidePrice(Widget* sign, Widget* amount) {
    sign->setVisible(false);
    amount->setVisible(false);
}
