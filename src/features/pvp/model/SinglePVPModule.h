#pragma once

#include "base/Notifications.h"
#include "features/battle/sim/BattleDelegate.h"
#include "features/pvp/model/PVPUser.h"
#include "features/pvp/model/PrestigeAwardMsg.h"

/// The graded arena: its opponents, the promotion series, the top list and the prestige exchange. The server decides
/// grades and credits; the client only marks which opponent of the current set it beat. As the delegate of arena
/// battles it reports their outcome and brings the player back.
///
/// The match board (MSBattleModule) is a second instance of this class with answers of its own.
class SinglePVPModule : public Observer, public BattleDelegate {
public:
    static SinglePVPModule* getInstance();
    static SinglePVPModule* GetInstance() { return getInstance(); }
    // The instance, or null while nothing has asked for it.
    static SinglePVPModule* ifMade();

    SinglePVPModule(const SinglePVPModule&) = delete;
    SinglePVPModule& operator=(const SinglePVPModule&) = delete;

    const PrestigeAwards& getExchangeAward() const { return m_exchangeAward; }
    const PVPUsers& getTopRankList() const { return m_topRankList; }
    /// In the order of the answer; empty when the server sent none.
    const PVPUsers& getMatchArenaGradePlayerList() const { return m_matchList; }
    void setMatchArenaGradePlayerList(PVPUsers list) { m_matchList = std::move(list); }
    bool getGradeUpgrade() const { return m_gradeUpgrade; }
    void setGradeUpgrade(bool upgraded) { m_gradeUpgrade = upgraded; }
    bool getStopPromotion() const { return m_stopPromotion; }
    void setStopPromotion(bool stopped) { m_stopPromotion = stopped; }
    bool getPromotion() const { return m_promotion; }
    void setPromotion(bool running) { m_promotion = running; }
    /// The position, as sent, of the opponent being fought.
    int getPos() const { return m_pos; }
    void setPos(int pos) { m_pos = pos; }
    bool getWin() const { return m_win; }
    void setWin(bool win) { m_win = win; }

    /// Another role signed in: no opponent, ranking, exchange or promotion series is known.
    void forgetRole();

    // Requests.
    void getMAGPlayerRequest();
    void getMatchArenaGradePlayerRequest(bool refresh, bool promotion);
    void getMAGPlayerDataRequest(int pos);
    void getTopRankingListRequest();
    void getPrestigeAwardListRequest();
    void changePrestigeToAwardRequest(int awardId, PrestigeAwardMsg* entry);

    // As the battle's delegate.
    void sendBattleOver(bool win, unsigned randomFactor) override;
    void sendFriendRequest(bool arenaWin) override;
    bool isPVP() override { return true; }

    /// Enters a promotion series when the credits are exactly full, none runs and the grade is not the top one.
    bool bStartPromotion();
    /// Whether every opponent has been fought; `threeBeaten` whether exactly three were beaten.
    bool bBeatAllPlayer(bool& threeBeaten) const;
    /// Marks the first opponent at that position as beaten or not.
    void updatePlayerState(int pos, bool win);

    /// Leaves the battle: pops the scene and nothing more.
    static void CallbackbeatFinish();

protected:
    SinglePVPModule();
    ~SinglePVPModule() = default;

    /// The parts of a battle result that the arena and the match board share, after the energy is counted.
    static void applyBattleAwards(const json::Value& answer);
    /// Hands the battle of an answer to the battle scene with this module as its delegate; `exit` leaves it, and is
    /// set already now so that a refused result leaves by the same way.
    void startBattle(engine::Object* payload, void (*exit)());
    /// Reports the outcome of the battle against the opponent at `getPos()`.
    void sendResult(Command command, bool win, unsigned randomFactor);

private:
    void callbackArenaState(engine::Object* payload);
    void callbackOpponents(engine::Object* payload);
    void callbackBattleData(engine::Object* payload);
    void callbackBattleOver(engine::Object* payload);
    void callbackTopRanking(engine::Object* payload);
    void callbackPrestigeAwards(engine::Object* payload);
    void callbackExchange(engine::Object* payload);
    static void SPVPExit();

    PrestigeAwards m_exchangeAward;
    PVPUsers m_topRankList;
    PVPUsers m_matchList;
    bool m_gradeUpgrade = false;
    bool m_stopPromotion = false;
    bool m_promotion = false;
    int m_pos = 0;
    bool m_win = false;
};
