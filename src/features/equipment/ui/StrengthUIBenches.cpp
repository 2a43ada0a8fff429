// How the equipment workshop draws its three benches, and what their buttons send.
#include <algorithm>

#include "base/TextColour.h"
#include "data/items/CurrencyTexts.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/GemTables.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PowerUpTables.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/StrengthModule.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/equipment/ui/StrengthUI.h"
#include "toolkit/VNAlertView.h"

namespace {

// The gem and equipment boxes of the set and combine benches share this size, while the power-up
// bench takes its one item on a much larger area.
constexpr Size kBoxSize{100, 100};
constexpr Size kPowerUpBoxSize{500, 300};

// Gives the attribute text of a piece as it would read at powerUpLevel, with its own random factor
// and type, so two calls that differ only in level can be shown side by side. A piece without an
// attribute entry gives an empty text.
std::string attributesAt(const PropMes& equipment, int powerUpLevel) {
    const int setId = EquipmentsConfigManager::getInstance()->getPropertyIdByID(equipment.getId());
    const auto* set = EquipmentsAttributeConfigManager::getInstance()->getConfigByID(setId);
    return set ? set->getAttrString(equipment.randomFactor, powerUpLevel, equipment.type, 1) : "";
}

}  // namespace

// Builds the drop boxes of the open bench only and stores them in its holds, so it has to run
// before showHold, which draws into hold.box. The finished list replaces the drop targets in one
// go at the end.
void StrengthUI::initpropbox() {
    Boxes boxes;
    const auto addBox = [&](const std::string& holderPath, std::string name, Size size) {
        Prop* box = Prop::create();
        box->setName(std::move(name));
        box->setSize(size);
        Widget* holder = find(holderPath);
        // Clearing the holder drops the box of the last redraw together with its icon. For the
        // holes it also takes away the gem picture, because showHoles hangs that on this same
        // widget; showHoles must therefore come after this.
        holder->removeAllChildren();
        holder->addChild(boxes.emplace_back(box));
        return box;
    };

    if (m_bench == TAB_POWERUP) {
        m_powerUpHold.box = addBox("PowerUpPanel/equipmentIcon", "PowerupEquipIcon", kPowerUpBoxSize);
    } else if (m_bench == TAB_SET) {
        m_setHold.box = addBox("SetPanel/equipmentIcon", "SetEquipIcon", kBoxSize);
        for (int hole = 0; hole < PropMes::kGemHoles; ++hole) {
            // Holes are counted from 0 in the arrays but from 1 in widget names, so hole 0 lies in
            // SetPanel/Hole1.
            const std::string name = formatText("Hole%d", hole + 1);
            m_holeBoxes[hole] = addBox("SetPanel/" + name, name, kBoxSize);
        }
    } else {
        int number = 0;
        for (Hold& hold : m_combineHolds) {
            ++number;
            hold.box = addBox(formatText("CombineEquipment%d", number), formatText("CombineEquipmentIcon%d", number),
                              kBoxSize);
        }
    }
    setBoxArray(boxes);
}

// A hold whose item has left the bag is given up.
void StrengthUI::showHold(Hold& hold) {
    hold.box->removeAllChildren();
    PropMes* item = hold.item();
    if (!item) return hold.place.reset();

    // The mark goes on the item's cell in the pane, which is missing when the pane is on another
    // page or tab; the bench still shows the item then.
    if (Widget* cell = cellOf(item->place)) addImage(cell, "common_selectedFrame.png")->setName("selected");
    // The tap handler keeps a reference to the hold, which works because the holds are members of
    // this screen and not temporaries.
    hold.box->addChild(onTap(item->getIcon(), [this, &hold] { CallbackRemoveDown(hold); }));
}

void StrengthUI::showCombineBench(bool shown) {
    setUsable("CombineButton", !shown);
    setShown("CombinePanel", shown);
    setUsable("actCombine", shown);
    // Leaving the bench empties the three slots, so coming back starts a new combination.
    for (Hold& hold : m_combineHolds) shown ? showHold(hold) : hold.place.reset();
    if (shown) showCombineCost();
}

void StrengthUI::showCombineCost() {
    Widget* sign = find("CombinePanel/CostImg");
    Widget* amount = find("CombinePanel/Cost");
    // The price is hidden first, so that both an incomplete set of gems and a gem without a recipe
    // leave none on show.
    hidePrice(sign, amount);
    if (!std::ranges::all_of(m_combineHolds, &Hold::item)) return;

    const int firstGem = m_combineHolds.front().item()->getId();
    if (const CombineStruct* recipe = CombineConfigManager::getInstance()->getCombineBySourceId(firstGem)) {
        // The module gets the recipe while the price is being drawn, since combine() later sends
        // only the three items.
        StrengthModule::getInstance()->setCombineStruct(recipe);
        showPrice(sign, amount, recipe->getCostType(), recipe->getCostVal());
    }
}

void StrengthUI::combine() {
    // Hold::item gives null for an empty slot, which counts as false here, so nothing is sent
    // until all three slots hold an item.
    if (!std::ranges::all_of(m_combineHolds, &Hold::item)) return;
    const auto& [first, second, third] = m_combineHolds;
    StrengthModule::getInstance()->sendCombineRequest(first.item(), second.item(), third.item());
}

// Unlike the other two benches, this one keeps its place when it closes, so the same equipment
// lies on it when the player returns.
void StrengthUI::showSetBench(bool shown) {
    setUsable("SetButton", !shown);
    setShown("SetPanel", shown);
    setUsable("AddHole", shown && m_setHold.item());
    if (!shown) return;

    showHold(m_setHold);
    showHoles(m_setHold.item());
}

// A dimmed hole button is the look of a punched hole.
void StrengthUI::showHoles(const PropMes* equipment) {
    // The lowest closed hole is the one whose price is shown. If hole 0 is punched and hole 1 is
    // not, this becomes 1, later closed holes leave it alone, and the price is looked up for hole
    // number 2.
    std::optional<int> firstClosed;
    for (int hole = 0; hole < PropMes::kGemHoles; ++hole) {
        const bool punched = equipment && equipment->isHolePunched(hole);
        Widget* button = find(formatText("SetPanel/Hole%d", hole + 1));
        button->setBright(!punched);
        button->setTouchable(false);
        setShown(formatText("remove%d", hole + 1), punched);
        if (equipment && !punched && !firstClosed) firstClosed = hole;

        // Written for every hole at each redraw, with 0 when there is no equipment or no gem,
        // because dropIntoHole reads it to refuse a hole that is already filled.
        m_setHoles[hole] = equipment && equipment->getGem(hole) ? equipment->getGem(hole)->getId() : 0;
        if (m_setHoles[hole] != 0) {
            addImage(button, EquipmentsConfigManager::getInstance()->getIconNameByID(m_setHoles[hole]))
                ->setName("EquipChild");
        }
    }

    Widget* sign = find("SetPanel/CostImg");
    Widget* amount = find("SetPanel/Cost");
    // No price is shown when the bench is empty, when all holes are punched, or when the table has
    // no entry.
    const auto* price =
        firstClosed ? AddHoleCostConfigManager::getInstance()->getAddHoleCost(equipment, *firstClosed + 1) : nullptr;
    price ? showPrice(sign, amount, price->getCostType(), price->getCostValue()) : hidePrice(sign, amount);
}

void StrengthUI::addHole() {
    if (const PropMes* equipment = m_setHold.item()) StrengthModule::getInstance()->sendAddHoleRequest(equipment);
}

// Asks for confirmation with the price in the text. With no equipment or no price there is no
// question and no request.
void StrengthUI::askToRemoveGem(int hole) {
    const auto* price =
        m_setHold.item() ? RemoveDiamondCostConfigManager::getInstance()->getCost(m_setHold.item()) : nullptr;
    if (!price) return;

    // The hole has to be stored in the module before the request goes out, because
    // sendRemoveRequest is given only the equipment.
    StrengthModule::getInstance()->setNextRemovePos(hole);
    const auto remove = [this] {
        // The item is looked up again when the player confirms, as it may have left the bag while
        // the question was open.
        if (const PropMes* equipment = m_setHold.item()) StrengthModule::getInstance()->sendRemoveRequest(equipment);
    };
    confirm(localized("diamondworkshop_removed", price->getCost(), getCurrencyName(price->getType())), remove,
            VNAlertButtonType::Ok)
        ->addAlertCancelFullEvent(this, [this] { updateUI(); });
}

void StrengthUI::showPowerUpBench(bool shown) {
    setUsable("PowerupButton", !shown);
    setShown("PowerUpPanel", shown);
    if (!shown) return m_powerUpHold.place.reset();

    showHold(m_powerUpHold);
    showPowerUpCost();
}

void StrengthUI::showPowerUpCost() {
    const PropMes* equipment = m_powerUpHold.item();
    // At the last tier there is no next level, so the button, the second text and the price all
    // go. This flag also implies that equipment is not null, which the dereference for ToTextArea
    // and the cost lookup below depend on.
    const bool canRise = equipment && equipment->level < EquipmentsBagModule::kLastPowerUpTier;
    setUsable("actPowerup", canRise);
    setText("FromTextArea", equipment ? attributesAt(*equipment, equipment->level) : "");
    setText("ToTextArea", canRise ? attributesAt(*equipment, equipment->level + 1) : "",
            TextColour::getColour(TextColour::GREEN));
    setVisible("ToTextArea", canRise);

    Widget* sign = find("PowerUpPanel/CostImg");
    Widget* amount = find("PowerUpPanel/Cost");
    if (!canRise) return hidePrice(sign, amount);

    const PowerUpCostInfo cost = PowerUpCostManager::getInstance()->getCostF(equipment);
    showPrice(sign, amount, cost.type, cost.cost);
    // Set after showPrice, so that this picture is the one that stays for prestige.
    if (cost.type == CURRENCY_TYPE_PRESTIGE) setImage(sign, "coin.png");
}
