/*
 * Lets the player try on parts without changing the worn outfit until it is saved. m_triedOn holds
 * what the figure wears and m_purchaseList those of its parts that are not owned; the save button
 * works only while that list is empty. A tap on a part updates both and redraws the figure. Saving
 * goes through AvatarModule, and the AvatarSaved and AvatarBought events bring the results back.
 * In the constructor, the layout, the figure and the count label must exist before reloadAvatar
 * writes to them.
 */
#include "features/home/ui/AvatarSaleUI.h"

#include "base/SoundController.h"
#include "base/TextColour.h"
#include "data/player/UserInfo.h"
#include "data/tables/AvatarConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "features/common/ui/Avatar.h"
#include "features/home/model/AvatarModule.h"
#include "features/home/ui/AvatarBuyPanel.h"
#include "scene/SceneController.h"

namespace {

// Indexed by AvatarKind, so the order of the names must follow the enum.
constexpr const char* kTabs[kAvatarKindCount] = {"headBtn", "clothesbtn", "pantsbtn", "shoesBtn"};
constexpr const char* kTradeSound = "sound_BuyOrSaleItem";

// A page is two rows of four cells.
constexpr int kCellSize = 150;
constexpr int kColumns = 4;
constexpr int kCellsPerPage = 8;
constexpr Vec2 kSelectionOffset{4, 3};
// Parks the selection frame while the open tab shows no selected part.
constexpr Vec2 kOutOfSight{0, 10000};

AvatarModule* wardrobe() {
    return AvatarModule::getInstance();
}

// Fills a page's upper row, then its lower one, then moves right to the next page. Index 13 is on
// page 1: column 4 + 1 = 5 and row 5 / 4 = 1, so the centre is x 825, y 130.
Vec2 cellCenter(int index) {
    const int column = index / kCellsPerPage * kColumns + index % kColumns;
    return {column * kCellSize + kCellSize / 2, 280 - index % kCellsPerPage / kColumns * kCellSize};
}

void addCaption(Widget* cell, const std::string& text, TextColour::COLOR_NAME colour, Vec2 anchor) {
    auto* caption = Label::create(text, 18);
    caption->setColor(TextColour::getColour(colour));
    caption->setAnchor(anchor);
    caption->setPosition({0, -45});
    cell->addChild(caption);
}

}  // namespace

AvatarSaleUI* AvatarSaleUI::create() {
    return engine::make<AvatarSaleUI>();
}

AvatarSaleUI::AvatarSaleUI()
    : m_sex(wardrobe()->getSex()), m_tab(wardrobe()->getSaleIndex()), m_triedOn(wardrobe()->getEquipAvatar()) {
    SoundController::getInstance()->preloadEffect(kTradeSound);
    post(Event::HideTabBar);
    observe(Event::AvatarSaved, [this] { saveFinishCall(); });
    observe(Event::AvatarBought, [this] { buyFinishCall(); });

    addLayout("res/Module/AvatarModule/AvatarShow.ExportJson");
    bindControls();
    showTab();
    addFigure();

    m_countLabel = Label::create("0", 18);
    m_countLabel->setColor(TextColour::getColour(TextColour::WHITE));
    m_countLabel->setPosition({-1, 2});
    find("redBg")->addChild(m_countLabel);

    reloadAvatar();
    reloadGoldAndDiamond();
    sayBySex("avatar_default1", "avatar_default0");
}

// Pairs with the constructor's preload and its hiding of the tab bar. The other events go out on
// every exit, whether or not an outfit was saved.
AvatarSaleUI::~AvatarSaleUI() {
    SoundController::getInstance()->unloadEffect(kTradeSound);
    post(Event::ShowTabBar);
    post(Event::HeaderValuesChanged);
    post(Event::LineUpChanged);
    post(Event::RebuildOwnFigure);
}

void AvatarSaleUI::bindControls() {
    onTap("goBackBtn", [this] { goBackBtnCall(); });
    onTap("buySureBtn", [this] { saveCall(); });
    find<Button>("buySureBtn")->setPictures("AvatarShow_saveN.png", "AvatarShow_saveS.png");
    onClick("backBtn", [this] { backBtnCall(); });
    for (const AvatarKind tab : kAvatarKinds) onClick(kTabs[tab], [this, tab] { changePropsBtnCall(tab); });
}

void AvatarSaleUI::addFigure() {
    m_figure = Avatar::create({m_sex, m_triedOn});
    m_figure->stopWalk();
    m_figure->setAvatarScale(1.5f);
    m_figure->setScaleX(-1);
    m_figure->setPosition({160, extraDisplayHeight() / 2 + 600});
    addChild(m_figure);
}

void AvatarSaleUI::showTab() {
    // The open tab's own button is disabled, which also keeps it from being tapped again.
    for (const AvatarKind tab : kAvatarKinds) setUsable(kTabs[tab], tab != m_tab);
    changePropsPave(avatarPartsOf(m_sex, m_tab), m_triedOn[m_tab]);
}

void AvatarSaleUI::changePropsPave(const std::vector<const AvatarBaseProp*>& parts, int selectedId) {
    auto* grid = find<ScrollView>("ScrollView");
    grid->removeAllChildren();

    const int count = static_cast<int>(parts.size());
    // A started page needs at most four columns. Ten parts take 4 + 2 = 6, thirteen take 4 + 4 =
    // 8, and none take 0.
    const int columns = count / kCellsPerPage * kColumns + std::min(count % kCellsPerPage, kColumns);
    grid->setInnerSize({columns * kCellSize, 370});

    // Clearing the grid took the old frame out with the cells, so each fill makes a new one.
    m_selection = ImageView::create("AvatarShow_partS.png");
    m_selection->setPosition(kOutOfSight);
    grid->addChild(m_selection, 1);
    for (int i = 0; i < count; ++i) {
        Widget* cell = makeCell(*parts[i]);
        cell->setPosition(cellCenter(i));
        grid->addChild(cell);
        if (parts[i]->ID == selectedId) m_selection->setPosition(cellCenter(i) + kSelectionOffset);
    }
}

Widget* AvatarSaleUI::makeCell(const AvatarBaseProp& part) {
    auto* cell = Button::create("AvatarShow_partN.png");
    // The tag carries the part's id to propSelectCall.
    cell->setTag(part.ID);
    onTap(cell, [this](Widget* tapped) { propSelectCall(tapped); });
    cell->addChild(ImageView::create(part.iconImage));

    if (wardrobe()->getAllHaveAvatar().contains(part.ID)) {
        addCaption(cell, localized("avatar_have"), TextColour::GREEN, anchors::Center);
        return cell;
    }
    const std::string locked = localized("avatar_nohave", part.unLockLevel);
    // The colour tells the currency, white for gold and blue for diamonds. A part with neither
    // price gets no caption.
    if (part.buyCostGold != 0) addCaption(cell, locked, TextColour::WHITE, anchors::Left);
    if (part.buyCostDiamond != 0) addCaption(cell, locked, TextColour::BLUE, anchors::Center);
    return cell;
}

void AvatarSaleUI::reloadAvatar() {
    setText(m_countLabel, m_purchaseList.size());
    m_figure->changeParts(m_triedOn);
    setUsable("buySureBtn", m_purchaseList.empty());
    m_countLabel->setVisible(!m_purchaseList.empty());
}

void AvatarSaleUI::reloadGoldAndDiamond() {
    setText("goldnumLabel", UserInfo::getInstance()->getUserGold());
    setText("diamondnumLabel", UserInfo::getInstance()->getDiamond());
}

void AvatarSaleUI::sayBySex(const char* boyKey, const char* girlKey) {
    setText("infoTextArea", localized(m_sex != 0 ? boyKey : girlKey));
}

// The wardrobe is told as well, since the constructor asks it which tab to open first.
void AvatarSaleUI::changePropsBtnCall(AvatarKind tab) {
    m_tab = tab;
    wardrobe()->changeSaleIndex(tab);
    showTab();
}

void AvatarSaleUI::propSelectCall(Widget* cell) {
    playSound("sound_open");
    const int id = cell->tag();
    m_selection->setPosition(cell->position() + kSelectionOffset);
    m_triedOn[m_tab] = id;
    // The list is keyed by tab, so another unowned part on the same tab replaces the earlier one,
    // and an owned part removes the entry. At most one part per tab is ever waiting to be bought.
    if (wardrobe()->getAllHaveAvatar().contains(id)) {
        m_purchaseList.erase(m_tab);
    } else {
        m_purchaseList[m_tab] = id;
    }
    if (const auto* part = AvatarConfigManager::getInstance()->getAvatarByID(id))
        setText("infoTextArea", part->description);
    reloadAvatar();
}

void AvatarSaleUI::backBtnCall() {
    // Both the list and the outfit are reset before redrawing: showTab puts the frame on the worn
    // part, and reloadAvatar takes the button's state from the list.
    m_purchaseList.clear();
    m_triedOn = wardrobe()->getEquipAvatar();
    showTab();
    reloadAvatar();
}

void AvatarSaleUI::goBackBtnCall() {
    playClickSound();
    returnToHub();
}

void AvatarSaleUI::saveCall() {
    wardrobe()->sendMesSaveAvatar(m_triedOn);
}

void AvatarSaleUI::saveFinishCall() {
    // The wardrobe takes the outfit before the screen leaves, so it is in place when the
    // destructor posts RebuildOwnFigure.
    wardrobe()->setEquipAvatar(m_triedOn);
    goBackBtnCall();
}

void AvatarSaleUI::sureBuyBtnCall() {
    std::vector<int> ids;
    // The map is ordered by AvatarKind, so the panel lists the parts in that order, not in the
    // order they were tried on.
    for (const auto& [tab, id] : m_purchaseList) ids.push_back(id);
    m_purchasePanel = AvatarBuyPanel::create(ids);
    openPopup(m_purchasePanel);
    playSound("sound_open");
}

void AvatarSaleUI::buyFinishCall() {
    reloadGoldAndDiamond();
    m_purchaseList.clear();
    reloadAvatar();
    // The pointer is weak, so a panel that is already gone is skipped.
    if (m_purchasePanel) closePopup(m_purchasePanel);

    auto* grid = find<ScrollView>("ScrollView");
    // showTab empties the grid and sizes it anew to refresh the captions, so the scroll position
    // is kept here and put back afterwards.
    const Vec2 scrolled = grid->innerPosition();
    showTab();
    grid->setInnerPosition(scrolled);

    sayBySex("avatar_buy1", "avatar_buy0");
    playSound(kTradeSound);
}
