// The gem workshop's set bench: punching holes, and setting and removing gems.
#include "data/items/CurrencyTexts.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/GemTables.h"
#include "data/tables/LocalizedStrings.h"
#include "features/equipment/model/DiamondWorkshopModule.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/ui/DiamondWorkshopUI.h"
#include "features/equipment/ui/HeroEquipLightenUI.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/equipment/ui/holeWidget.h"

namespace {

constexpr Size kDropArea{300, 200};
constexpr float kHolePitch = 100;

}  // namespace

void DiamondWorkshopUI::buildSetBench() {
    m_setPanel = find("ActionArea/Set");

    m_setIcon = PropDiamondIcon::create();
    m_setIcon->setName("setSlot");
    m_setIcon->becomeDropArea(kDropArea);
    m_setIcon->setPosition({-207, isTallDisplay() ? -32 : 34});
    m_setPanel->addChild(m_setIcon);

    for (int index = 0; index < PropMes::kGemHoles; ++index) {
        // The index counts from 0 and the name from 1, so hole 0 is called "1".
        // CallbackAddHoleSuccess relies on these names.
        holeWidget* hole = m_holes[index] = holeWidget::create();
        hole->setIndex(index);
        hole->setName(std::to_string(index + 1));
        hole->setPosition({kHolePitch * index, isTallDisplay() ? -70 : 0});
        m_setPanel->addChild(hole);
    }

    onTap({m_setPanel, "addholeBtn"}, [this] { CallbackAddHole(); });
    onTap({m_setPanel, "showDiamondInfoBtn"}, [this] { CallbackShowDiamondInfo(); });
    m_setPanel->find<Button>("showDiamondInfoBtn")->setZoomsWhenPressed(true);
}

void DiamondWorkshopUI::showSet() {
    PropMes* equipment = itemAt(m_setPlace);
    m_setIcon->initWithProp(equipment);
    setVisible({m_setPanel, "emptyHint"}, !equipment);
    showHoles(equipment);
    // Posted on each redraw because applying the icon filter wipes the mark.
    postPlace(Event::SelectGemIcon, m_setPlace);

    Widget* sign = m_setPanel->find("costType");
    Widget* amount = m_setPanel->find("CostValue");
    // The price starts hidden and is shown only if there is equipment with a hole left to punch
    // and the table has a price for it.
    hidePrice(sign, amount);
    if (equipment && equipment->countPunchedHoles() < PropMes::kGemHoles) {
        // Asks for the next hole: with one hole punched, the price is that of hole 2.
        const auto* price =
            AddHoleCostConfigManager::getInstance()->getAddHoleCost(equipment, equipment->countPunchedHoles() + 1);
        if (price) showPrice(sign, amount, price->getCostType(), price->getCostValue());
    }

    // The holes accept drops only while equipment lies on the bench; otherwise its icon is the
    // sole target.
    Boxes targets{m_setIcon};
    if (equipment) targets.insert(targets.end(), m_holes.begin(), m_holes.end());
    setBoxArray(targets);
    playerBag().changeEquipGemLightenBtnIcon(m_setPanel->find<Button>("showDiamondInfoBtn"), shownHero());
}

// Takes null for an empty bench, which hides the holes. The equipment is used only after the check
// of its config.
void DiamondWorkshopUI::showHoles(const PropMes* equipment) {
    const EquipmentsConfig* config = configOf(equipment);
    for (holeWidget* hole : m_holes) {
        hole->setVisible(config != nullptr);
        if (!config) continue;
        // The type list is read at the index of each hole, so it needs an entry for each of the
        // kGemHoles holes.
        hole->setTargetDiamondIconName(hintIconFor(config->getDiamondTypeList()[hole->getIndex()]));
        hole->initWithGem(equipment->getGem(hole->getIndex()));
    }
}

// Gems can be picked up once there is something to set them in.
void DiamondWorkshopUI::setSetPosID(Place place) {
    // Nothing to do when the bench was empty and stays so. Replacing one piece by another passes,
    // as does clearing.
    if (!place && !m_setPlace) return;

    m_setPlace = place;
    PropDiamondIcon::m_pHideType =
        place ? PropDiamondIcon::Filter::EquipmentAndGems : PropDiamondIcon::Filter::Equipment;
    post(Event::RefreshGemIcons);
}

void DiamondWorkshopUI::dropOnSetBench(PropMes& item, PropBox* target) {
    // Null when the drop landed on the equipment icon instead of a hole. Equipment is accepted
    // only there and a gem only on a hole, with equipment already on the bench; other drops change
    // nothing.
    auto* hole = dynamic_cast<holeWidget*>(target);
    if (item.type == ITEM_EQUIP && !hole) {
        setSetPosID(item.place);
        post(Event::RefreshGemWorkshop);
    } else if (item.type == ITEM_DIAMOND && hole && m_setPlace) {
        // The hole is given both the equipment and the gem before the event hands it on, so that
        // the receiver finds the pair complete.
        hole->setSourceProp(itemAt(m_setPlace));
        hole->setDiamond(&item);
        post(Event::ShowGemInHole, hole);
    }
}

void DiamondWorkshopUI::CallbackRemoveSettingItem() {
    if (m_bench != Bench::Set || !m_setPlace) return;
    setSetPosID({});
    post(Event::RefreshGemWorkshop);
}

void DiamondWorkshopUI::CallbackAddHole() {
    const PropMes* equipment = itemAt(m_setPlace);
    if (!equipment) return;
    // Plays as soon as the request is made, without waiting for the answer.
    playSound("sound_addhole");
    DiamondWorkshopModule::getInstance()->addHoleRequest(equipment);
}

void DiamondWorkshopUI::CallbackAddHoleSuccess(int openHoles) {
    post(Event::RefreshGemWorkshop);
    // The number of open holes is also the name of the newest one: with 3 open, hole "3" gets the
    // effect. The redraw is posted first, so that the effect is asked for after it.
    if (Node* newest = m_setPanel->childByName(std::to_string(openHoles))) post(Event::PlayHoleEffect, newest);
}

void DiamondWorkshopUI::CallbackRemoveDiamond(const holeWidget* hole) {
    const PropMes* equipment = itemAt(m_setPlace);
    const auto* price = hole && equipment ? RemoveDiamondCostConfigManager::getInstance()->getCost(equipment) : nullptr;
    // Without a hole, equipment or a price there is no question, and so no removal.
    if (!price) return;

    m_removalHole = hole->getIndex();
    confirm(localized("diamondworkshop_removed", price->getCost(), getCurrencyName(price->getType())),
            [this] { CallbackConfirmRemoveDiamond(); });
}

void DiamondWorkshopUI::CallbackConfirmRemoveDiamond() {
    // Looked up again because the bench may have changed while the question was open.
    const PropMes* equipment = itemAt(m_setPlace);
    if (!equipment) return;
    DiamondWorkshopModule::getInstance()->removeDiamondRequest(equipment, m_removalHole);
    refreshAttributesIfWorn(equipment->place);
}

void DiamondWorkshopUI::CallbackShowDiamondInfo() {
    HeroEquipLightenUI::open(LightenType::Gem, shownHero());
}
