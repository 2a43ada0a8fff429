/*
 * Declares a reward row that holds a reference to its award state and can redraw itself from it at
 * any time after setReward().
 */
#pragma once

#include "data/tables/ActivitieRewardConfigManager.h"
#include "features/shop/model/ActivityRecords.h"
#include "toolkit/Screen.h"

// One row of the level, sign-in or login rewards.
class ActivitieRewardCell : public Panel {
public:
    // The pop-up spaces its rows by this height.
    static constexpr Size kSize{450, 180};

    static ActivitieRewardCell* create(ActivitieRewardType kind);
    explicit ActivitieRewardCell(ActivitieRewardType kind);

    void setReward(AwardState* state);
    void redraw();

private:
    void receiveAward();
    void placeAfter(const char* name, const char* before);

    ActivitieRewardType m_kind;
    RefPtr<AwardState> m_state;
};
