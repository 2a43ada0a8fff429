#pragma once

/// The game mode that started a battle, as the battle screen sees it. BattleModule never owns it.
class BattleDelegate {
public:
    /// Called once when the battle is won, lost or given up. The mode sends its result request.
    virtual void sendBattleOver(bool isWin, unsigned randomFactor) = 0;
    /// The battle screen's add-friend button.
    virtual void sendFriendRequest(bool add) = 0;
    virtual bool isPVP() = 0;
    virtual int getBattleType() { return m_battleType; }

protected:
    ~BattleDelegate() = default;

    int m_battleType = 0;
};
