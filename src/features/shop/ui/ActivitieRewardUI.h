#pragma once

#include <vector>

#include "features/shop/ui/ActivitieRewardCell.h"
#include "features/shop/ui/ActivityPopup.h"

class VNScrollView;
class VNTimerLabel;

// The pop-up of the level, sign-in and login rewards, which are lists, and of the online reward with its countdown.
class ActivitieRewardUI : public ActivityPopup {
public:
    // The row whose claim was sent last.
    static inline WeakPtr<ActivitieRewardCell> receivingAwardCell;

    static ActivitieRewardUI* create(ActivitieRewardType kind);
    explicit ActivitieRewardUI(ActivitieRewardType kind);

protected:
    void update(float seconds) override;

private:
    void replaceScrollView();
    void startOnline();
    void startLevels();
    void startSignIn();
    void startLogin();
    void followList(const AwardStates& entries, Event loaded, Event failed, Event claimed);
    void reloadListRewardPanel(const AwardStates& entries);
    void scrollToTarget(const AwardStates& entries);
    void reloadOnlineTimerPanel();
    void show();

    ActivitieRewardType m_kind;
    Widget* m_listFrame;
    Widget* m_onlineFrame;
    VNScrollView* m_list = nullptr;
    VNTimerLabel* m_countdown = nullptr;
    std::vector<ActivitieRewardCell*> m_cells;
};
