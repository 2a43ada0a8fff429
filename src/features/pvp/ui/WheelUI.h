#pragma once

#include <vector>

#include "toolkit/Screen.h"

/// The reward wheel of the match board. Start asks the server for the prize; the wheel then turns to the sector of
/// the amount, and a tap on the prize collects it. The server decides; the wheel only shows.
class BigWheelUI : public Screen {
public:
    static constexpr int m_iLen = 16;  // lamps

    static BigWheelUI* create();
    BigWheelUI();
    ~BigWheelUI() override;

    const std::vector<RefPtr<Widget>>& getList() const { return m_lamps; }
    void setList(std::vector<RefPtr<Widget>> lamps) { m_lamps = std::move(lamps); }

private:
    void CallbackStartTurn();
    void CallbackLightNode();
    void StopTurning(engine::Object* payload);
    void ShowAward(int amount);
    void CollectJiNeng();
    void giveUp();

    int m_phase = 0;
    RefPtr<Widget> m_award;
    RefPtr<Widget> m_wheel;
    unsigned m_wheelSound = 0;
    std::vector<RefPtr<Widget>> m_lamps;
};
