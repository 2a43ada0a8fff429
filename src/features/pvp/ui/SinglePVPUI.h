#pragma once

#include "toolkit/Screen.h"

/// The match board: the day's six places, the player's own figures, the battles left, the countdown to the next
/// board, the refresh, and the reward wheel, which opens by itself while spins are left.
class SinglePVPUI : public Screen {
public:
    static SinglePVPUI* createMatch();
    SinglePVPUI();
    ~SinglePVPUI() override;

    bool initMatch();

protected:
    void onEnterFinished() override;
    void onExitStarted() override;

private:
    void updateMyInfo();
    void UpdateUI();
    void openWheel();
    void refresh();
};
