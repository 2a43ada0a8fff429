/*
 * Runs the two tabs of the smithy, where equipment is dragged into a slot and then upgraded or
 * powered up. Each tab remembers the place of its equipment rather than the item, and looks the
 * item up again whenever it is needed. Buttons and drags change that state or send a request, and
 * the display follows through events: RefreshSmithy redraws the whole screen and passes on to the
 * refresh event of the visible tab's panel. Results of requests come back as events too, and are
 * played by the effect callbacks before the display is refreshed.
 */
#include "features/equipment/ui/EquipGrowupUI.h"

#include "data/tables/LocalizedStrings.h"
#include "data/tables/PowerUpTables.h"
#include "engine/core/Values.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/EuipGrowupModule.h"
#include "features/equipment/ui/EquipDetailPopUpUI.h"
#include "features/equipment/ui/HeroEquipLightenUI.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "features/home/ui/UnlockEffect.h"

namespace {

constexpr Size kSlotArea{300, 304};
constexpr Size kSheetSize{390, 206};
// An item of up level 0 is turned away by the power-up slot.
constexpr int kLeastUpLevelToPowerUp = 1;

PropIcon* addSlot(Widget* panel, const char* name, Vec2 position) {
    PropIcon* slot = PropIcon::create();
    slot->setName(name);
    slot->becomeDropArea(kSlotArea);
    slot->setPosition(position);
    panel->addChild(slot);
    return slot;
}

}  // namespace

EquipGrowupUI::EquipGrowupUI()
    : ForgeScreen({
          .layout = "res/Module/EquipGrowup/EquipGrowup_1.ExportJson",
          .tabs = {"GrowUpBtn", "EquipPowerup"},
          .firstWornCell = {-151, -1},
          .auraPosition = {325, 547},
          .refresh = Event::RefreshSmithy,
          .makeIcon = []() -> BenchIcon* { return PropIcon::create(); },
      }) {
    // Observers and slots come before the first RefreshSmithy below, which needs a listener and
    // slots to fill.
    observeEvents();
    addSlots();
    onTap("mixBtn", [this] { CallbackMix(); });
    onTap("autobtn", [this] { CallbackAutoMix(); });
    onTap("strengthBtn", [this] { CallbackPowerupItem(); });
    onTap("showQuencingInfo", [this] { CallbackShowQuencingInfo(); });

    post(Event::RefreshSmithy);
    checkUnlockState();
    unlocks().enterTheUnlockUI(Feature::EquipmentGrowth);
}

void EquipGrowupUI::observeEvents() {
    observe(Event::SmithyUpgradeItem, [] { post(Event::RefreshSmithy); });
    observe(Event::EquipmentUpgraded, [this](auto* levels) { CallbackMixSuccess(payloadAs<engine::Array>(levels)); });
    observe(Event::EquipmentPoweredUp, [this] { CallbackPowerupSuccess(); });
    observe(Event::ClearPowerUpSlot, [this] { CallbackRemovePowerupingItem(); });
    observe(Event::ClearUpgradeSlot, [this] { CallbackRemoveUpgreadItem(); });
    observe(Event::RefreshSmithy, [this] { CallbackRefreshUI(); });
    observe(Event::RefreshUpgradePanel, [this] { CallbackshowGrowup(); });
    observe(Event::RefreshPowerUpPanel, [this] { CallbackshowQuenching(); });
    observe(Event::UnlocksChanged, [this] { checkUnlockState(); });
}

void EquipGrowupUI::addSlots() {
    m_upgradePanel = find("ActionArea/Growup");
    m_upgradeSlot = addSlot(m_upgradePanel, "upgradeSlot", {});

    m_powerUpPanel = find("ActionArea/Powerup");
    // This sheet is emptied and filled again each time the power-up tab is shown, so nothing
    // lasting should be added to it.
    m_powerUpSheet = addPlate(m_powerUpPanel, kSheetSize, {105, isTallDisplay() ? -12 : 43}, anchors::Center);
    m_powerUpSheet->setName("background");
    m_powerUpSlot = addSlot(m_powerUpPanel, "powerUpSlot", {-208, isTallDisplay() ? -25 : 40});
}

void EquipGrowupUI::CallbackRefreshUI() {
    const bool upgrading = m_tab == Tab::Upgrade;
    showTabs(static_cast<int>(m_tab));
    m_upgradePanel->setVisible(upgrading);
    m_powerUpPanel->setVisible(!upgrading);
    // Only the visible tab's panel is refreshed; the other catches up when its tab is next shown.
    post(upgrading ? Event::RefreshUpgradePanel : Event::RefreshPowerUpPanel);
    showBalances();
    showItemsAndMarks();
}

// Also runs when another hero is chosen, where the panels and their slots stay as they are. The
// selection is posted after the items are shown, so that the mark lands on the present icons.
void EquipGrowupUI::showItemsAndMarks() {
    showItems();
    playerBag().changeEquipLightenBtnIcon(find<Button>("showQuencingInfo"), nullptr, shownHero());
    postPlace(Event::SelectSmithyItem, m_tab == Tab::Upgrade ? m_upgradePlace : m_powerUpPlace);
}

void EquipGrowupUI::checkUnlockState() {
    // The effect can be null, when there is nothing new to mark.
    if (Node* effect = markNewFeatures(find("EquipPowerup"), {Feature::EquipmentPowerUp}, {0, 10}))
        effect->setScale(0.5f);
}

void EquipGrowupUI::CallbackClose() {
    guides().interruptCurrentGuide();
    ForgeScreen::CallbackClose();
}

// Going back to upgrading is always possible, while powering up must be unlocked first. If it is
// not, the tab stays, but the screen is still refreshed and the guide interrupted.
void EquipGrowupUI::CallbackChangeFunc() {
    if (m_tab == Tab::PowerUp) {
        m_tab = Tab::Upgrade;
    } else if (unlocks().admits(Feature::EquipmentPowerUp)) {
        m_tab = Tab::PowerUp;
        unlocks().enterTheUnlockUI(Feature::EquipmentPowerUp);
    }
    CallbackRefreshUI();
    guides().interruptCurrentGuide();
}

void EquipGrowupUI::touchRelease(PropBox* box) {
    if (!box->isDragEnabled()) {  // tapping or dragging a slot empties it
        // Both clearing events are posted without asking which slot this is. Each handler checks
        // its own tab, so only the visible slot is emptied.
        propMoveBackCall(box);
        post(Event::ClearPowerUpSlot);
        return post(Event::ClearUpgradeSlot);
    }

    // Holds the item through the moves and events below, whatever becomes of the icon that showed
    // it.
    const RefPtr<PropMes> item = static_cast<BenchIcon*>(box)->item();
    // An empty icon gives a null pop-up, which openPopup() passes over.
    if (!isDragging()) return openPopup(EquipDetailPopUpUI::create(item, false));
    // A drag that carries nothing or ends outside a slot just goes back.
    if (!item || !dropTargetOf(box)) return propMoveBack(box);

    propMoveBackCall(box);
    if (item->type == ITEM_EQUIP) putIntoSlot(*item);
}

void EquipGrowupUI::putIntoSlot(const PropMes& equipment) {
    // The tab decides which slot is meant, not the point of the drop. Whatever was in the slot is
    // replaced, as only its place was kept there.
    const bool upgrading = m_tab == Tab::Upgrade;
    if (!upgrading && equipment.up_level < kLeastUpLevelToPowerUp) {
        return post(Event::TextTip, localized("powerup_unused_able", kLeastUpLevelToPowerUp));
    }

    (upgrading ? m_upgradePlace : m_powerUpPlace) = equipment.place;
    playSound("sound_equip");
    post(upgrading ? Event::RefreshUpgradePanel : Event::RefreshPowerUpPanel);
    post(Event::SelectSmithyItem, equipment.place);
}

void EquipGrowupUI::CallbackRemoveUpgreadItem() {
    // Does nothing on the other tab or with an empty slot, which also keeps the sound from playing
    // for nothing.
    if (m_tab != Tab::Upgrade || !m_upgradePlace) return;
    playSound("sound_equip");
    m_upgradePlace.reset();
    post(Event::RefreshUpgradePanel);
    post(Event::SelectSmithyItem);
}

void EquipGrowupUI::CallbackRemovePowerupingItem() {
    if (m_tab != Tab::PowerUp || !m_powerUpPlace) return;
    playSound("sound_equip");
    m_powerUpPlace.reset();
    // The full refresh redraws the panel and posts the selection again with the place just
    // emptied, so no separate SelectSmithyItem is needed.
    post(Event::RefreshSmithy);
}

// Serves both upgrade buttons, which differ only in the automatic flag. An empty slot brings up a
// hint instead of a request.
void EquipGrowupUI::requestUpgrade(bool automatic) {
    const PropMes* equipment = itemAt(m_upgradePlace);
    if (!equipment) return post(Event::TextTip, localized("dragitemtoslot"));

    EuipGrowupModule::getInstance()->requestUpgradeItem(equipment, nullptr, automatic);
    refreshAttributesIfWorn(equipment->place);
}

void EquipGrowupUI::CallbackPowerupItem() {
    const PropMes* equipment = itemAt(m_powerUpPlace);
    if (!equipment) return;
    // Having exactly the cost is enough: with a cost of 5, 4 stones bring up the tip and 5 send
    // the request.
    if (playerBag().countByFuncID(AbilityType::PowerUpStone) <
        PowerUpCostManager::getInstance()->getCostF(equipment).cost) {
        return post(Event::TextTip, localized("powerup_queningnotad"));
    }

    EuipGrowupModule::getInstance()->powerupRequest(equipment);
    refreshAttributesIfWorn(equipment->place);
}

void EquipGrowupUI::CallbackShowQuencingInfo() {
    HeroEquipLightenUI::open(LightenType::Quenching, shownHero());
}
