// The rows, the prize box, the rob records and the take-in of the tavern brawl.

#include "base/Format.h"
#include "base/TextColour.h"
#include "data/items/PropMes.h"
#include "data/player/UserInfo.h"
#include "data/tables/DropListConfigManager.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PVPTavernConfigManager.h"
#include "engine/action/Actions.h"
#include "features/common/ui/RankingRow.h"
#include "features/home/model/avatarPosition.h"
#include "features/pvp/ui/PVPTavernActUI.h"
#include "features/social/model/OtherInfoModule.h"
#include "features/social/model/UserId.h"
#include "toolkit/VNAlertView.h"

using namespace engine::actions;

using brawl_ui::brawl;
using brawl_ui::takesPart;
using brawl_ui::tip;

namespace {

constexpr float kRowMargin = 400;
// One step left of the first icon: setDropList adds the step before placing, so the icons stand at
// x 50, 150, 250.
constexpr Vec2 kFirstDrop{-50, 75};
constexpr float kDropStep = 100;

// A drop id of zero or less means there is nothing to show, and no box opens.
void openPrizeBox(int place) {
    const int dropId = PVPTavernConfigManager::getInstance()->getDropId(static_cast<PVPTavernAward>(place));
    if (dropId <= 0) return;
    auto* box = PVPTavernShowAwardUI::create();
    box->setDropList(dropId);
    openPopup(box);
}

// What a row of either list shows of a competitor.
template <class Row>
void showCompetitor(Row& row, const BrawlUserInfo& info) {
    // Rankings count from 0, shown places from 1: ranking 0 is place 1.
    const int place = static_cast<int>(info.getRanking()) + 1;
    row.setText("name", info.getnickname());
    row.setVisible(row.setText("rank", place), !hasMedal(place));
    Widget* ground = row.find("background");
    // The size is put back after the picture changes, so the row keeps its shape whichever
    // background its place gets.
    const Size size = ground->size();
    row.setImage(ground, rankBackgroundName(place));
    ground->setSize(size);
    row.setText("zdlvalue", info.getbattleIndex());
    row.setText("creditvalue", info.getcurCredit());

    Widget* box = row.find("boxes");
    // The tag carries the place to the click handler, which reads it only when tapped. That lets
    // the constructors register the handler before any data is set. Place 2 gets tag 2 and
    // tavern_pvpbox2.png; a place without a medal gets tag 0 and its box is hidden.
    box->setTag(hasMedal(place) ? place : 0);
    if (hasMedal(place)) row.setImage(box, formatText("tavern_pvpbox%d.png", place));
    row.setShown(box, hasMedal(place));
}

}  // namespace

PVPTavernActCellUI::PVPTavernActCellUI() {
    addFixedLayout("res/Module/Tavern/Tavern_pvpCell.ExportJson");
    onClick("challengeBtn", [this] { Callbackchallenge(); });
    onClick("boxes", [](Widget* box) { openPrizeBox(box->tag()); });
}

void PVPTavernActCellUI::setCellData(const BrawlUserInfo& info, bool listedToday) {
    m_userId = info.getuid();
    showCompetitor(*this, info);
    // Players get no challenge button on their own row.
    setShown("challengeBtn", listedToday && m_userId != ownUserId());
}

// The brawl must be in its fighting state and the player must have joined; the first condition
// that fails gives its tip and ends the call. Only after the confirmation is the rival's battle
// data requested.
void PVPTavernActCellUI::Callbackchallenge() {
    if (brawl().getBState() != static_cast<int>(BrawlState::Fighting)) return tip("tavernpvp_notinfighting");
    if (!takesPart()) return tip("tavernpvp_nottakpartin");

    // Copied into the callback, so that a confirmation given later does not depend on this row
    // still being in the list.
    const std::uint64_t rival = m_userId;
    const int cost = static_cast<std::int16_t>(PVPTavernConfigManager::getInstance()->getquickCost());
    confirm(localized("tavernpvp_inlistchallengecost", cost), [rival] {
        OtherInfoModule::getInstance()->getPubBattleDataRequest(rival, OtherInfoModule::BattleType::BrawlChallenge);
    });
}

// Hides the row while it is far outside the visible part of the list. The row's parent is the
// list's inner container and the list is the parent of that, hence the two steps up. In a list 700
// high, a row shows while its y on screen is between -400 and 1100. Hidden rows remain children of
// the list, so the row count that PVPTavernActUI pages by does not change. It runs only for rows
// on which scheduleUpdate was called.
void PVPTavernActCellUI::update(float) {
    const auto* list = parent() ? dynamic_cast<ScrollView*>(parent()->parent()) : nullptr;
    if (!list) return;
    const float y = list->innerPosition().y + positionY();
    setVisible(y >= -kRowMargin && y <= list->size().height + kRowMargin);
}

PVPTavernActHistoryCellUI::PVPTavernActHistoryCellUI() {
    addFixedLayout("res/Module/Tavern/Tavern_pvpHistoryCell.ExportJson");
    setShown("boxes", false);
    onClick("boxes", [](Widget* box) { openPrizeBox(box->tag()); });
}

void PVPTavernActHistoryCellUI::setCellData(const BrawlUserInfo& info) {
    m_userId = info.getuid();
    showCompetitor(*this, info);
    setText("level", info.getLevel());
}

PVPTavernShowAwardUI::PVPTavernShowAwardUI() {
    // The cover spans the whole 640 by 1136 design area, so a tap beside the box closes it too.
    auto* cover = Layout::create({640, 1136});
    onTap(cover, [this] { closePopup(this); });
    addChild(cover);

    m_background = ImageView::create("common_bg2.png");
    m_background->setNinePatchSize({560, 260});
    m_background->setPosition({320, isTallDisplay() ? 568.f : 480.f});
    cover->addChild(m_background);

    auto* title = Label::create(localized("tavernpvp_extraaward"), 32);
    title->setPosition({0, 80});
    m_background->addChild(title);

    m_drops = ScrollView::create({500, 120}, ScrollView::Direction::Horizontal);
    m_drops->setName("drops");
    m_drops->setPosition({-250, -80});
    m_drops->setBackgroundColor({0, 0, 0, 188});
    m_background->addChild(m_drops);
}

void PVPTavernShowAwardUI::onEnterFinished() {
    Screen::onEnterFinished();
    m_background->runAction(sequence({scaleTo(0.1f, 1.04f), scaleTo(0.05f, 1)}));
}

// Call once per box, since drops are added to those already there. An unknown id leaves the box
// empty.
void PVPTavernShowAwardUI::setDropList(int dropId) {
    const auto* drops = DropListConfigManager::getInstance()->getDropListByID(dropId);
    if (!drops) return;
    Vec2 at = kFirstDrop;
    for (const auto& drop : *drops) {
        at.x += kDropStep;
        auto* name = Label::create("", 20);
        name->setMaxWidth(kDropStep - 4);
        name->setPosition({at.x, 25});
        ImageView* icon = nullptr;
        // Type 0 is an item and any other type a hero. Qualities count from 1 and colours from 0,
        // hence the subtraction in both branches.
        if (drop->getType() != 0) {
            const auto* heroes = HeroConfigManager::getInstance();
            icon = heroes->getHeroIconByID(drop->getID());
            name->setText(heroes->getNameByID(drop->getID()));
            name->setColor(TextColour::getColour(heroes->getQualityByID(drop->getID()) - 1));
        } else {
            // The item is built from a small JSON object with its id and count, and the icon is
            // taken from it.
            const RefPtr<PropMes> item =
                PropMes::create(json::object({{"id", drop->getID()}, {"overlap_count", drop->getNum()}}));
            icon = item->getIcon();
            const auto* items = EquipmentsConfigManager::getInstance();
            name->setText(items->getNameByID(drop->getID()));
            name->setColor(TextColour::getColour(items->getQualityByID(drop->getID()) - 1));
        }
        // Without an icon the name is still shown and the place stays reserved.
        if (icon) {
            icon->setPosition(at);
            m_drops->addChild(icon);
        }
        m_drops->addChild(name);
    }
}

PVPTavernActRecoardUI::PVPTavernActRecoardUI() {
    observe(Event::RobRecordsLoaded, [this] { CallbackUIRefresh(); });
    observe(Event::CloseRobRecords, [this] { CallbackClose(); });
    observe(Event::CloseRobRecordsLater, [this] { CallbackcloseOnEnter(); });

    onTap(addLayout("res/Module/Tavern/Tavern_3.ExportJson"), [this] { CallbackClose(); });
    for (const char* name : {"todayBtn", "historyBtn"}) {
        onClick(name, [this](Widget* tab) { CallbackMulClick(tab); });
    }
}

// Both are called, but each checks the current tab first, so at most one list is drawn.
void PVPTavernActRecoardUI::CallbackUIRefresh() {
    showToday();
    showYesterday();
}

void PVPTavernActRecoardUI::CallbackClose() {
    closePopup(this);
}

// Only sets a flag. The screen closes in onEnterFinished, when it is next shown.
void PVPTavernActRecoardUI::CallbackcloseOnEnter() {
    m_closeOnShow = true;
}

void PVPTavernActRecoardUI::CallbackMulClick(Widget* tab) {
    m_requestedTab = tab->tag();
    showMuls();
}

void PVPTavernActRecoardUI::onEnterFinished() {
    Screen::onEnterFinished();
    if (m_closeOnShow) {
        // Posted rather than closed directly; the constructor's observer of this event closes the
        // screen.
        post(Event::CloseRobRecords);
        return;
    }
    showMuls();
}

// Requests records only when the tab changes. m_tab starts at 0 and m_requestedTab at 1, so the
// first showing always asks for today's; coming back to the same tab sends nothing. The records
// are drawn later, when RobRecordsLoaded arrives.
void PVPTavernActRecoardUI::showMuls() {
    if (m_requestedTab != m_tab) {
        m_tab = m_requestedTab;
        if (m_tab == 1) {
            brawl().getTodayRecord();
        } else {
            brawl().getYesterdayRecord();
        }
    }
    for (const char* name : {"todayBtn", "historyBtn"}) {
        Widget* tab = find(name);
        const bool current = tab->tag() == m_tab;
        // The current tab lies in front and cannot be tapped again.
        tab->setZOrder(current ? 1 : -1);
        setUsable(tab, !current);
    }
}

void PVPTavernActRecoardUI::showToday() {
    if (m_tab == 1) showRecords(true);
}

void PVPTavernActRecoardUI::showYesterday() {
    if (m_tab == 2) showRecords(false);
}

void PVPTavernActRecoardUI::showRecords(bool today) {
    const auto& records = today ? brawl().getTodayRecordArray() : brawl().getYesterdayRecordArray();
    // Records that have not been loaded count as none, which brings up the notice below.
    const int count = records ? static_cast<int>(records->size()) : 0;

    auto* list = find<ScrollView>("ranklist");
    list->removeAllChildren();
    // At least as high as the visible area, so that a short list starts at the top. Two rows in a
    // list 700 high stand at 560 and 420; sized to their own 280 they would not reach the top.
    const float height = std::max(kRowHeight * count, list->size().height);
    list->setInnerSize({list->size().width, height});
    for (int index = 0; index < count; ++index) {
        auto* row = PVPTavernActRecoardCellUI::create();
        row->setData((*records)[index], today);
        row->setPosition({10, height - (index * kRowHeight + kRowHeight)});
        list->addChild(row);
    }
    list->scrollToTop();
    Widget* none = setVisible("norecord", count == 0);
    if (count == 0) setImage(none, today ? "tavernpvp_notodayrecord.png" : "tavernpvp_nohistoryrecord.png");
}

PVPTavernActRecoardCellUI::PVPTavernActRecoardCellUI() {
    addFixedLayout("res/Module/Tavern/Tavern_recordcell.ExportJson");
    onClick("revengeBtn", [this] {
        OtherInfoModule::getInstance()->getPubBattleDataRequest(m_userId, OtherInfoModule::BattleType::BrawlRevenge);
    });
}

void PVPTavernActRecoardCellUI::setData(const BrawlUserInfo& info, bool today) {
    m_userId = info.getuid();
    // Revenge is offered for today's robberies only.
    setShown("revengeBtn", today);
    setText("creditHead", localized("tavernpvp_dangqian"));
    setText("grabHead", localized("tavernpvp_lveduoni"));
    setText("name", info.getnickname());
    setText("lvnum", info.getLevel());
    setText("zhandouli", info.getbattleIndex());
    setText("credit", info.getcurCredit());
    setText("begrabbed", info.getgrabCredit());
}

TakeinUI::TakeinUI() {
    observe(Event::BrawlJoined, [this] { CallbackTakeInSuccess(); });
    onTap(addFixedLayout("res/Module/Tavern/Tavern_10.ExportJson"), [this] { closePopup(this); });
    find("container")->setPosition({320, isTallDisplay() ? 568.f : 480.f});
    onClick("closeBtn", [this] { closePopup(this); });
    onClick("takeinBtn", [this] { confirmTakeIn(BrawlApplyMode::Normal); });
    onClick("ShengtakeinBtn", [this] { confirmTakeIn(BrawlApplyMode::Diamonds); });
    onClick("diatakeinBtn", [this] {
        // The page changes while the container is at a hundredth of its size, so the buttons are
        // not seen to swap. Stopping the running actions first keeps a second tap from mixing two
        // animations.
        Widget* container = find("container");
        container->stopAllActions();
        container->runAction(
            sequence({scaleTo(0.1f, 0.01f), call([this] { CallbackChangeType(); }), scaleTo(0.2f, 1)}));
    });
    onTap("GuitakeinBtn", [] {});
}

// PVPTavernActUI closes on ReloadBrawl, so joining closes that screen as well as this one.
void TakeinUI::CallbackTakeInSuccess() {
    closePopup(this);
    post(Event::ReloadBrawl);
}

void TakeinUI::CallbackChangeType() {
    CallbackRefreshUI(2);
}

void TakeinUI::onEnterFinished() {
    Screen::onEnterFinished();
    CallbackRefreshUI(m_page);
}

// Page 1 offers the normal entry and the button that leads to the diamond page; any other page
// offers only the diamond entry. diatakeinBtn itself pays nothing: it turns to page 2, where
// ShengtakeinBtn asks for the confirmation.
void TakeinUI::CallbackRefreshUI(int page) {
    m_page = page;
    const bool plain = page == 1;
    setShown("takeinBtn", plain);
    setShown("diatakeinBtn", plain);
    setShown("ShengtakeinBtn", !plain);
    setShown("GuitakeinBtn", false);
    const auto* settings = PVPTavernConfigManager::getInstance();
    auto* text = find<Label>("textDescrib");
    text->setText(plain ? settings->getTakeinDescrip() : settings->getTakeinDescripSend());
}

// The callback holds only the mode, not this screen. The screen stays open after the confirmation
// and closes when BrawlJoined reports success.
void TakeinUI::confirmTakeIn(BrawlApplyMode mode) {
    const auto* settings = PVPTavernConfigManager::getInstance();
    const bool plain = mode == BrawlApplyMode::Normal;
    const int price = static_cast<std::int16_t>(plain ? settings->getNormalCost() : settings->getShengCost());
    confirm(localized(plain ? "tavernpvp_normaltakein" : "tavernpvp_shengtakein", price),
            [mode] { brawl().getTakeIn(mode); });
}
