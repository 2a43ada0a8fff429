/*
 * Shows either a scrolling list of rewards or the online reward with its countdown, depending on
 * the kind. Each start method registers its observers, then asks the activities model for data.
 * The frame opens only when that data has arrived and the contents are laid out; a failed load
 * closes the pop-up. List kinds rebuild their rows on each load and redraw a single row after a
 * claim. The online kind refreshes one panel from the model's current phase.
 */
#include "features/shop/ui/ActivitieRewardUI.h"

#include <algorithm>

#include "base/TextColour.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/shop/model/ActivitieRewardModule.h"
#include "features/shop/ui/AwardIcon.h"
#include "toolkit/VNScrollView.h"
#include "toolkit/VNTimerLabel.h"

namespace {

constexpr float kRowHeight = ActivitieRewardCell::kSize.height;
constexpr float kCountdownX = -130;

}  // namespace

ActivitieRewardUI* ActivitieRewardUI::create(ActivitieRewardType kind) {
    return engine::make<ActivitieRewardUI>(kind);
}

ActivitieRewardUI::ActivitieRewardUI(ActivitieRewardType kind)
    : ActivityPopup("res/Module/ActivitieReward/ActivitieReward.ExportJson"),
      m_kind(kind),
      m_listFrame(find("mainBackFrame")),
      m_onlineFrame(find("mainBackFrame_OnlineTime")) {
    closeOn({Event::ClosePopups});
    // Must come before the start methods, which use m_list.
    replaceScrollView();
    onTap({m_onlineFrame, "closeBtn"}, [this] { close(); });
    onTap({m_onlineFrame, "recieveBtn"}, [] { activities().receiveOnlineAward(); });
    // Disabled marks a frame as not yet opened; show() relies on it.
    for (Widget* frame : {m_listFrame, m_onlineFrame}) setVisible(frame, true)->setEnabled(false);

    switch (kind) {
        case ActivitieRewardType::Level: startLevels(); break;
        case ActivitieRewardType::SignIn: startSignIn(); break;
        case ActivitieRewardType::Online: startOnline(); break;
        case ActivitieRewardType::Login: startLogin(); break;
    }
}

// Puts a VNScrollView in the layout's placeholder, with the same size, position, parent and depth.
// The placeholder is removed last because all of these are read from it.
void ActivitieRewardUI::replaceScrollView() {
    Widget* placeholder = find("listScrollView");
    m_list = VNScrollView::create(placeholder->size());
    m_list->setName("rewardList");
    m_list->setPosition(placeholder->position());
    placeholder->parent()->addChild(m_list, placeholder->zOrder());
    placeholder->removeFromParent();
}

void ActivitieRewardUI::startLevels() {
    setImage("titleImage", "ActivitieReward_titleLevel.png");
    // Observing comes before the request, so that neither its success nor its failure can be
    // missed.
    followList(activities().m_levelAwards, Event::LevelAwardsLoaded, Event::LevelAwardsFailed,
               Event::LevelAwardClaimed);
    closeOn({Event::CloseRewardPopups});
    activities().getLevelRewardList();
    guides().postFinishStepNotification(Event::GuideNextStep);
}

void ActivitieRewardUI::startSignIn() {
    setImage("titleImage", "ActivitieReward_levelSignIn.png");
    followList(activities().m_signInAwards, Event::SignInAwardsLoaded, Event::SignInAwardsFailed,
               Event::SignInAwardClaimed);
    activities().getSignInRewardList();
}

void ActivitieRewardUI::startLogin() {
    setImage("titleImage", "ActivitieReward_titleLogin.png");
    followList(activities().m_loginAwards, Event::LoginAwardsLoaded, Event::LoginAwardsFailed,
               Event::LoginAwardClaimed);
    activities().getLoginRewardList();

    m_list->setSize({450, 420});
    Widget* back = find("listBackImage");
    back->setSize({460, 422});
    back->setPosition({0, -26});
    setVisible("loginTips", true);
}

// The list is captured by reference and read anew on each load, so it must outlive this pop-up;
// the callers pass members of the activities model.
void ActivitieRewardUI::followList(const AwardStates& entries, Event loaded, Event failed, Event claimed) {
    observe(loaded, [this, &entries] { reloadListRewardPanel(entries); });
    observe(claimed, [] {
        // The row is held weakly, as a reload may have destroyed it since the claim was sent.
        if (receivingAwardCell) receivingAwardCell->redraw();
    });
    closeOn({failed});
    // Starts the calls to update(), which hides rows outside the view.
    scheduleUpdate();
}

void ActivitieRewardUI::reloadListRewardPanel(const AwardStates& entries) {
    // These are plain pointers to the list's children, so they are dropped before the children are
    // removed.
    m_cells.clear();
    m_list->removeAllChildren();
    m_list->setInnerSize({m_list->size().width, kRowHeight * static_cast<float>(entries.size())});

    // Positions count from the bottom, so rows are placed downwards from the full height. Five
    // rows of 180 make 900: the first sits at 720 and the last at 0.
    float y = m_list->innerSize().height;
    for (const auto& entry : entries) {
        auto* cell = ActivitieRewardCell::create(m_kind);
        cell->setName("award" + std::to_string(entry->m_awardId));
        cell->setReward(entry);
        cell->setPosition({0, y -= kRowHeight});
        m_list->addChild(m_cells.emplace_back(cell));
    }
    scrollToTarget(entries);
    show();
}

void ActivitieRewardUI::scrollToTarget(const AwardStates& entries) {
    m_list->scrollToTop();
    // While this guide runs, the list stays at its top and cannot be moved.
    if (guides().isRunning(Guide::LineUp)) return m_list->setScrollalbe(false);

    const auto target = std::ranges::find_if(entries, [](const auto& entry) { return entry->isClaimable(); });
    if (target == entries.end()) return;
    const auto rowsFromTarget = static_cast<float>(entries.end() - target);
    // Brings the first claimable row to the top of the view. With five rows, the third claimable
    // and a view 420 high, three rows take 540, so the offset is -120. Near the end of the list
    // the result would be positive; the cap at 0 stops at the last row instead.
    m_list->setInnerPosition({0, std::min(0.f, m_list->size().height - rowsFromTarget * kRowHeight)});
}

// Hides rows that lie wholly outside the view. At an offset of -120 in a view 420 high, the row at
// 720 has its bottom at 600 and is hidden, while the row at 0 reaches up to 60 and stays visible.
void ActivitieRewardUI::update(float) {
    for (ActivitieRewardCell* cell : m_cells) {
        const float bottom = m_list->innerPosition().y + cell->position().y;
        cell->setVisible(bottom + kRowHeight >= 0 && bottom <= m_list->size().height);
    }
}

void ActivitieRewardUI::startOnline() {
    const Widget* tag = find("timerTag");
    m_countdown = addAt(tag->parent(), VNTimerLabel::create(0, VNTimerLabelStyle_full, false),
                        {kCountdownX, tag->position().y}, {0, 0.5f});
    m_countdown->setName("countdownLabel");
    m_countdown->setFontSize(24);
    m_countdown->setColor(TextColour::getColour(TextColour::GREEN));
    // When the countdown ends, the panel asks the model for the phase again instead of assuming
    // that the reward is ready.
    m_countdown->addTimerDoneEvent([this] { reloadOnlineTimerPanel(); });

    observe(Event::OnlineAwardStatusLoaded, [this] { reloadOnlineTimerPanel(); });
    closeOn({Event::OnlineAwardStatusFailed, Event::OnlineAwardClaimed});
    activities().getOnlineAwardStatus();
}

// Derives the whole panel from the phase, so it can run again at any time. While waiting, the
// button is visible but unusable; once claimable it is usable, and after the last reward it is
// gone.
void ActivitieRewardUI::reloadOnlineTimerPanel() {
    using enum OnlineAwardPhase;
    const OnlineAwardPhase phase = activities().onlineAwardPhase();

    setVisible(m_countdown, phase == Waiting);
    setVisible("timerTag", phase == Waiting);
    setVisible("availableLabel", phase == Claimable);
    setVisible("allReceivedLabel", phase == AllReceived);
    setVisible(setUsable({m_onlineFrame, "recieveBtn"}, phase == Claimable), phase == Waiting || phase == Claimable);
    if (phase == Waiting) {
        // The remaining time is read anew on each reload, so the countdown follows the model.
        m_countdown->setTime(static_cast<std::uint32_t>(activities().getNowRemainTime()));
        m_countdown->start();
    }
    layoutRewards(m_onlineFrame->find("rewardsBlock"),
                  ActivitieRewardConfigManager::getInstance()->getConfig(m_kind, activities().m_nextAwardSeq));
    show();
}

// Runs after each reload, but the opening animation plays only once, because an enabled frame
// counts as open.
void ActivitieRewardUI::show() {
    Widget* frame = m_kind == ActivitieRewardType::Online ? m_onlineFrame : m_listFrame;
    if (frame->isEnabled()) return;

    frame->setEnabled(true);
    springOpen(frame);
}
