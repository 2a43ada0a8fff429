// Wires shops, payment and activities.

#include "app/platform/AnyPluginHandler.h"
#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "features/shop/model/ActivitieRewardModule.h"
#include "features/shop/model/ShopHooks.h"
#include "features/shop/model/ShopModule.h"
#include "features/shop/ui/BuyStaminaUI.h"
#include "features/shop/ui/ChargeActivityUI.h"
#include "features/shop/ui/ShopUI.h"
#include "features/shop/ui/ShowRewardCheerUI.h"
#include "scene/SceneHooks.h"
#include "toolkit/ToolkitHooks.h"

namespace {

// Connects shops, reward activities and payment data to the shared hooks. wireShop() stores the
// activity requests as login steps, then the store screens and popups, and last the source of the
// cash figure for statistics. The requests go out when a login step runs, not during wiring.
// Popups are reached through hooks, so models and toolkit code can open them without including
// their UI classes.
void wireLoginSteps() {
    auto& steps = dataHooks().loginSteps;
    steps[LoginStep::LoginRewards] = [] { activities().getLoginRewardList(); };
    steps[LoginStep::LevelRewards] = [] { activities().getLevelRewardList(); };
    steps[LoginStep::OnlineAward] = [] { activities().getOnlineAwardStatus(); };
    steps[LoginStep::ChargeActivity] = [] { activities().getChargeActivityState(false); };
    steps[LoginStep::MonthCard] = [] { activities().getMonthCardInfo(); };
    steps[LoginStep::Gift98] = [] { activities().getGift98Info(); };
    steps[LoginStep::ScriptActivities] = [] { activities().getLuaActivities(); };
}

// Three module names lead to the same ShopUI class. Screen factories take no arguments, so each
// lambda binds the store type that tells them apart.
void wireScreens() {
    auto& screens = sceneHooks().screens;
    screens[ModuleName::MODULE_STORE_SUMMON] = [] { return ShopUI::create(StoreType::Summon); };
    screens[ModuleName::MODULE_STORE_NORMAL] = [] { return ShopUI::create(StoreType::Normal); };
    screens[ModuleName::MODULE_STORE_MYSTERY] = [] { return ShopUI::create(StoreType::MysteryHero); };

    shopHooks().showCheer = ShowRewardCheerUI::create;
    shopHooks().showChargeRanking = [](const std::string& state) { openPopup(ChargeActivityUI::create(state)); };
    // The result tells the caller whether a popup was opened: false means that one is already up,
    // which keeps repeated requests from stacking popups.
    toolkitHooks().offerRefill = [](ToolkitHooks::Refill refill) {
        if (BuyStaminaUI::shown) return false;
        // The cast goes by number alone, so each Refill value must equal the BuyType value for the
        // same purchase. Reordering either enum would open the popup for the wrong one.
        openPopup(BuyStaminaUI::createWithType(static_cast<BuyType>(refill)));
        return true;
    };
}

}  // namespace

void wireShop() {
    wireLoginSteps();
    wireScreens();
    // Asked of the handler at every call, so a source that changes after wiring is still reported
    // correctly.
    shopHooks().cashSource = [] { return AnyPluginHandler::getInstance()->getUmengCashSource(); };
}
