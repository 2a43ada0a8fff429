#pragma once

#include <string>
#include <vector>

#include "base/Notifications.h"
#include "features/sidegames/model/WhacAMoleRankUser.h"

// The server's side of whack-a-mole: a token for each game, the best scores, the daily gold and the ranking.
class WhacAmoleModule : public Model<WhacAmoleModule> {
public:
    static constexpr int kTiers = 6;

    void getBeatGopherRanking();
    // Another role signed in: no score, ranking or game under way is known.
    void forgetRole();
    void sendMesGetAward();
    void sendMesBeginGame();
    void sendMesGetScore(int score, int bossCount);
    void sendAllMes();

    const std::vector<WhacAMoleRankUser>& getRankList() const { return m_rankList; }
    void setRankList(std::vector<WhacAMoleRankUser> list) { m_rankList = std::move(list); }
    int getMyRank() const { return m_myRank; }
    int getMyScore() const { return m_myScore; }

    int getHistoryBestScore() const { return m_historyBest; }
    int getTodayBestScore() const { return m_todayBest; }
    int getTodayCanGetAwardNum() const { return m_claimsLeft; }
    bool getIsGetAward() const { return m_claimsLeft > 0; }
    int getPercent() const { return 100; }
    /// The gold of the best tier that today's best score passes, or 1 when it passes none.
    int getTodayCanGetGoldNum() const;
    const std::string& token() const { return m_token; }

private:
    friend Singleton;
    WhacAmoleModule();

    void rankingLoaded(engine::Object* payload);
    void awardClaimed(engine::Object* payload);
    void gameBegun(engine::Object* payload);
    void scoreReported(engine::Object* payload);
    void statusLoaded(engine::Object* payload);

    std::vector<WhacAMoleRankUser> m_rankList;
    int m_myRank = 0;
    int m_myScore = 0;
    int m_historyBest = 0;
    int m_todayBest = 0;
    int m_claimsLeft = 1;
    std::string m_token;
};

/// The gold that a tier pays a player of this level.
int moleTierGold(int tier, int level);
