#pragma once

#include <functional>

#include "toolkit/Ui.h"

/// One icon in a card's row of buffs. It keeps no time of its own: it stays until its card ends it.
class BattleBuff : public Node {
public:
    using Handler = std::function<void(BattleBuff*)>;

    static BattleBuff* createBuff() { return engine::make<BattleBuff>(); }

    BattleBuff();

    void setBuffID(int buffID);
    int getBuffID() const { return m_buffID; }
    void setHarm(int harm) { m_harm = harm; }
    int getHarm() const { return m_harm; }
    void setBurstTime(int seconds) { m_burstTime = seconds; }
    int getOverlapCount() const { return m_overlapCount; }

    void setPauseTime(float seconds);
    /// One more layer, which brings that much more damage.
    void setSuperposition(int harm);
    void setLengthen();
    void setReplace();
    /// The count shows from 2 on.
    void updateOverlapCount(int count);

    void setPlayOverCallBack(Handler handler) { m_onPlayOver = std::move(handler); }
    void setEffectOneTimesCallBack(Handler handler) { m_onEffect = std::move(handler); }

private:
    int m_burstTime = 0;
    int m_harm = 0;
    int m_buffID = 0;
    bool m_isPause = false;
    float m_pausePassTime = 0;
    float m_pauseTime = 0;
    float m_playTime = 0;
    float m_passTime = 0;
    float m_tickTime = 0;
    Handler m_onPlayOver;
    Handler m_onEffect;
    RefPtr<DigitLabel> m_countLabel;
    int m_overlapCount = 1;
    RefPtr<Node> m_iconLayer;
};
