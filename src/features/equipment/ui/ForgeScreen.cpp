/*
 * Builds and drives a bench screen from a Plan supplied by the derived class. The icons for one
 * backpack page and one hero's worn slots are made once, and showItems() refills them from the
 * model for the current m_page and m_hero. Turning a page posts the plan's refresh event and
 * choosing a hero calls onHeroChanged(); neither refills the icons itself, so the derived class
 * has to see that showItems() runs.
 */
#include "features/equipment/ui/ForgeScreen.h"

#include <algorithm>

#include "base/Format.h"
#include "data/player/UserInfo.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/equipment/ui/TierAura.h"
#include "resources/ResourceManager.h"
#include "scene/SceneController.h"
#include "toolkit/WidgetTools.h"

namespace {

constexpr int kColumns = 6;
constexpr float kCellPitch = 80;
constexpr Vec2 kFirstCell{-196, 120};
constexpr float kWornPitch = 76;

}  // namespace

ForgeScreen::ForgeScreen(const Plan& plan) : m_refresh(plan.refresh) {
    // The layout comes first, since the cells, buttons and tabs below are all attached to widgets
    // found in it.
    addLayout(plan.layout);
    addCells(plan);
    m_aura = addTierAura(*this, plan.auraPosition);

    onTap("Title/CloseBtn", [this] { CallbackClose(); });
    onTap("packagePanel/PreBtn", [this] { CallbackMovePrev(); });
    onTap("packagePanel/NextBtn", [this] { CallbackMoveNext(); });
    m_heads.attach(find("packagePanel/mul"), HeroHeadStrip::ownLineUp(),
                   [this](int stagePos) { CallbackChangeShowingHero(stagePos); });

    std::ranges::transform(plan.tabs, m_tabs.begin(), [this](const char* name) {
        Widget* tab = onTap({find("TabsBtn"), name}, [this] { CallbackChangeFunc(); });
        // Pressing shows the tab's hover look at once, and a cancelled press takes it back. After
        // a completed tap, showTabs() settles the look of both.
        tab->onPress([this, tab] { CallbackPushDownFunc(tab); });
        tab->onCancel([this, tab] { showButtonText(tab, false); });
        return tab;
    });
}

ForgeScreen::~ForgeScreen() {
    // Observers go first, so that the events posted below don't call back into a screen being
    // destroyed.
    stopObservingAll();
    post(Event::ShowTabBar);
    post(Event::ClearNewItemMarks);
    ResourceManager::getInstance()->rmAllLonelyPNG();
}

void ForgeScreen::addCells(const Plan& plan) {
    // Appends to m_icons, so the order of the two loops matters: showItems() expects the page's
    // cells first and the worn slots after them.
    const auto addCell = [&](Widget* grid, int number, Vec2 position) {
        ImageView* frame = addImage(grid, "common_itemBackFrame.png", position);
        frame->setName(std::to_string(number));
        frame->addChild(m_icons.emplace_back(plan.makeIcon()));
    };

    Widget* backpack = addCellGrid(find("packagePanel/background"));
    for (int cell = 0; cell < places::kCellsPerPage; ++cell) {
        // Rows run downwards. Cell 7 is column 1, row 1, and lands at (-196 + 80, 120 - 80) =
        // (-116, 40).
        addCell(backpack, cell + 1, kFirstCell + Vec2{cell % kColumns, -(cell / kColumns)} * kCellPitch);
    }
    Widget* worn = addCellGrid(find("packagePanel/equipBg"));
    for (int slot = 0; slot < places::kWornPerHero; ++slot) {
        addCell(worn, slot + 1, plan.firstWornCell + Vec2{kWornPitch * slot, 0});
    }
}

void ForgeScreen::CallbackClose() {
    returnToHub();
}

void ForgeScreen::showTabs(int openTab) {
    for (Widget* tab : m_tabs) {
        // An openTab other than 0 or 1 throws here, as at() checks the range.
        const bool open = tab == m_tabs.at(openTab);
        tab->setTouchable(!open);
        showButtonText(tab, open);
    }
}

void ForgeScreen::showButtonText(Widget* tab, bool hover) {
    setVisible({tab, "hover"}, hover);
    setVisible({tab, "normal"}, !hover);
}

void ForgeScreen::showBalances() {
    setText("packagePanel/DiamondValue", UserInfo::getInstance()->getDiamond());
    setText("packagePanel/CoinValue", UserInfo::getInstance()->getUserGold());
    setText("packagePanel/PageNum", formatText("%d/%d", m_page + 1, playerBag().getTotalPage()));
}

void ForgeScreen::showItems() {
    m_heads.select(m_hero);
    setImage("packagePanel/equipBg", formatText("common_equipbg%d.png", m_hero));

    for (int index = 0; index < std::ssize(m_icons); ++index) {
        // Negative for the icons of the page. The first icon after them gets slot 0, the next slot
        // 1, and so on through the worn pieces.
        const int slot = index - places::kCellsPerPage;
        BenchIcon* icon = m_icons[index];
        // The item is null for an empty cell, and the icon is still initialised with it so that it
        // doesn't keep the item of the page or hero shown before.
        icon->initWithProp(itemAt(slot < 0 ? places::backpackCell(m_page, index) : places::worn(m_hero, slot)));
        icon->setDragEnabled(true);
        setShown(icon, true);
    }
    setPropArray(m_icons);

    showTierAura(m_aura, m_hero);
    setUsable("packagePanel/PreBtn", m_page > 0);
    setUsable("packagePanel/NextBtn", m_page + 1 < playerBag().getTotalPage());
}

// The step isn't checked here. The range of m_page rests on showItems(), which makes each button
// unusable at its end of the backpack.
void ForgeScreen::turnPage(int step) {
    m_page += step;
    post(m_refresh);
}

void ForgeScreen::CallbackChangeShowingHero(int stagePos) {
    m_hero = stagePos;
    onHeroChanged();
}

PropMes* ForgeScreen::itemAt(Place place) {
    return place ? playerBag().getPropByPos(*place) : nullptr;
}

void ForgeScreen::postPlace(Event event, Place place) {
    place ? post(event, *place) : post(event);
}
