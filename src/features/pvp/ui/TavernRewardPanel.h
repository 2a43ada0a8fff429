#pragma once

#include <array>

#include "toolkit/Screen.h"
#include "toolkit/VNLabel.h"
#include "toolkit/VNTimerLabel.h"

struct Reward;

/// The running bounty on the tavern's screen: its number and time, its conditions with their progress, and a hint
/// for the first one not yet met. A condition met, and a whole task done, each play an effect.
class TavernRewardPanel : public Panel {
public:
    static constexpr int kRows = 4;

    static TavernRewardPanel* create();
    TavernRewardPanel();

    void reloadView();
    void refreshRwardPanel();
    void rewardStatusUpdateCall();
    void startBeginnerGuide();

    static constexpr float kEffectStep = 0.3f;
    static constexpr float kEffectSeconds = 1.25f;
    static constexpr float kColourDelay = 1.1f;

private:
    void startWork();
    void timerDone();
    void showRow(int row, const Reward& task);
    void startRewardFinishAnim();

    std::array<Label*, kRows> m_titles{};
    std::array<Label*, kRows> m_progress{};
    std::array<Widget*, kRows> m_doneImages{};
    Widget* m_rewardPanel = nullptr;
    Widget* m_rewardName = nullptr;
    VNTimerLabel* m_timer = nullptr;
    Widget* m_infoBack = nullptr;
    VNLabel* m_hint = nullptr;
};
