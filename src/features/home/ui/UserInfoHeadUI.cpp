/*
 * Builds the home scene's header from its layout and keeps the player's block in step with
 * UserInfo. Events drive it: some make it read the values again and rewrite labels and meters,
 * others move or lock the block, move the menu or open a dialog. The constructor registers the
 * observers, loads the layout, and only then binds and fills the widgets, which are looked up by
 * name. The position the block has in the layout is remembered as its home, and showing it or
 * sliding it in leads back there.
 */
#include "features/home/ui/UserInfoHeadUI.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "engine/action/Actions.h"
#include "features/common/ui/Avatar.h"
#include "features/home/model/AvatarModule.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/shop/ui/ShopChargeUI.h"
#include "features/shop/ui/VipPopLayer.h"
#include "features/social/ui/OtherInfoUI.h"
#include "scene/SceneController.h"
#include "toolkit/ShapedPanel.h"

using namespace engine::actions;

namespace {

constexpr int kPortraitTag = 1113;
constexpr float kLockFadeTime = 0.2f;

UserInfo& user() {
    return *UserInfo::getInstance();
}

}  // namespace

UserInfoHeadUI* UserInfoHeadUI::create() {
    return engine::make<UserInfoHeadUI>();
}

UserInfoHeadUI::UserInfoHeadUI() {
    observeEvents();
    observeBadges();

    addLayout("res/Module/UserInfoHead/UserInfoHead.ExportJson");
    // Read before anything can move the block: hideBlock() further down would otherwise make the
    // hidden place its home.
    m_blockHome = find("UserInfoBlock")->position();
    bindBlock();
    bindMenu();

    refreshCombatPower();
    refreshValues();
    checkUnlockState();
    // Carries no count. The observer from observeBadges() answers by drawing the bag badges, which
    // needs the layout to be loaded.
    post(Event::NewItemCount);

    // In these cases the header starts out of sight. The block returns with ShowHeader or
    // SlideHeaderIn, the menu with SlideBottomBarIn.
    if (guides().isUnfinishedById(Guide::Opening) || guides().isTestAlwaysShow()) {
        hideMenu();
        hideBlock();
    }
}

void UserInfoHeadUI::observeEvents() {
    observe(Event::HeaderValuesChanged, [this] { refreshValues(); });
    observe(Event::HeroAttributesChanged, [this] { refreshCombatPower(); });
    observe(Event::UnlocksChanged, [this] { checkUnlockState(); });
    observe(Event::LockHeader, [this] { setLocked(true); });
    observe(Event::UnlockHeader, [this] { setLocked(false); });

    observe(Event::HideHeader, [this] { hideBlock(); });
    // Jumps home, while SlideHeaderIn below travels there. Both stop the block's actions first, so
    // that an earlier slide cannot go on moving it.
    observe(Event::ShowHeader, [this] { stoppedBlock()->setPosition(m_blockHome); });
    observe(Event::SlideHeaderIn, [this] { stoppedBlock()->runAction(moveTo(0.35f, m_blockHome)); });

    observe(Event::SlideBottomBarIn, [this] { slideMenu(true); });
    observe(Event::SlideBottomBarOut, [this] { slideMenu(false); });
    observe(Event::HideBottomBar, [this] { hideMenu(); });
    observe(Event::CloseHeaderMenu, [this] {
        // Without the test, a request to close would open a closed menu.
        if (isMenuOpen()) toggleMenu();
    });

    observe(Event::StaminaUsedUp, [this](auto* text) { alert(payloadText(text)); });
    observe(Event::AskToBuyStamina, [this](auto* text) {
        // Handed to the dialog as its callback, so this method itself buys nothing.
        const auto buy = [] { user().buyStamina(); };
        confirm(payloadText(text), buy, VNAlertButtonType::Ok);
    });
    observe(Event::ChargeNeeded, [this](auto* text) {
        const auto charge = [this] { CallbackBuyVip(); };
        confirm(payloadText(text), charge, VNAlertButtonType::Ok);
    });
}

void UserInfoHeadUI::bindBlock() {
    onClick("avatarHead", [this] { showOwnProfile(); });
    onTap("vipCorwn", [this] { vipPush(); });
    onClick("heroheadBtn", [] {
        goToModule(ModuleName::MODULE_HEROES_MAIN);
        VNAnalyze::event("campay_btn");
    });
}

// Reads everything afresh from UserInfo, so the event needs no payload. Combat power is not among
// these values; it has an event of its own.
void UserInfoHeadUI::refreshValues() {
    refreshPortrait();
    refreshVip();
    setText("Coin/value", user().getUserGold());
    setText("Diamond/value", user().getDiamond());
    setText("Name", user().getNickName());
    refreshMeter("stamina", user().getCurStamina(), user().getTotalStamina());
    refreshMeter("energy", user().getCurEnergy(), user().getTotalEnergy());
    refreshExperience();
    setText("avatarLevel", formatText(":%d", user().getLevel()));
}

void UserInfoHeadUI::refreshPortrait() {
    // The avatar is built on the first call, and m_portrait being set marks that as done. Later
    // calls change the equipment on the same avatar, so refreshing often does not pile up
    // portraits.
    if (m_portrait) return m_portrait->changeParts(AvatarModule::getInstance()->getEquipAvatar());

    auto* circle = vorn::VNPanelCircle::create();
    circle->setSize({90, 90});
    circle->setPosition({-2, 3});
    // Cuts the avatar to the circle. The avatar's offset of -100 below decides which part of the
    // figure shows.
    circle->setClippingEnabled(true);
    circle->setTag(kPortraitTag);
    find("avatarHead")->addChild(circle);

    m_portrait = Avatar::getMyAvatar();
    m_portrait->setPosition({0, -100});
    m_portrait->stopWalk();
    circle->addChild(m_portrait);
}

void UserInfoHeadUI::refreshVip() {
    const int level = user().getVipLevel();
    find("vipCover")->setEnabled(level >= 1);
    // Below level 1 the label is not rewritten and keeps its former text.
    if (level >= 1) setText("vipLabel", level);
}

void UserInfoHeadUI::refreshMeter(const std::string& name, int current, int total) {
    // The bar stops at full although the text does not: 150 of 120 shows a full bar with
    // "150/120", and 30 of 120 gives 25. Without a positive total there is nothing to divide by,
    // so the bar is full if anything is held and empty otherwise. The factor 1.0 keeps the
    // division from being a whole-number one.
    const double share = total > 0 ? std::min(1.0, 1.0 * current / total) : current > 0;
    setPercent(name + "/progress", clampedWhole<int>(share * 100));
    setText(name + "/progress/value", formatText("%d/%d", current, total));
}

void UserInfoHeadUI::refreshExperience() {
    const auto gained = static_cast<std::int64_t>(user().getCurLevelExp());
    const std::int64_t span = user().getTotalExp();
    // The bar is full when the level has no span, or when the experience gained has reached it:
    // 200 of 200 gives 100 without a division. The test of span comes first, so wholePercent()
    // never gets a zero span.
    setPercent("exp/progress", span > 0 && gained < span ? wholePercent<int>(gained, span) : 100);
    setText("exp/progress/value", formatText("%d/%d", gained, span));
}

void UserInfoHeadUI::refreshCombatPower() {
    setText("zhandouliLabel", user().getTotalFighing());
}

// The one way to the block for code that moves it. A slide still running would otherwise pull the
// block away from a position that has just been set.
Widget* UserInfoHeadUI::stoppedBlock() {
    Widget* block = find("UserInfoBlock");
    block->stopAllActions();
    return block;
}

void UserInfoHeadUI::hideBlock() {
    // Above the design area. Extra height of the display is added, so that the block does not stay
    // in view on a taller screen.
    stoppedBlock()->setPosition({320, 1100 + extraDisplayHeight()});
}

// While the chat's board or keyboard is up.
void UserInfoHeadUI::setLocked(bool locked) {
    for (const char* name : {"avatarHead", "vipCorwn", "heroheadBtn", "ShowMainBtn"}) find(name)->setTouchable(!locked);
    // The main button's badge is not its child and would stay visible when the button fades, so it
    // fades separately. It exists only while there is something to count, hence tryFind() and the
    // test for null.
    for (Widget* widget : {find("ShowMainBtn"), tryFind("newTips")}) {
        if (widget) widget->runAction(locked ? fadeOut(kLockFadeTime) : fadeIn(kLockFadeTime));
    }
}

void UserInfoHeadUI::showOwnProfile() {
    openPopup(OtherInfoUI::create(user().getUserId()));
    VNAnalyze::event("head_btn");
}

void UserInfoHeadUI::vipPush() {
    playSound("sound_open");
    openPopup(VipPopLayer::creat(VipPopLayer::kOwnLevel));
}

// Reached by confirming the ChargeNeeded dialog.
void UserInfoHeadUI::CallbackBuyVip() {
    openPopup(ShopChargeUI::create());
}
