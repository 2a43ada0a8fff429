// Wires shops, payment and activities.

#include "app/platform/AnyPluginHandler.h"
#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "features/shop/model/ActivitieRewardModule.h"
#include "features/shop/model/ShopHooks.h"

namespace {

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

}  // namespace

void wireShop() {
    wireLoginSteps();
    shopHooks().cashSource = [] { return AnyPluginHandler::getInstance()->getUmengCashSource(); };
}
