#pragma once

#include "features/shop/ui/PromisedReward.h"

struct ActivitieRewardConfig;
struct ActivitieRewardConfig_oneRewardConfig;

// One reward of an activity, in its frame. A tap shows its details.
class AwardIcon : public ImageView {
public:
    static AwardIcon* create();
    AwardIcon();

    void setOneAward(const ActivitieRewardConfig_oneRewardConfig& award);
    const PromisedReward& reward() const { return m_reward; }

private:
    void showAwardInfo() const { m_reward.showInfo(); }

    PromisedReward m_reward;
};

// Fills the block with the record's rewards and their names, in four slots. Without a record it is left empty.
void layoutRewards(Widget* block, const ActivitieRewardConfig* record);
