#pragma once

#include <cstdint>

#include "features/pvp/model/SinglePVPModule.h"

class PropMes;

/// The match board: a daily set of up to six matched opponents, the battles left today, the spins of the reward wheel
/// and the countdown to the next board. A second instance of the arena's module, which hears only its own answers.
/// Its battles are not battles between players for the battle screen.
class MSBattleModule : public SinglePVPModule {
public:
    static constexpr int kMatchBattleType = 1;

    static MSBattleModule* getInstance();
    static MSBattleModule* GetInstance() { return getInstance(); }
    static MSBattleModule* ifMade();

    int getValidBeatTime() const { return m_validBeatTime; }
    void setValidBeatTime(int count) { m_validBeatTime = count; }
    int getTotalBeatTime() const { return m_totalBeatTime; }
    void setTotalBeatTime(int count) { m_totalBeatTime = count; }
    int getValidAwardTime() const { return m_validAwardTime; }
    void setValidAwardTime(int count) { m_validAwardTime = count; }
    bool getRankingAward() const { return m_rankingAward; }
    void setRankingAward(bool waiting) { m_rankingAward = waiting; }
    /// The board in the order of the answer.
    const PVPUsers& getMatchHeroList() const { return m_matchHeroList; }
    /// Seconds until the board is renewed: the last board answer's figure, less the time passed since, so that a
    /// countdown built again later, as after a spin of the wheel, shows what is left.
    unsigned getRemainTime() const;
    /// As of now.
    void setRemainTime(unsigned seconds);

    /// Another role signed in: no board, battles or spins are known.
    void forgetRole();

    void getMatchHeroListRequest();
    /// With no stone the server charges the refresh.
    void getMRefreshMatchUserRequest(PropMes* stone);
    void recvArenaAwardRequest(bool showLoading);
    void getMSMBattleDataRequest(int pos);
    bool isHaveRankingAward() const { return m_rankingAward; }

    void sendBattleOver(bool win, unsigned randomFactor) override;
    bool isPVP() override { return false; }

private:
    MSBattleModule();

    void callbackBoard(engine::Object* payload);
    void callbackRefresh(engine::Object* payload);
    void callbackWheel(engine::Object* payload);
    void callbackBattleData(engine::Object* payload);
    void callbackBattleOver(engine::Object* payload);
    void readBoard(const json::Value& answer);

    int m_validBeatTime = 0;
    int m_totalBeatTime = 0;
    int m_validAwardTime = 0;
    bool m_rankingAward = false;
    PVPUsers m_matchHeroList;
    unsigned m_remainTime = 0;
    std::int64_t m_remainTimeAt = 0;  // when it was set, on monotonicNowTime()
};
