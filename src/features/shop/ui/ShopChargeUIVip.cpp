// The recharge pop-up's VIP board: the level, the bar and the gifts ahead.

#include <algorithm>
#include <optional>

#include "base/Counts.h"
#include "base/Numbers.h"
#include "data/player/UserInfo.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PlayerTables.h"
#include "engine/skeleton/Skeleton.h"
#include "features/shop/ui/ShopChargeUI.h"
#include "features/shop/ui/ShopItemFrame.h"
#include "features/shop/ui/VipGifts.h"
#include "toolkit/VNProgressTo.h"

namespace {

constexpr int kFull = 100;
constexpr float kPercentPerSecond = 100;
// Gifts beyond the fifth are not shown.
constexpr int kBoardPlaces = 5;
constexpr float kCornerInset = 5;

const VIPConfigManager& vipTable() {
    return *VIPConfigManager::getInstance();
}

int playerVipLevel() {
    return UserInfo::getInstance()->getVipLevel();
}

// The level after this one; past the last level a server can send there is none in the table either.
int levelAfter(int level) {
    return saturatingAdd(level, 1);
}

// How far the player is from this level to the next; nothing at the top level.
std::optional<int> percentThrough(int level) {
    // With levels at 100 and 300 diamonds and 150 charged, the result is (150 - 100) * 100 / 200 =
    // 25. It may fall outside 0 to 100 when the level and the diamonds disagree, so
    // reloadVipViewWithProgressBar clamps it.
    const VIPConfig* next = vipTable().getVIPConfigByLevel(levelAfter(level));
    if (!next) return std::nullopt;

    // Level 0 is not looked up; its base is 0 diamonds.
    const VIPConfig* current = level > 0 ? vipTable().getVIPConfigByLevel(level) : nullptr;
    const int base = current ? current->needDiamond : 0;
    const double charged = UserInfo::getInstance()->getChargedDiamond();
    // The sum runs in double so that the multiplication by 100 cannot overflow an int, and the
    // divisor is at least 1 even when two levels need the same amount.
    return clampedWhole<int>((charged - base) * kFull / std::max(1, saturatingSub(next->needDiamond, base)));
}

Vec2 boardPlace(int index) {
    // Places lie 102 apart around the board's middle: x is -205, -103, -1, 101 and 203 for indices
    // 0 to 4.
    return {static_cast<float>(index) * 102 - 205, -108};
}

// A single purse of gold or diamonds shows what it holds.
int shownCount(const PromisedReward& gift, const EquipmentsConfig& item) {
    // A count of two or more wins over the purse's contents. Zero means that no number is drawn.
    if (gift.count >= 2) return gift.count;
    const bool holdsMoney = item.abylityType == AbilityType::Gold || item.abylityType == AbilityType::Diamonds;
    return holdsMoney ? item.abylityArgs : 0;
}

void showItemGift(ShopItemFrame* frame, const PromisedReward& gift) {
    frame->extraImage()->setPicture(gift.qualityEdge());
    frame->iconHolder()->addChild(gift.makePicture());

    const EquipmentsConfig& item = EquipmentsConfigManager::getInstance()->all().orBlank(gift.id);
    if (const int count = shownCount(gift, item); count > 0) addCornerCount(frame, count, kCornerInset);
    if (item.isEquipment()) {
        addCornerText(frame, "res/CommonUI/common_equipLevelNum.fnt", formatText("LV%d", 1), kCornerInset);
    }
}

}  // namespace

// Shows the level and what is missing to the next. Without a next level the bar is full and the
// label says so, whatever setBar is. Pass false for setBar when an animation has just brought the
// bar to its place.
void ShopChargeUI::reloadVipViewWithProgressBar(int level, bool setBar) {
    setText("VIPNum", level);
    const VIPConfig* next = vipTable().getVIPConfigByLevel(levelAfter(level));
    if (!next) {
        setPercent("vipProgressBar", kFull);
        setText("vipInfoLabel", localized("shop_vipLevelMax"));
        return;
    }
    // The value is there: percentThrough is empty only when the next level is missing, and that
    // case has returned above.
    if (setBar) setPercent("vipProgressBar", std::clamp(*percentThrough(level), 0, kFull));
    const int missing = saturatingSub(next->needDiamond, UserInfo::getInstance()->getChargedDiamond());
    setText("vipInfoLabel", localized("shop_vipLevelUp", missing, levelAfter(level)));
}

// Animates the bar from where it stands through the levels gained to the new percentage. The level
// number follows lap by lap through progressFullCall, and progressFinishCall then sets the final
// texts and gifts.
void ShopChargeUI::chargeDone(int levelsGained) {
    playSound("sound_chargeSuccess");
    const std::optional<int> target = percentThrough(playerVipLevel());
    // The bar runs a lap a level, and never more laps than there are levels.
    const int gained = countWithin(levelsGained, vipTable().getMaxVIPLevel());
    // At the top level there is no percentage to end on, so the last stretch to 100 stands for the
    // last level: two levels gained give one lap and then the run to full. Below the top, two
    // levels give two laps and then the run to the target.
    const int laps = !target && gained > 0 ? gained - 1 : gained;

    auto* bar = find<LoadingBar>("vipProgressBar");
    auto* run = vorn::VNProgressTo::createWithUIloadingBar(bar, laps, target.value_or(kFull), kPercentPerSecond,
                                                           target.has_value());
    run->addProgressFullEvent([this](vorn::VNProgressTo* action) { progressFullCall(action->getFullTimes()); });
    run->addProgressFinishEvent([this] { progressFinishCall(); });
    // Ends the run of an earlier charge, so that two runs do not drive the bar at once.
    bar->stopAllActions();
    bar->runAction(run);

    // The old distance no longer holds while the bar moves; progressFinishCall writes the new one.
    setText("vipInfoLabel", "");
    refreshCells();
}

void ShopChargeUI::progressFullCall(int laps) {
    // Counts up from the level noted before the charge, since the player's own level has already
    // risen: from level 2, the first full lap shows 3.
    setText("VIPNum", std::min(saturatingAdd(m_vipLevelBeforeCharge, laps), vipTable().getMaxVIPLevel()));
}

void ShopChargeUI::progressFinishCall() {
    reloadVipViewWithProgressBar(playerVipLevel(), false);
    showNextGifts();
}

void ShopChargeUI::showNextGifts() {
    // At the top level the board keeps showing that level's gifts, as there is none after it.
    vipAwardUpdate(std::min(levelAfter(playerVipLevel()), vipTable().getMaxVIPLevel()));
}

Skeleton* ShopChargeUI::getVipBgAni() {
    Skeleton* light = Skeleton::create("Shop_AniIconSpecialeffects");
    light->play(0, Skeleton::Loop::Forever);
    return light;
}

// The way to level 1 is the first charge, so that is what its board shows.
void ShopChargeUI::vipAwardUpdate(int level) {
    const int vipNumber = level == 1 ? kFirstChargeVipNumber : level;
    setVisible("fristRechargeImage", level == 1);
    setVisible("chongzhiPanel", level != 1);
    setText("vipAwardTitleLabel", formatText("VIP %d", vipNumber));

    Widget* board = find("boardVIP");
    // The exchange leaves m_rewardFrames empty for the new frames, so it keeps no pointer to a
    // removed one.
    for (ShopItemFrame* frame : std::exchange(m_rewardFrames, {})) frame->removeFromParent();
    // The lights are made on the first call and then reused: later calls just show as many as
    // there are gifts. They lie under the frames, which are added at z-order 1.
    while (std::ssize(m_boardAnimations) < kBoardPlaces) {
        Skeleton* light = getVipBgAni();
        light->setPosition(boardPlace(static_cast<int>(m_boardAnimations.size())));
        board->addChild(m_boardAnimations.emplace_back(light));
    }

    const std::vector<PromisedReward> gifts = vipGifts(vipNumber);
    for (int index = 0; index < kBoardPlaces; ++index) {
        m_boardAnimations[index]->setVisible(index < std::ssize(gifts));
        if (index >= std::ssize(gifts)) continue;

        ShopItemFrame* frame = makeGiftFrame(gifts[index]);
        // Edge, picture and corner texts come from the item table, so a hero's frame stays as
        // makeGiftFrame built it.
        if (!gifts[index].isHero) showItemGift(frame, gifts[index]);
        frame->setPosition(boardPlace(index));
        board->addChild(m_rewardFrames.emplace_back(frame), 1, index);
    }
}
