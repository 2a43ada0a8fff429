/*
 * Gathers an item's attributes from up to two configured sets and shows them as name and value
 * pairs on a board that moves and then removes itself. The attributes are worked out in create,
 * before the layer exists, so the constructor only lays out what it is given.
 */
#include "toolkit/EquipmentTip.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/TextColour.h"
#include "data/items/PropMes.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "engine/action/Actions.h"
#include "toolkit/WidgetTools.h"

namespace {

constexpr float kFontSize = 24;
constexpr float kColumnX[] = {-140, 20};
constexpr float kRowHeight = 30;
constexpr float kValueGap = 5;
constexpr int kValueZOrder = 10;
constexpr Vec2 kOffsetFromCenter{0, -87};
constexpr Vec2 kRise{0, 308};

std::vector<AttributeEntry> attributesOf(const PropMes& item, const EquipmentsConfig& config) {
    std::vector<AttributeEntry> all;
    for (const int setId : {config.propertyId, config.extraproperty}) {
        const auto* set = EquipmentsAttributeConfigManager::getInstance()->getConfigByID(setId);
        // An id without a set adds nothing, so an item may show one set or none.
        if (!set) continue;
        const auto entries = set->getAttrArr(item.randomFactor, item.level, config.quality, item.up_level);
        all.insert(all.end(), entries.begin(), entries.end());
    }
    return all;
}

// Moves the first row up as rows are added, to keep the block near the board's middle: three or
// four attributes give rows at 16 and -14, five or six give 30, 0 and -30.
float firstRowY(std::size_t count) {
    if (count <= 2) return 0;
    return count <= 4 ? 16 : 30;
}

std::string valueText(const AttributeEntry& entry) {
    switch (entry.type) {
        case AttributeEntry::Type::Whole: return formatText("%d", clampedWhole<int>(entry.orig));
        // The number is already in percent, not a fraction: 12.5 becomes "12.50%".
        case AttributeEntry::Type::Percent: return formatText("%.2f%%", entry.orig);
        default: return {};
    }
}

Label* addLabel(Widget* board, std::string text, Vec2 position) {
    auto* label = Label::create(std::move(text), kFontSize);
    label->setAnchor(anchors::Left);
    label->setPosition(position);
    board->addChild(label);
    return label;
}

}  // namespace

EquipmentTip* EquipmentTip::create(const PropMes& item, const EquipmentsConfig& config) {
    return engine::make<EquipmentTip>(attributesOf(item, config));
}

EquipmentTip::EquipmentTip(const std::vector<AttributeEntry>& attributes) {
    auto* board = ImageView::create("worldmap_equipQuickTips.png");
    board->setName("equipmentTip");
    board->setPosition(size().center() + kOffsetFromCenter);
    addChild(board);

    for (std::size_t i = 0; i < attributes.size(); ++i) {
        // Entries fill left to right, then down. With four attributes, i = 3 gives column 1 and
        // row 3 / 2 = 1, so x is 20 and y is 16 - 30 = -14.
        const Vec2 place{kColumnX[i % 2], firstRowY(attributes.size()) - kRowHeight * (i / 2)};
        Label* name = addLabel(board, attributes[i].name, place);
        name->setColor(TextColour::getColour(TextColour::GRAY));
        // Labels are anchored at their left edge, so the name's width plus the gap is where the
        // value starts.
        addLabel(board, valueText(attributes[i]), place + Vec2{name->size().width + kValueGap, 0})
            ->setZOrder(kValueZOrder);
    }

    runAction(engine::actions::sequence({tipMotion(kRise), engine::actions::removeSelf()}));
}
