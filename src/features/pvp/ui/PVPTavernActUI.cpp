/*
 * Runs the brawl's main screen: it asks the brawl module for a page of today's ranking or for
 * yesterday's list, and draws when BrawlLoaded arrives. Until the first such event the screen is
 * invisible. Tab changes and reaching the list's edge both go through refreshData, while
 * CallbackfillData fills the texts, the buttons and the list of the current tab. ReloadBrawl
 * closes the screen. After a battle, ChallengeWon only sets flags, and the screen acts on them
 * when it is next shown.
 */
#include "features/pvp/ui/PVPTavernActUI.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PVPTavernConfigManager.h"
#include "engine/core/Values.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/avatarPosition.h"
#include "features/social/model/OtherInfoModule.h"
#include "scene/AwardPopUI.h"
#include "toolkit/VNAlertView.h"

namespace brawl_ui {

PVPTavernActModule& brawl() {
    return *PVPTavernActModule::getInstance();
}

bool takesPart() {
    return HasState(UserInfo::getInstance()->getEUserState(), 1);
}

void tip(const std::string& key) {
    // Passed through "%s", so a percent sign in the localised text is printed as it stands.
    post(Event::TextTip, formatText("%s", localized(key)));
}

}  // namespace brawl_ui

using brawl_ui::brawl;
using brawl_ui::takesPart;
using brawl_ui::tip;

namespace {

constexpr float kShown = 1;
// The list not in use is shrunk to a hundredth while its visible flag stays on; refreshData swaps
// the two scales.
constexpr float kHidden = 0.01f;
constexpr Vec2 kRowStart{5, 0};
constexpr Color4 kHistoryGround{155, 155, 155, 255};

}  // namespace

PVPTavernActUI::PVPTavernActUI() {
    auto* guides = BeginnerGuideModule::getInstance();
    guides->postFinishStepNotification(Event::GuideInterrupt);
    guides->setGuideOver(Guide::Bounty);

    observe(Event::BrawlLoaded, [this] { CallbackfillData(); });
    observe(Event::ReloadBrawl, [this] { CallbackClose(); });
    observe(Event::OpenRobRecords, [this] { CallbackRobRecordShow(); });
    observe(Event::BrawlAwardExchanged, [this] { CallbackExchangeSuccess(); });
    observe(Event::RequestBrawlState, [this] { CallbackregetSelfInfo(); });
    observe(Event::ChallengeWon, [this](engine::Object* payload) { CallbackcloseOnEnter(payload); });

    addLayout("res/Module/Tavern/Tavern_8.ExportJson");
    onClick("title/closeBtn", [this] { CallbackClose(); });
    for (const char* name : {"mulBtns/TodayCompete", "mulBtns/YesterdayHonor"}) {
        onClick(name, [this](Widget* tab) { CallbackchangeState(tab); });
    }
    onClick("bottom/takein", [] { openPopup(TakeinUI::create()); });
    onClick("bottom/rob", [] { brawl().getRobRecord(); });
    onClick("bottom/changeReward", [this] { CallbackExchange(); });

    m_today = find<ScrollView>("ScrollView_730");
    m_yesterday = find<ScrollView>("ScrollView_730_0");
    for (ScrollView* list : {m_today, m_yesterday}) {
        list->setScale(kHidden);
        list->setVisible(true);
        list->setBounces(true);
    }
    // The next page is requested only when all pages so far are full. With 17 rows on page 2 the
    // list has ended, as 20 were expected. The check also holds back repeats: once m_page is 2 and
    // its rows are still on the way, 10 rows do not match 20.
    m_today->onReachEdge([this](ScrollView::Edge edge) {
        if (edge != ScrollView::Edge::Top || std::ssize(m_today->widgets()) != m_page * kPageSize) return;
        ++m_page;
        refreshData();
    });
    // CallbackfillData makes the screen visible again.
    setVisible(false);
}

PVPTavernActUI::~PVPTavernActUI() {
    // The rob records open on top of this screen, so they are told to close with it.
    post(Event::CloseRobRecords);
}

void PVPTavernActUI::onEnterFinished() {
    Screen::onEnterFinished();
    // Without a finished battle, the data is asked for again at each showing. After one, the
    // screen shows the summary if wanted and then closes through its own ReloadBrawl observer.
    if (!m_battleEnded) {
        switchMulBtn();
        refreshData();
        return;
    }
    if (m_showSummary) {
        const auto* challenge = OtherInfoModule::getInstance();
        // Both properties are kept in hundredths: 1250 is shown from 12.5.
        VNAlertView::create(localized("tavernpvp_winget", challenge->getBrawlDiffProp() / 100.0,
                                      challenge->getBrawlProp() / 100.0, challenge->getIncBrawlCredit()),
                            VNAlertButtonType::Ok, false, true);
    }
    post(Event::ReloadBrawl);
}

void PVPTavernActUI::CallbackClose() {
    closePopup(this);
}

void PVPTavernActUI::CallbackRobRecordShow() {
    openPopup(PVPTavernActRecoardUI::create());
}

void PVPTavernActUI::CallbackExchangeSuccess() {
    auto* award = AwardPopUI::create();
    award->showUserChangeInfo();
    openPopup(award);
}

void PVPTavernActUI::CallbackregetSelfInfo() {
    // Asks for an empty range, 0 to 0, where refreshData asks for a page of places.
    brawl().getTodayCompete(0, 0);
}

// A brawl battle has ended: on its return the screen closes, showing the summary when asked to.
void PVPTavernActUI::CallbackcloseOnEnter(engine::Object* showSummary) {
    m_battleEnded = true;
    m_showSummary = engine::unbox<bool>(showSummary, true);
}

void PVPTavernActUI::CallbackchangeState(Widget* tab) {
    // The tags in the layout must match the Tab values, 1 and 3.
    m_tab = tab->tag();
    switchMulBtn();
    refreshData();
}

void PVPTavernActUI::switchMulBtn() {
    for (const char* name : {"mulBtns/TodayCompete", "mulBtns/YesterdayHonor"}) {
        Widget* tab = find(name);
        setUsable(tab, tab->tag() != m_tab);
    }
}

void PVPTavernActUI::refreshData() {
    const bool today = m_tab == Today;
    m_today->setScale(today ? kShown : kHidden);
    m_yesterday->setScale(today ? kHidden : kShown);
    if (today) {
        // The end is exclusive: page 2 asks for 10 to 20, and fillToday then places 10 to 19.
        brawl().getTodayCompete((m_page - 1) * kPageSize, m_page * kPageSize);
    } else {
        brawl().getYesterdayCompete();
    }
}

void PVPTavernActUI::CallbackfillData() {
    setVisible(true);
    setText("title/anounceText", brawl().getTitle());
    // The ranking counts from 0. The saturating addition keeps the largest value from overflowing.
    setText("bottom/Ranking",
            takesPart() ? std::to_string(saturatingAdd(brawl().getRanking(), 1)) : localized("ActivitieCharge_noRank"));
    setText("bottom/count", brawl().getCurCredit());
    showBottomButtons(brawl().getBState());
    if (m_tab == Today) fillToday();
    if (m_tab == Yesterday) fillYesterday();
}

// A state without a case leaves the buttons as they are. Once the brawl has ended, the reward
// button goes away when the award has been received.
void PVPTavernActUI::showBottomButtons(int state) {
    switch (static_cast<BrawlState>(state)) {
        case BrawlState::Ended:
            setShown("bottom/takein", false);
            setShown("bottom/rob", true);
            setShown("bottom/changeReward", !brawl().getAwardRecved());
            return;
        case BrawlState::TakeIn:
            setShown("bottom/takein", !takesPart());
            setShown("bottom/rob", true);
            setShown("bottom/changeReward", false);
            return;
        case BrawlState::Fighting:
            setShown("bottom/takein", false);
            setShown("bottom/rob", true);
            setShown("bottom/changeReward", true);
            return;
        default: return;
    }
}

// Adds the rows of the current page and leaves earlier ones in place. When there are already as
// many rows as known competitors it does nothing, so a repeated BrawlLoaded does not double them.
void PVPTavernActUI::fillToday() {
    const auto& competitors = brawl().getTodayCompeteDic();
    if (!competitors || m_today->widgets().size() >= competitors->size()) return;

    for (int place = (m_page - 1) * kPageSize; place < m_page * kPageSize; ++place) {
        const auto found = competitors->find(place);
        // A place missing from the map leaves a gap; later rows keep the position of their own
        // place.
        if (found == competitors->end()) continue;
        auto* row = PVPTavernActCellUI::create();
        row->setCellData(found->second, true);
        // Starts the row's update, which hides it while it is far out of view.
        row->scheduleUpdate();
        row->setPosition(kRowStart + Vec2{0, place * kRowHeight});
        m_today->addChild(row);
        const float top = place * kRowHeight + kRowHeight;
        // The inner area only grows: place 9 stands at 1080 and needs a height of 1200.
        if (top > m_today->innerSize().height) m_today->setInnerSize({m_today->innerSize().width, top});
    }
}

void PVPTavernActUI::fillYesterday() {
    const auto& competitors = brawl().getYesterdCompeteDic();
    // This list is rebuilt whole each time. Clearing comes before the null check, so old rows go
    // even when no data is there.
    m_yesterday->removeAllChildren();
    m_yesterday->setBackgroundColor(kHistoryGround);
    if (!competitors) return;
    for (int place = 0; place < std::ssize(*competitors); ++place) {
        const auto found = competitors->find(place);
        if (found == competitors->end()) continue;
        auto* row = PVPTavernActHistoryCellUI::create();
        row->setCellData(found->second);
        row->setPosition(kRowStart + Vec2{0, place * kRowHeight});
        m_yesterday->addChild(row);
        const float top = place * kRowHeight + kRowHeight;
        if (top > m_yesterday->innerSize().height) m_yesterday->setInnerSize({m_yesterday->innerSize().width, top});
    }
}

// An award can be requested only after the end and only by a player who joined;
// BrawlAwardExchanged then opens the award popup. During the fighting the button merely explains
// why there is no award yet.
void PVPTavernActUI::CallbackExchange() {
    switch (static_cast<BrawlState>(brawl().getBState())) {
        case BrawlState::Ended:
            if (takesPart()) {
                brawl().getExchangePubBrawlAward();
            } else {
                tip("tavernpvp_nottakpartinnoaward");
            }
            return;
        case BrawlState::Fighting:
            tip(takesPart() ? "tavernpvp_noendnoaward" : "tavernpvp_nottakpartinnoaward");
            return;
        default: return;
    }
}
