/*
 * Shows how much of the goal of 198 has been charged, what the gift holds, and one of two buttons:
 * charge while something is missing, receive once nothing is. The window is filled once, in the
 * constructor; a successful claim closes it through Gift98Claimed.
 */
#include "features/shop/ui/ChargeGift98UI.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "data/tables/DropListConfigManager.h"
#include "features/shop/model/ActivitieRewardModule.h"
#include "features/shop/ui/PromisedReward.h"
#include "features/shop/ui/ShopChargeUI.h"

namespace {

constexpr int kGoal = 198;
constexpr int kDropList = 1000024;
constexpr float kNameFontSize = 14;

}  // namespace

ChargeGift98UI* ChargeGift98UI::create() {
    return engine::make<ChargeGift98UI>();
}

ChargeGift98UI::ChargeGift98UI() : ActivityPopup("res/Module/ActivitieReward/Gift98.ExportJson") {
    VNAnalyze::event("98purchase", num_to_str(UserInfo::getInstance()->getLevel()));
    closeOn({Event::Gift98Claimed, Event::ClosePopups});
    onTap("chargeBtn", [this] { gotoCharge(); });
    onClick("receiveBtn", [] { activities().receiveGift98Award(); });
    showProgress();
    showRewards();
    springOpen(find("mainBackFrame"));
}

void ChargeGift98UI::showProgress() {
    const int remaining = activities().m_gift98RemainAmount;
    // The charged amount is derived from the remainder, in 64 bits so that neither the subtraction
    // nor the multiplication by 100 overflows. A remainder of 50 gives 148 charged, and 14800 /
    // 198 is 74 percent.
    const std::int64_t charged = std::int64_t{kGoal} - remaining;
    setPercent("progressBar", clampedTo<int>(charged * 100 / kGoal));
    setText("progressNumLabel", formatText("%d/%d", charged, kGoal));
    setText("remainNumLabel", remaining);
    setShown("chargeBtn", remaining > 0);
    setShown("receiveBtn", remaining <= 0);
}

void ChargeGift98UI::showRewards() {
    Widget* panel = find("awardsPanel");
    panel->removeAllChildren();
    const auto* drops = DropListConfigManager::getInstance()->getDropListByID(kDropList);
    if (!drops || drops->empty()) return;

    const Size size = panel->size();
    // The drops share the whole width: three in a panel of 300 get slots of 100, centred at 50,
    // 150 and 250. The return above keeps a count of zero out of this division.
    const float slot = size.width / static_cast<float>(drops->size());
    float x = slot / 2;
    for (const auto& drop : *drops) {
        const PromisedReward reward{drop->getID(), drop->getNum(), drop->isHero()};
        addAt(panel, reward.makeFrame(), {x, size.height * 0.6f});
        addAt(panel, reward.makeNameLabel(kNameFontSize), {x, size.height * 0.15f});
        x += slot;
    }
}

void ChargeGift98UI::gotoCharge() {
    close();
    openPopup(ShopChargeUI::create());
}
