/*
 * Shows the backpack in pages beside the equipment worn by one hero of the line-up. Cells for
 * every backpack page and for all heroes' worn slots are built once at the start and kept by
 * place; choosing a hero or a page only changes which of them can be seen and reached. The
 * contents are filled in by updateAllProp(), which runs on BagChanged, so code here posts that
 * event when the cells must be redrawn. Gold, the aura and the hero's card each follow events of
 * their own.
 */
#include "features/equipment/ui/EquipmentsBagUI.h"

#include "base/Format.h"
#include "base/TextColour.h"
#include "data/player/UserInfo.h"
#include "data/tables/HeroConfigManager.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/PieceCollectionModule.h"
#include "features/equipment/ui/HeroEquipUI.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/equipment/ui/PieceCollectionUI.h"
#include "features/equipment/ui/TierAura.h"
#include "features/heroes/model/HeroesModule.h"
#include "resources/ResourceManager.h"
#include "scene/SceneController.h"
#include "toolkit/VNLabel.h"
#include "toolkit/WidgetTools.h"

namespace {

constexpr int kColumns = 6;
constexpr float kCellPitch = 84;
constexpr Vec2 kFirstCell{109, 309};
constexpr int kBackpackZ = 990;

constexpr Vec2 kWornPanelPosition{0, 86};
constexpr int kWornPanelZ = 10;
constexpr float kWornPitch = 76;
constexpr Vec2 kFirstWornCell{280, 420};
constexpr float kOutOfReach = 10000;  // where the other heroes' cells wait, so that nothing drops into them

constexpr Vec2 kAuraPosition{325, 566};
constexpr int kLargestBadgeNumber = 99;

}  // namespace

// The observers are set before startWork(), which posts BagChanged through showCurrentHero() and
// relies on it to fill the cells.
EquipmentsBagUI::EquipmentsBagUI() {
    observe(Event::EquipmentMoved, [this] { updateLighten(); });
    observe(Event::BagChanged, [this] { updateAllProp(); });
    // A failed request runs the same update as a change, so the cells are brought back in line
    // with the bag.
    observe(Event::BagRequestFailed, [this] { updateAllProp(); });
    observe(Event::LineUpSlotChanged, [this](auto* stagePos) { updateHero(payloadInt(stagePos)); });
    observe(Event::BagCurrencyChanged, [this] { updateGold(); });
    observe(Event::BagPageUnlocked, [this] { unlockBagCall(); });
    post(Event::HideTabBar);
    startWork();
}

EquipmentsBagUI::~EquipmentsBagUI() {
    // Comes first, so that the events posted below, and any they lead to, no longer reach a screen
    // that is being taken apart.
    stopObservingAll();
    post(Event::ShowTabBar);
    ResourceManager::getInstance()->rmAllLonelyPNG();
    post(Event::ClearNewItemMarks);
}

void EquipmentsBagUI::onExit() {
    post(Event::GuideInterrupt);
}

// The order matters: the layout must exist before buttons and cells look for its widgets, and
// showCurrentHero() needs the cells, the heads, the hero panel and the aura. The guide is told
// last, when all it may point at is in place.
void EquipmentsBagUI::startWork() {
    useResource("res/Module/RoleBag/RoleBag0.plist");
    m_layout = addLayout("res/Module/RoleBag/RoleBag_1.ExportJson");
    m_heroPanel = HeroEquipUI::create();
    addChild(m_heroPanel);
    m_unlockedPages = playerBag().getTotalPage();

    bindButtons();
    addCells();
    updatePaging();
    updateGold();
    m_aura = addTierAura(*this, kAuraPosition);
    showCurrentHero();
    post(Event::GuideBagOpened);
}

void EquipmentsBagUI::bindButtons() {
    onTap("back", [this] { backBtnCallBack(); });
    onTap("sellBtn", [this] { quickSellBtnCallBack(); });
    // Starts disabled.
    onTap("sureSell", [this] { makeSureSellBtnCall(); })->setEnabled(false);
    onTap("suipianBtn", [this] { changToModule(); });
    onTap("bagLockBg", [this] { showWarningUnLock(); });
    onTap("upPageBtn", [this] { upPageBtnCallBack(); });
    onTap("nextPageBtn", [this] { nextPageBtnCallBack(); });
    onClick("trimBtn", [this] { trimBtnCall(); });
    // A tap on a head passes the hero's position in the line-up, which is also the index used for
    // the worn cells.
    m_heads.attach(find("mul"), HeroHeadStrip::ownLineUp(),
                   [this](int stagePos) { CallbackChangeShowingHero(stagePos); });
}

// All ten pages lie side by side on one panel, unlocked or not.
void EquipmentsBagUI::addCells() {
    Boxes cells;

    m_backpackPanel = Layout::create();
    m_backpackPanel->setPosition(kFirstPagePosition);
    find("bagGround")->addChild(m_backpackPanel, kBackpackZ);
    Widget* backpack = addCellGrid(m_backpackPanel);  // the boxes ticked for selling go over it
    for (int page = 0; page < kMostPages; ++page) {
        for (int cell = 0; cell < places::kCellsPerPage; ++cell) {
            // Cells fill a page row by row, and each page starts one page width further right.
            // Cell 8 of page 1 is in column 2 of row 1, so its offset is the page width plus 168
            // across and 84 down.
            const Vec2 offset{kPageWidth * page + kCellPitch * (cell % kColumns), -kCellPitch * (cell / kColumns)};
            cells.push_back(addCell(backpack, places::backpackCell(page, cell), kFirstCell + offset));
        }
    }
    showCellsOf(m_page, true);

    Layout* wornPanel = Layout::create();
    wornPanel->setPosition(kWornPanelPosition);
    wornPanel->setDrawsChildrenTogether(true);
    root()->addChild(wornPanel, kWornPanelZ);
    // Every hero's row is built at the same spot; showCurrentHero() then leaves one there and
    // moves the others away.
    for (int stagePos = 0; stagePos < Hero::kStageSlots; ++stagePos) {
        for (int slot = 0; slot < places::kWornPerHero; ++slot) {
            cells.push_back(
                addCell(wornPanel, places::worn(stagePos, slot), kFirstWornCell + Vec2{kWornPitch * slot, 0}));
        }
    }
    // Backpack and worn cells are handed over in a single list, so items can be dragged between
    // the two.
    setBoxArray(cells);
}

PropBox* EquipmentsBagUI::addCell(Widget* panel, PropPlace place, Vec2 position) {
    PropBox* cell = PropBox::create();
    cell->setImage("common_itemBackFrame.png");
    cell->setName(formatText("cell%d", place));
    // The place is the cell's tag as well as its key in m_cells, so a box can be traced to its
    // place and a place to its box.
    cell->setTag(place);
    cell->setPosition(position);
    panel->addChild(cell);
    return m_cells[place] = cell;
}

void EquipmentsBagUI::backBtnCallBack() {
    returnToHub();
    playClickSound();
}

void EquipmentsBagUI::changToModule() {
    openPopup(PieceCollectionUI::create());
}

void EquipmentsBagUI::trimBtnCall() {
    // Tidying would move items about while some are ticked for selling, so it is ignored then.
    if (m_selling) return;
    post(Event::ClearNewItemMarks);
    playerBag().sendMesTrimBag();
}

void EquipmentsBagUI::updateGold() {
    setText("goldLabel", UserInfo::getInstance()->getUserGold());
    setText("zuanshiLabel", UserInfo::getInstance()->getDiamond());
}

void EquipmentsBagUI::updateFragmentBadge() {
    Widget* button = find("suipianBtn");
    // The old badge goes first; otherwise each update would stack another on the button, and a
    // count of zero would leave the last one showing.
    button->removeAllChildren();
    const int sets = PieceCollectionModule::getInstance()->hasCompletedPiece();
    if (sets < 1) return;

    ImageView* badge = addImage(button, "common_newTipsBack.png", {60, 20});
    badge->setName("newTips");
    // Up to 99 the number itself is shown, and from 100 on two dots, which fit the badge.
    addLabel(badge, sets > kLargestBadgeNumber ? ".." : std::to_string(sets), {},
             {.fontSize = 18, .anchor = anchors::Center});
}

void EquipmentsBagUI::CallbackChangeShowingHero(int stagePos) {
    // Set first, because showCurrentHero() reads the hero from this field.
    m_hero = stagePos;
    showCurrentHero();
    m_heroPanel->setPlace(stagePos);
}

void EquipmentsBagUI::showCurrentHero() {
    for (int stagePos = 0; stagePos < Hero::kStageSlots; ++stagePos) {
        for (int slot = 0; slot < places::kWornPerHero; ++slot) {
            // Throws if a cell is missing, so addCells() must have run.
            PropBox* cell = m_cells.at(places::worn(stagePos, slot));
            cell->setVisible(stagePos == m_hero);
            // Hiding a cell is not enough to keep drops out of it, so it is moved 10000 up as
            // well; the shown hero's cells come back to the row's normal height.
            cell->setPositionY(kFirstWornCell.y + (stagePos == m_hero ? 0 : kOutOfReach));
        }
    }
    m_heads.select(m_hero);
    m_heroPanel->createHero(m_hero);
    // Has the cells filled again for the hero now shown.
    post(Event::BagChanged);
    updateLighten();
}

void EquipmentsBagUI::updateLighten() {
    showTierAura(m_aura, m_hero);
}

void EquipmentsBagUI::updateHero(int stagePos) {
    // The position comes from an event's payload, so one outside the line-up is dropped before it
    // is used.
    if (stagePos < 0 || stagePos >= Hero::kStageSlots) return;

    const auto* heroes = HeroConfigManager::getInstance();
    const Hero* hero = HeroesModule::getInstance()->getHeroByOnStagePos(stagePos);
    auto* card = m_layout->find<ImageView>("playerImage");
    Widget* name = m_layout->find("heroName");
    Widget* level = m_layout->find("LVLabel");
    if (hero && stagePos == m_hero) {
        heroes->setHeroImageForImageView(card, hero->m_id);
        card->setFlippedX(false);
    }
    if (hero) {
        VNLabel* label = VNLabel::create();
        label->setText(heroes->getNameByID(hero->m_id), TextColour::getColour(TextColour::WHITE));
        // The name is a new label inside the widget, so the previous one has to be removed or the
        // two would overlap.
        name->removeAllChildren();
        name->addChild(label);
        setText(level, hero->m_level);
    }

    for (Widget* part : {static_cast<Widget*>(card), name, level}) part->setVisible(hero != nullptr);
    // These widgets count from 1, so position 0 belongs to equip1Hero and equip1Name. They are
    // hidden when nobody stands at the position.
    for (const char* part : {"equip%dHero", "equip%dName"}) setVisible(formatText(part, stagePos + 1), hero != nullptr);
    m_heroPanel->updateHeroAttribute(m_hero);
}
