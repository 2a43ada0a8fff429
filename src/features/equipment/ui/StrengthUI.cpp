/*
 * Runs the equipment workshop, which combines one of two panes, the backpack or a hero's worn
 * items, with one of three benches: combining gems, setting gems or powering up. Buttons change
 * one half and pass the other on to sceneInit, which stores both and redraws from the bag. The
 * pane, the page and the chosen hero together determine which bag places the visible cells stand
 * for; firstPlaceOfPane, cellCountOfPane and cellOf hold that mapping. Results of requests come
 * back as events.
 */
#include "features/equipment/ui/StrengthUI.h"

#include "base/TextColour.h"
#include "data/player/UserInfo.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/HeroesModule.h"
#include "scene/SceneController.h"

namespace {

constexpr int kHintZ = 100;

const Hero* heroAt(int stagePos) {
    return HeroesModule::getInstance()->getHeroByOnStagePos(stagePos);
}

// Wraps an item's picture in a draggable prop. The tag carries the item's bag place, and the name
// "child" is what initprop searches for to remove icons that have been lifted out of their cells.
Prop* makeIcon(PropMes& item) {
    ImageView* picture = item.getIcon();
    Prop* icon = Prop::create();
    icon->setName("child");
    icon->setTag(item.place);
    icon->setDragEnabled(true);
    icon->setTouchable(true);
    icon->setSize(picture->size());
    icon->addChild(picture);
    return icon;
}

}  // namespace

// Looks the item up on each call, since only its place is stored: after a change in the bag this
// gives what lies there now. Null when nothing is held.
PropMes* StrengthUI::Hold::item() const {
    return place ? playerBag().getPropByPos(*place) : nullptr;
}

StrengthUI::StrengthUI() {
    post(Event::HideTabBar);
    observeEvents();

    // The layout comes before everything that looks up widgets by name, which includes bindButtons
    // and sceneInit. Half the extra height centres it on taller displays.
    addFixedLayout("res/EquipmentUI/EquipmentUI_1.ExportJson")->setPositionY(extraDisplayHeight() / 2);
    find("PackagePanel/Panel")->setDrawsChildrenTogether(true);  // it holds only the backpack's cells
    const TextLook hint{.fontSize = 18, .colour = TextColour::getColour(TextColour::YELLOW), .anchor = anchors::Center};
    addLabel(find("TabPanel"), localized("Tips_strength"), {300, 320}, hint)->setZOrder(kHintZ);
    bindButtons();
    sceneInit(TAB_PACKAGE, TAB_POWERUP);
}

StrengthUI::~StrengthUI() {
    post(Event::ShowTabBar);
}

void StrengthUI::observeEvents() {
    observe(Event::WorkshopPowerUpEffect, [this] { powerUpCallBack(); });
    observe(Event::WorkshopGemCombined, [this](auto* gem) { combineCallBack(payloadAs<PropMes>(gem)); });
    observe(Event::WorkshopHolePunched, [this] { AddHoleCallBack(); });
    observe(Event::WorkshopGemSet, [this] { AddHoleCallBack(); });
    observe(Event::WorkshopGemRemoved, [this] { updateUI(); });
    observe(Event::RefreshEquipmentWorkshop, [this] { updateUI(); });
    // A gem is shown in its hole before the server has agreed.
    observe(Event::ErrorTip, [this] {
        if (m_bench == TAB_SET) updateUI();
    });
}

void StrengthUI::bindButtons() {
    onClick("PackageButton", [this] { sceneInit(TAB_PACKAGE, m_bench); });
    onClick("EquipButton", [this] { sceneInit(TAB_EQUIPMENT, m_bench); });
    onClick("CombineButton", [this] { sceneInit(m_pane, TAB_COMBINE); });
    onClick("SetButton", [this] { sceneInit(m_pane, TAB_SET); });
    onClick("PowerupButton", [this] { sceneInit(m_pane, TAB_POWERUP); });
    onClick("Close", returnToHub);

    onTap("PrePageButton", [this] { turnPage(-1); });
    onTap("NextPageButton", [this] { turnPage(1); });
    for (int stagePos = 0; stagePos < Hero::kStageSlots; ++stagePos) {
        // The widgets are numbered from 1 and stage positions from 0, so "Hero1" selects position
        // 0. The gem holes below follow the same pattern.
        onTap(formatText("Hero%d", stagePos + 1), [this, stagePos] { chooseHero(stagePos); });
    }

    onClick("actCombine", [this] { combine(); });
    onTap("actPowerup", playClickSound);  // power-ups are made at the smithy; this bench only previews them
    onTap("AddHole", [this] { addHole(); });
    for (int hole = 0; hole < PropMes::kGemHoles; ++hole) {
        auto* remove = find<Button>(formatText("remove%d", hole + 1));
        remove->setZoomsWhenPressed(true);
        onTap(remove, [this, hole] { askToRemoveGem(hole); });
    }
}

// Draws everything anew from the bag.
void StrengthUI::sceneInit(TAB_NAME pane, TAB_NAME bench) {
    // Has to be tested before m_bench is overwritten. Only arriving from another bench clears the
    // hold; a redraw of the set bench keeps it.
    if (bench == TAB_SET && m_bench != TAB_SET) m_setHold.place.reset();
    m_pane = pane;
    m_bench = bench;

    // Reads m_pane through cellOf, so the assignments above must come first.
    initprop();
    initpropbox();
    showPackagePane(pane == TAB_PACKAGE);
    showEquipmentPane(pane == TAB_EQUIPMENT);
    showCombineBench(bench == TAB_COMBINE);
    showSetBench(bench == TAB_SET);
    showPowerUpBench(bench == TAB_POWERUP);
    setShown("CoverPanel", false)->removeAllNodes();
}

void StrengthUI::turnPage(int step) {
    // Pages count from 0: with 3 pages, a step from page 2 to 3 is ignored.
    if (m_nowPage + step >= 0 && m_nowPage + step < playerBag().getTotalPage()) m_nowPage += step;
    updateUI();
}

void StrengthUI::chooseHero(int stagePos) {
    // Tapping a position without a hero leaves the current choice as it is.
    if (heroAt(stagePos)) m_nowEquipPage = stagePos;
    updateUI();
}

void StrengthUI::requestHeroAttributes() const {
    if (heroAt(m_nowEquipPage)) playerBag().sendMesGetHeroMes(m_nowEquipPage);
}

PropPlace StrengthUI::firstPlaceOfPane() const {
    return m_pane == TAB_PACKAGE ? places::backpackCell(m_nowPage, 0) : places::worn(m_nowEquipPage, 0);
}

int StrengthUI::cellCountOfPane() const {
    return m_pane == TAB_PACKAGE ? places::kCellsPerPage : places::kWornPerHero;
}

// Translates a bag place into its cell on screen. If the pane starts at place 40, place 42 is
// number 3, in the backpack "PackagePanel/Panel/03". Places outside the visible page or hero give
// null, which callers must expect.
Widget* StrengthUI::cellOf(PropPlace place) const {
    const int number = place - firstPlaceOfPane() + 1;
    if (number < 1 || number > cellCountOfPane()) return nullptr;
    return find(formatText(m_pane == TAB_PACKAGE ? "PackagePanel/Panel/%02d" : "EquipPanel/PackEquip%02d", number));
}

void StrengthUI::initprop() {
    // One that is still flying home has lost its place.
    while (Node* lifted = root()->childByName("child")) lifted->removeFromParent();

    Boxes icons;
    // Ends when cellOf returns null after the pane's last cell. Cells are emptied even where the
    // bag has no item, or an icon from the previous page would remain.
    for (PropPlace place = firstPlaceOfPane(); Widget* cell = cellOf(place); ++place) {
        cell->removeAllChildren();
        if (PropMes* item = playerBag().getPropByPos(place)) cell->addChild(icons.emplace_back(makeIcon(*item)));
    }
    setPropArray(icons);
}

void StrengthUI::showPackagePane(bool shown) {
    setUsable("PackageButton", !shown);
    Widget* pane = setShown("PackagePanel", shown);
    if (!shown) return;

    const auto* user = UserInfo::getInstance();
    showPrice(pane->find("DiamondIcon"), pane->find("DiamondValue"), CURRENCY_TYPE_DIAMOND, user->getDiamond());
    showPrice(pane->find("CoinIcon"), pane->find("CoinValue"), CURRENCY_TYPE_GOLD, user->getUserGold());
    // Shown counting from 1: page 2 of 3 reads "3/3", and the button for the next page is off.
    setText("PagePercent", formatText("%d/%d", m_nowPage + 1, playerBag().getTotalPage()));
    setUsable("PrePageButton", m_nowPage > 0);
    setUsable("NextPageButton", m_nowPage + 1 < playerBag().getTotalPage());
}

void StrengthUI::showEquipmentPane(bool shown) {
    setUsable("EquipButton", !shown);
    setVisible("EquipPanel", shown);
    if (!shown) return;

    for (int stagePos = 0; stagePos < Hero::kStageSlots; ++stagePos) {
        const bool taken = heroAt(stagePos) != nullptr;
        // Only the chosen hero's button is made unusable. An empty position counts as usable here
        // and has its touch switched off afterwards, so it takes no taps without passing for the
        // chosen one.
        Widget* button = setUsable(formatText("Hero%d", stagePos + 1), !taken || stagePos != m_nowEquipPage);
        if (!taken) button->setTouchable(false);
        setVisible({button, "closet"}, !taken);
        setVisible({button, "nameHero"}, taken);
        setVisible({button, "equipHero"}, taken)->setScaleX(taken ? 1 : -1);
    }

    // With no hero at the chosen position the picture stays as it is and no attributes are
    // requested.
    if (const Hero* hero = heroAt(m_nowEquipPage)) {
        const std::string& card = HeroConfigManager::getInstance()->getIconImageByID(hero->m_id);
        setImage("playerImage", formatText("res/CardImage/Card/%s", card))->setScaleX(-1);
        requestHeroAttributes();
    }
}
