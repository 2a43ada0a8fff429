/*
 * Builds framed reward icons and lays a row of them out in a block, each with its name beneath.
 */
#include "features/shop/ui/AwardIcon.h"

#include <cmath>

#include "data/tables/ActivitieRewardConfigManager.h"
#include "toolkit/WidgetTools.h"

namespace {

constexpr int kSlots = 4;
constexpr float kIconY = 65;
constexpr float kNameY = 15;
constexpr float kNameFontSize = 18;

}  // namespace

AwardIcon* AwardIcon::create() {
    return engine::make<AwardIcon>();
}

AwardIcon::AwardIcon() {
    setPicture("common_itemBackFrame.png");
    bindTap(this, [this] { showAwardInfo(); });
}

void AwardIcon::setOneAward(const ActivitieRewardConfig_oneRewardConfig& award) {
    m_reward = {award.ID, award.num, award.isHero};
    // Clearing first lets the same icon take another award without the old picture staying in it.
    removeAllChildren();
    addChild(m_reward.makeIcon());
}

void layoutRewards(Widget* block, const ActivitieRewardConfig* record) {
    block->removeAllChildren();
    if (!record) return;

    // Four icons leave five equal gaps, cut to whole units: icons of 90 in a block of 500 give
    // trunc(140 / 5) = 28. The slot count is fixed, so fewer rewards fill the block from the left.
    const float gap = std::trunc((block->size().width - kSlots * PromisedReward::kIconWidth) / (kSlots + 1));
    float x = gap + PromisedReward::kIconWidth / 2;
    for (const auto& award : record->rewards) {
        AwardIcon* icon = addAt(block, AwardIcon::create(), {x, kIconY});
        icon->setOneAward(award);
        shrinkToWidth(addAt(block, icon->reward().makeNameLabel(kNameFontSize), {x, kNameY}),
                      PromisedReward::kIconWidth);
        x += gap + PromisedReward::kIconWidth;
    }
}
