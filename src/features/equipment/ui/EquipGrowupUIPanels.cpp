// What the smithy's two tabs say about the equipment in their slots.
#include <cmath>

#include "base/Numbers.h"
#include "base/TextColour.h"
#include "data/player/UserInfo.h"
#include "data/tables/EquipmentGrowthTables.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PowerUpTables.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/ui/EquipGrowupUI.h"
#include "features/equipment/ui/ItemWidgets.h"

namespace {

using enum TextColour::COLOR_NAME;

// The upgrade panel has the labels label1 to label3; further attributes are not shown.
constexpr int kAttributeLines = 3;

// The sheet of the power-up tab has the present level on the left and the next one on the right.
constexpr float kLeftColumn = -177;
constexpr float kRightColumn = 22;
constexpr float kHeadingY = 73;
constexpr float kLevelY = 45;

// An unknown set gives an empty list, so the callers simply draw no attribute lines. The two
// levels are passed in rather than read from the item, which lets the power-up sheet ask about a
// level not yet reached.
std::vector<AttributeEntry> attributesOf(const PropMes& item, int setId, int powerUpLevel, int upLevel) {
    const auto* set = EquipmentsAttributeConfigManager::getInstance()->getConfigByID(setId);
    if (!set) return {};
    return set->getAttrArr(item.randomFactor, powerUpLevel, item.getColorType(), upLevel);
}

// Percentages keep two decimals and a plus sign; other values are shown as whole numbers, clamped
// to the range of int.
std::string baseText(const AttributeEntry& entry) {
    return entry.type == AttributeEntry::Type::Percent ? formatText("+%.2f%%", entry.orig)
                                                       : formatText("%d", clampedWhole<int>(entry.orig));
}

std::string gainText(const AttributeEntry& entry, float gain) {
    // A gain that fails this test leaves the text empty, so no "+0" stands beside the value.
    if (!isWholePoint(gain)) return {};
    return entry.type == AttributeEntry::Type::Percent ? formatText("+%.1f%%", gain)
                                                       : formatText("+%d", clampedWhole<int>(gain));
}

Label* addSmallLabel(Widget* parent, std::string text, Vec2 position, Vec2 anchor,
                     TextColour::COLOR_NAME colour = WHITE) {
    return addLabel(parent, std::move(text), position,
                    {.fontSize = 18, .colour = TextColour::getColour(colour), .anchor = anchor});
}

void addOdds(Widget* sheet, const PowerUpCostInfo& cost) {
    // The odds are in hundredths of a percent and are rounded down, so 9999 reads as 99 and never
    // as 100.
    const auto percent = [](float hundredths) { return clampedWhole<int>(std::floor(hundredths / 100)); };

    const Label* success = addSmallLabel(sheet, localized("equipGrowup_success", percent(cost.success)),
                                         {kRightColumn + 1, kHeadingY}, anchors::Left, GRAY);
    // The risk of losing a level is mentioned only where there is one, placed right after the
    // width of the success text.
    if (cost.killdown > 0) {
        addSmallLabel(sheet, localized("equipGrowup_killdown", percent(cost.killdown)), after(success, 2),
                      anchors::Left, RED);
    }
}

// Draws one half of the sheet, and tells which half by comparing the level with the item's own.
// Attribute names appear only on the left, so the right half can be read only because both list
// the same set in the same order and with the same spacing.
void addLevelColumn(Widget* sheet, const PropMes& item, int attributeSet, int level) {
    const bool isPresent = level == item.level;
    Widget* plate =
        addImage(sheet, "common_PUBg.png", {isPresent ? kLeftColumn : kRightColumn, kLevelY}, anchors::Left);
    addSmallLabel(plate, formatText("+%d", level), {20, 0}, anchors::Center);

    float y = 26;
    // Both halves are worked out at up level 1, whatever the item has, so they differ by the
    // power-up level alone.
    for (const auto& entry : attributesOf(item, attributeSet, level, 1)) {
        const Vec2 start = isPresent ? after(addSmallLabel(sheet, entry.name, {kLeftColumn, y}, anchors::TopLeft), 14)
                                     : Vec2{kRightColumn + 8, y};
        const Label* base = addSmallLabel(sheet, baseText(entry), start, anchors::TopLeft);
        addSmallLabel(sheet, gainText(entry, entry.powerup), after(base, 10), anchors::TopLeft, GREEN);
        // Lines go downwards: the first at 26, the next at -6, then -38.
        y -= 32;
    }
}

void fillPowerUpSheet(Widget* sheet, const PropMes& item, const PowerUpCostInfo& cost) {
    const EquipmentsConfig* config = configOf(&item);
    // Without a table entry the sheet stays blank, as the caller has already emptied it.
    if (!config) return;

    addSmallLabel(sheet, config->name, {kLeftColumn, kHeadingY}, anchors::Left);
    addOdds(sheet, cost);
    addLevelColumn(sheet, item, config->extraproperty, item.level);
    addImage(sheet, "common_triangleRight.png", {5, 0});
    // At the last tier there is no next level to ask for, so the right half gets no column.
    if (item.level < EquipmentsBagModule::kLastPowerUpTier)
        addLevelColumn(sheet, item, config->extraproperty, item.level + 1);
}

}  // namespace

// Takes null for an empty slot, which is then hidden but still handed over as the screen's box.
void EquipGrowupUI::showSlot(PropIcon* slot, PropMes* equipment) {
    slot->initWithProp(equipment);
    slot->setVisible(equipment != nullptr);
    setBoxArray({slot});
}

void EquipGrowupUI::CallbackshowGrowup() {
    PropMes* equipment = itemAt(m_upgradePlace);
    showSlot(m_upgradeSlot, equipment);
    setVisible({m_upgradePanel, "emptyHint"}, !equipment);

    // All lines are hidden first, because this item may have fewer attributes than the one shown
    // before. showUpgradeAttributes() brings back those it fills.
    for (int line = 1; line <= kAttributeLines; ++line)
        setVisible({m_upgradePanel, formatText("label%d", line)}, false);
    setText({m_upgradePanel, "blackbackground/name"}, equipment ? equipment->getName() : "");
    // The item's up level stands against the player's level, as in "12/30"; an empty slot shows
    // "0/30".
    setText({m_upgradePanel, "tag/value"},
            formatText("%d/%u", equipment ? equipment->up_level : 0, UserInfo::getInstance()->getLevel()));
    Widget* sign = m_upgradePanel->find("costType");
    Widget* amount = m_upgradePanel->find("CostValue");
    // Hidden before the return below, so that neither an empty slot nor an item without a cost
    // entry keeps the price of the previous one.
    hidePrice(sign, amount);
    if (!equipment) return;

    showUpgradeAttributes(*equipment);
    const auto* cost =
        EquipmentUpgradeCostConfigManager::getInstance()->getCost(equipment->up_level, equipment->getColorType());
    if (cost) showPrice(sign, amount, CURRENCY_TYPE_GOLD, cost->getCostValue());
}

void EquipGrowupUI::showUpgradeAttributes(const PropMes& equipment) {
    const int setId = EquipmentsConfigManager::getInstance()->getPropertyIdByID(equipment.getId());
    int number = 0;
    for (const auto& entry : attributesOf(equipment, setId, equipment.level, equipment.up_level)) {
        // The number is raised before the test, so it matches the labels, which count from 1, and
        // a fourth attribute ends the loop.
        if (++number > kAttributeLines) break;
        Widget* line = setVisible(setText({m_upgradePanel, formatText("label%d", number)}, entry.name), true);
        setText({line, "base"}, baseText(entry));
        // The gain here is what an upgrade appends, whereas the power-up sheet shows the part that
        // comes from powering up.
        setText({line, "exp"}, gainText(entry, entry.append));
    }
}

void EquipGrowupUI::CallbackshowQuenching() {
    PropMes* equipment = itemAt(m_powerUpPlace);
    showSlot(m_powerUpSlot, equipment);
    setVisible({m_powerUpPanel, "emptyHint"}, !equipment);
    // Without this the texts of the previous item would remain under the new ones, since the sheet
    // is built from new widgets each time.
    m_powerUpSheet->removeAllChildren();
    Widget* stones = setVisible({m_powerUpPanel, "tag/value"}, equipment != nullptr);
    if (!equipment) return;

    const PowerUpCostInfo cost = PowerUpCostManager::getInstance()->getCostF(equipment);
    const int held = playerBag().countByFuncID(AbilityType::PowerUpStone);
    // Reads as cost, then stock: "5(3)" in red means that 5 stones are needed and 3 are held. An
    // equal number is green, in step with the test in CallbackPowerupItem().
    setText(stones, formatText("%d(%d)", cost.cost, held), TextColour::getColour(held < cost.cost ? RED : GREEN));
    fillPowerUpSheet(m_powerUpSheet, *equipment, cost);
}
