// The home page's reward row, which slides out of the awards box, and its charge offers.

#include "features/home/ui/HomePageUI.h"

#include <algorithm>

#include "base/TextColour.h"
#include "base/VNAnalyze.h"
#include "data/player/TipsModule.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PlayerTables.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/home/model/ActivityScripts.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/shop/model/ActivitieRewardModule.h"
#include "features/shop/ui/ActivitieRewardUI.h"
#include "features/shop/ui/ChargeGift98UI.h"
#include "features/shop/ui/FirstChargeUI.h"
#include "features/shop/ui/MonthCardAwardUI.h"
#include "features/shop/ui/ShopChargeUI.h"
#include "features/shop/ui/TiliAwardUI.h"
#include "toolkit/VNTimerLabel.h"

using namespace engine::actions;

namespace {

// The fixed buttons, which hideAwardAniOver hides by this list. A new one also needs a handler in
// bindRewardButtons and a place in layOutRewardButtons. The activity buttons are kept apart
// because their number varies.
constexpr std::array kRewardButtons{"gift98",   "tili",      "yueka",      "chongzhi",
                                    "kaifuBtn", "dengjiBtn", "qiandaoBtn", "zaixianBtn"};

constexpr float kButtonPitch = 80;
// Button n, counted from 0, stands at x = 44 + 80n.
constexpr Vec2 kFirstButton{44, 70};
constexpr int kButtonsInView = 6;
constexpr float kBackingMargin = 50;
constexpr float kViewInset = 46;
// How much of the backing stays in view when the row is closed, which is why the open row slides
// to this less its width.
constexpr float kClosedWidth = 108;

constexpr int kTripleChargeOffered = 1;

// The timer is shown in both phases: counting while the award is awaited, and with its finished
// text when it can be claimed.
bool isOnlineAwardComing() {
    const OnlineAwardPhase phase = activities().onlineAwardPhase();
    return phase == OnlineAwardPhase::Waiting || phase == OnlineAwardPhase::Claimable;
}

// A later answer may have shortened the list that the buttons were made from.
LuaActivity* activityOf(const Widget* button) {
    // The tag is a place in the list. If buttons were made for four activities and two remain,
    // tags 2 and 3 give null, so every caller has to check.
    const LuaActivities& all = activities().m_luaActivities;
    return button->tag() < std::ssize(all) ? all[button->tag()].get() : nullptr;
}

void slide(Widget* strip, float x, std::function<void()> done) {
    constexpr float kSlideTime = 0.2f;
    // Stopping the running slide also drops its callback. A row reopened while it closes is
    // therefore not hidden by the old hideAwardAniOver.
    strip->stopAllActions();
    strip->runAction(
        sequence({spawn({easeInOut(moveTo(kSlideTime, {x, 0}), 1.5f), fadeIn(kSlideTime)}), call(std::move(done))}));
}

void showArrow(Widget* arrow, bool visible, bool blinking) {
    arrow->setVisible(visible);
    arrow->stopAllActions();
    // A blink stopped halfway would leave the arrow half transparent.
    arrow->setOpacity(255);
    if (blinking) arrow->runAction(repeatForever(sequence({fadeIn(1), fadeOut(1)})));
}

void removeDot(Widget* button) {
    if (Node* dot = button->childByName("tip")) dot->removeFromParent();
}

}  // namespace

// The order matters. The timer's set-up ends in checkAwardTips, which goes over the fixed and the
// activity buttons, so those have to exist first. The closed state comes last and hides them all.
void HomePageUI::setUpRewardRow() {
    for (const Event event : {Event::OnlineAwardStatusLoaded, Event::OnlineAwardClaimed}) {
        observe(event, [this] { refreshOnlineTime(); });
    }
    for (const Event event : {Event::MonthCardFinished, Event::FreeStaminaPopupOpened}) {
        observe(event, [this] { checkAwardTips(); });
    }
    for (const Event event : {Event::Gift98Claimed, Event::CloseRewardPopups}) {
        observe(event, [this] { hideRewardBtns(); });
    }

    // Takes no touches until showRewardBtns opens the row; from then on a tap on it closes the
    // row.
    onTap("rewardsPanel", [this] { hideRewardBtns(); })->setTouchable(false);
    onTap("awardsBox", [this] { showRewardBtns(); });
    bindRewardButtons();
    addActivityButtons();
    addOnlineTimer();
    hideAwardAniOver();
}

void HomePageUI::bindRewardButtons() {
    onClick("gift98", [this] { show98Gift(); });
    onClick("tili", [this] { showFreeStamina(); });
    onClick("yueka", [this] { showMonthCard(); });
    onClick("chongzhi", [this] { chargeActiviteAward(); });
    onClick("kaifuBtn", [this] { openServerAward(); });
    onClick("dengjiBtn", [this] { levelAward(); });
    onClick("qiandaoBtn", [this] { signInAward(); });
    onClick("zaixianBtn", [this] { onLineAward(); });
}

void HomePageUI::addActivityButtons() {
    for (const LuaActivity* activity : activities().m_luaActivities) {
        auto* button = Button::create(activityIconPath(activity->m_iconPath).value_or(""));
        button->setName("activityBtn");
        // The size before this button is added, so the tags run 0, 1, 2 in step with the list, as
        // activityOf needs. The order of creation must stay the order of the list.
        button->setTag(static_cast<int>(m_activityButtons.size()));
        button->setZoomsWhenPressed(true);
        find("btnsScrollView")->addChild(button);
        m_activityButtons.push_back(onTap(button, [this](Widget* sender) { showLuaActivity(sender); }));
    }
}

void HomePageUI::addOnlineTimer() {
    m_onlineTimer =
        VNTimerLabel::create(0, VNTimerLabelStyle_full, true, "", "", localized("ActivitieReward_onlintTimeDone"));
    m_onlineTimer->setName("onlineTimer");
    m_onlineTimer->setAnchor(anchors::Center);
    m_onlineTimer->setFontSize(18);
    m_onlineTimer->setColor(TextColour::getColour(TextColour::GREEN));
    m_onlineTimer->setPosition({0, -55});
    // When the countdown ends the award may be claimable, so the dots are worked out again.
    m_onlineTimer->addTimerDoneEvent([this] { checkAwardTips(); });
    find("zaixianBtn")->addChild(m_onlineTimer);

    // The status is asked for only while it is unknown. The refresh below shows what is known now,
    // and OnlineAwardStatusLoaded brings another when the answer is in.
    if (activities().onlineAwardPhase() == OnlineAwardPhase::Unknown) activities().getOnlineAwardStatus();
    refreshOnlineTime();
}

void HomePageUI::setUpChargeButtons() {
    // A charge can use up a triple offer and raise the VIP level, so both displays are brought up
    // to date.
    observe(Event::ChargeCompleted, [this] {
        check3xChargeAward();
        checkShowSoulBoxBtn();
    });

    // Has to exist before check3xChargeAward, which plays it.
    m_rechargeArmature = Skeleton::create("Shop_Ani_Recharge");
    onClick("chargeBtn", [this] { showChargeView(); })->addChild(m_rechargeArmature);
    check3xChargeAward();

    onClick("firstChargeBtn", [this] { showFirstChargeView(); });
    onTap("soulBoxBtn", [this](Widget* button) { openSoulBox(button); });
    checkShowSoulBoxBtn();
}

void HomePageUI::showRewardBtns() {
    VNAnalyze::event("gift_btn");
    find("rewardsPanel")->setTouchable(true);

    // Half a button shows that there are more.
    const int count = layOutRewardButtons();
    const bool scrolls = count > kButtonsInView;
    // Five buttons give 80 * 5 + 50 = 450. Eight are more than fit, so the width stops at 80 * 6.5
    // + 50 = 570.
    const float width = kButtonPitch * (scrolls ? kButtonsInView + 0.5f : static_cast<float>(count)) + kBackingMargin;
    Widget* backing = find("awardBgddd");
    backing->setSize({width, backing->size().height});

    auto* view = find<ScrollView>("btnsScrollView");
    const Size viewSize{width - kViewInset, view->size().height};
    setShown(view, true)->setSize(viewSize);
    // With eight buttons the content is 645 wide in a view of 570 - 46 = 524, and scrolls. With
    // six or fewer the content is just as wide as the view.
    view->setInnerSize(scrolls ? Size{kButtonPitch * static_cast<float>(count) + 5, viewSize.height} : viewSize);
    view->setInertia(scrolls);
    view->scrollToLeft();
    for (const char* arrow : {"arrowLeft", "arrowRight"}) showArrow(find(arrow), scrolls, scrolls);

    const auto showAwardAniOver = [] { post(Event::GuideNextStep); };
    // The wider the row, the further left it goes: a width of 450 ends at x = 108 - 450 = -342.
    slide(find("awardbg"), kClosedWidth - width, showAwardAniOver);
    // One step is sent at the tap and a second by the callback when the slide has ended, so a
    // guide through this row has to count both.
    post(Event::GuideNextStep);
    setShown("awardsBox", false);
}

// Returns how many are shown. The line-up guide points into the row, so while it runs the row is always the same.
int HomePageUI::layOutRewardButtons() {
    const auto& offers = activities();
    const bool guided = guides().isRunning(Guide::LineUp);
    int count = 0;
    const auto place = [&](WidgetRef button, bool shown) {
        Widget* widget = setShown(button, shown);
        // Only a shown button takes a place, so hidden ones leave no gap. The order of the calls
        // below is the order on the screen.
        if (shown) widget->setPosition(kFirstButton + Vec2{kButtonPitch * static_cast<float>(count++), 0});
    };

    place("gift98", offers.m_gift98Enable && !guided);
    place("yueka", offers.m_monthCardEnable && !guided);
    place("tili", true);
    place("chongzhi", offers.m_chargeActivityEnable && !guided);
    for (Widget* button : m_activityButtons) {
        // During the guide these are left alone, and stay hidden as hideAwardAniOver left them.
        // The row is then tili, dengjiBtn, kaifuBtn, qiandaoBtn and zaixianBtn, at x = 44, 124,
        // 204, 284 and 364.
        if (!guided) place(button, activityOf(button) && activityOf(button)->m_enable);
    }
    place("dengjiBtn", guided || !offers.m_levelAllReceived);
    place("kaifuBtn", guided || !offers.m_loginAllReceived);
    place("qiandaoBtn", true);
    place("zaixianBtn", guided || offers.onlineAwardPhase() != OnlineAwardPhase::AllReceived);
    return count;
}

void HomePageUI::hideRewardBtns() {
    setShown("rewardsPanel", false);
    // The buttons stay visible while the row slides back, and are hidden only when it has arrived.
    slide(find("awardbg"), 0, [this] { hideAwardAniOver(); });
}

// The closed state, used both when the page is built and after each completed slide back. One
// steady arrow is left, pointing to the box.
void HomePageUI::hideAwardAniOver() {
    setShown("awardsBox", true);
    setShown("btnsScrollView", false);
    for (const char* button : kRewardButtons) setShown(button, false);
    for (Widget* button : m_activityButtons) setShown(button, false);
    showArrow(find("arrowLeft"), true, false);
    showArrow(find("arrowRight"), false, false);
}

void HomePageUI::checkAwardTips() {
    bool anyWaiting = false;
    const auto mark = [&anyWaiting](Widget* button, bool waiting) {
        // The old dot goes first, so repeated calls never stack dots and a settled award loses its
        // own.
        removeDot(button);
        if (waiting) addDot(button, {20, 15})->setScale(0.75f);
        anyWaiting |= waiting;
    };

    const auto& offers = activities();
    const auto* tips = TipsModule::getInstance();
    mark(find("yueka"), tips->getMonthCardAward());
    mark(find("kaifuBtn"), tips->getWelcomeAward());
    mark(find("dengjiBtn"), tips->getLevelAward() != 0);
    mark(find("qiandaoBtn"), tips->getSignAward());
    mark(find("zaixianBtn"), offers.onlineAwardPhase() == OnlineAwardPhase::Claimable);
    // The gift counts as waiting when nothing remains to be paid towards it, that is, when the
    // amount falls below 1.
    mark(find("gift98"), offers.m_gift98Enable && offers.m_gift98RemainAmount < 1);
    mark(find("tili"), tips->getFreeStamina());
    for (Widget* button : m_activityButtons) mark(button, activityOf(button) && activityOf(button)->m_isNew);

    removeDot(find("awardsBox"));
    // The box sums up the row, so a closed row still shows that something waits. A sign-in award
    // alone puts a dot on qiandaoBtn and one here.
    if (anyWaiting) addDot(find("awardsBox"), {15, 30});
}

void HomePageUI::refreshOnlineTime() {
    m_onlineTimer->setVisible(isOnlineAwardComing());
    if (isOnlineAwardComing()) {
        m_onlineTimer->setTime(static_cast<std::uint32_t>(activities().getNowRemainTime()));
        // Started only after the remaining time is set, since the timer was made with 0.
        m_onlineTimer->start();
    }
    checkAwardTips();
}

void HomePageUI::check3xChargeAward() {
    // One triple offer among the charge states is enough for the second animation.
    const bool offered = std::ranges::count(UserInfo::getInstance()->getChargedState(), kTripleChargeOffered) > 0;
    m_rechargeArmature->play(offered ? 1 : 0);
}

void HomePageUI::checkShowSoulBoxBtn() {
    const int vipLevel = UserInfo::getInstance()->getVipLevel();
    setShown("soulBoxBtn", vipLevel >= SoulBoxConfigManager::getInstance()->visibleVipLevel);
    // Shown at VIP level 0 only, so the first charge that raises the level removes it through
    // ChargeCompleted.
    setShown("firstChargeBtn", vipLevel == 0);
}

void HomePageUI::show98Gift() {
    openPopup(ChargeGift98UI::create());
}

void HomePageUI::showFreeStamina() {
    openPopup(TiliAwardUI::create());
}

void HomePageUI::showMonthCard() {
    openPopup(MonthCardAwardUI::create());
}

void HomePageUI::chargeActiviteAward() {
    activities().getChargeActivityState(true);
}

void HomePageUI::openServerAward() {
    openPopup(ActivitieRewardUI::create(ActivitieRewardType::Login));
    // The mark is cleared as soon as the popup opens, whether or not an award is taken, and the
    // dots are redrawn at once. The level and sign-in buttons do the same.
    TipsModule::getInstance()->clearWelcomeAward();
    checkAwardTips();
}

void HomePageUI::levelAward() {
    openPopup(ActivitieRewardUI::create(ActivitieRewardType::Level));
    TipsModule::getInstance()->clearLevelAward();
    checkAwardTips();
}

void HomePageUI::signInAward() {
    openPopup(ActivitieRewardUI::create(ActivitieRewardType::SignIn));
    TipsModule::getInstance()->clearSignAward();
    checkAwardTips();
}

void HomePageUI::onLineAward() {
    // No mark is cleared here: this dot follows the award's phase, and goes when
    // OnlineAwardClaimed brings a refresh.
    openPopup(ActivitieRewardUI::create(ActivitieRewardType::Online));
}

void HomePageUI::showChargeView() {
    openPopup(ShopChargeUI::create());
}

void HomePageUI::showFirstChargeView() {
    openPopup(FirstChargeUI::create());
}

void HomePageUI::openSoulBox(Widget* button) {
    restButton(button);
    runScriptFile("res/lua_script/SoulBox/SoulBoxUI.lua");
}

void HomePageUI::showLuaActivity(Widget* button) {
    restButton(button);
    auto* activity = activityOf(button);
    // The activity may have left the list since its button was made; then the tap does nothing
    // more.
    if (!activity) return;

    // Cleared before the dots are redrawn, or this button would keep its own. An activity without
    // a usable script path still loses its mark.
    activity->m_isNew = false;
    checkAwardTips();
    if (const auto path = activityScriptPath(activity->m_luaPath)) runScriptFile(*path);
}

// A double tap must not run a script twice.
void HomePageUI::restButton(Widget* button) {
    button->setTouchable(false);
    // The page runs the wait, so stopping the button's own actions does not leave it untouchable.
    runAction(sequence({delay(0.3f), call([button] { button->setTouchable(true); })}));
}
