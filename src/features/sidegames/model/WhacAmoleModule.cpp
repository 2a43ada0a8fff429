/*
 * Sends the whack-a-mole requests and keeps what their answers report. The constructor ties each
 * command to a handler, which drops an answer that acceptAnswer() refuses, stores the values and,
 * where a screen is waiting, posts an event. A game runs from sendMesBeginGame(), whose answer
 * brings the token, to sendMesGetScore(), which sends that token back with the score.
 */
#include "features/sidegames/model/WhacAmoleModule.h"

#include <algorithm>

#include "base/Answer.h"
#include "base/Numbers.h"
#include "data/player/UserInfo.h"
#include "data/player/userChangedInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/SideGameTables.h"
#include "net/Net.h"

int moleTierGold(int tier, int level) {
    const auto* row = UserGrowUpConfigManager::getInstance()->getConfigByLeveL(level);
    const auto* config = WhacAmoleConfigManager::getInstance()->getConfig(tier);
    // A level or tier without a table row pays 0.
    if (!row || !config) return 0;
    return clampedWhole<int>(static_cast<float>(row->getWhacAMoleUI()) * config->goldNum);
}

WhacAmoleModule::WhacAmoleModule() {
    observe(Command::MoleRanking, [this](auto* payload) { rankingLoaded(payload); });
    observeOwnAnswers(*this, Command::ClaimMoleAward, [this](auto* payload) { awardClaimed(payload); });
    observeOwnAnswers(*this, Command::BeginMoleGame, [this](auto* payload) { gameBegun(payload); });
    observeOwnAnswers(*this, Command::ReportMoleScore, [this](auto* payload) { scoreReported(payload); });
    observe(Command::MoleStatus, [this](auto* payload) { statusLoaded(payload); });
}

void WhacAmoleModule::forgetRole() {
    m_rankList.clear();
    m_myRank = m_myScore = m_historyBest = m_todayBest = 0;
    // One claim is assumed until statusLoaded() brings the real count.
    m_claimsLeft = 1;
    m_token.clear();
}

void WhacAmoleModule::getBeatGopherRanking() {
    sendRequest(Command::MoleRanking, json::object());
}

void WhacAmoleModule::sendMesGetAward() {
    sendRequest(Command::ClaimMoleAward, json::object());
}

void WhacAmoleModule::sendMesBeginGame() {
    sendRequest(Command::BeginMoleGame, json::object());
}

void WhacAmoleModule::sendMesGetScore(int score, int bossCount) {
    sendRequest(Command::ReportMoleScore,
                json::object({{"token", m_token}, {"score", score}, {"big_boss_count", bossCount}}));
}

void WhacAmoleModule::sendAllMes() {
    sendRequest(Command::MoleStatus, json::object());
}

int WhacAmoleModule::getTodayCanGetGoldNum() const {
    const auto* tiers = WhacAmoleConfigManager::getInstance();
    // Runs from the highest tier down, so the first match is the best one as long as the
    // thresholds rise with the tier.
    for (int tier = kTiers; tier >= 1; --tier) {
        const auto* config = tiers->getConfig(tier);
        // The comparison is strict: a best score equal to lowestScore does not reach that tier and
        // falls through to the next lower one. A tier without a row is skipped.
        if (config && config->lowestScore < m_todayBest) return moleTierGold(tier, UserInfo::getInstance()->getLevel());
    }
    return 1;
}

void WhacAmoleModule::rankingLoaded(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    std::vector<WhacAMoleRankUser> list;
    for (const auto& entry : json::elements(*answer, "bg_user")) list.push_back(WhacAMoleRankUser::create(entry));
    // Replaces the whole list, so entries from an earlier answer do not linger.
    setRankList(std::move(list));
    // Shifted from the wire's 0-based rank just as in WhacAMoleRankUser::create(), so the player's
    // own rank matches the rows.
    m_myRank = clampedTo<int>(std::int64_t{json::getUInt(*answer, "ranking")} + 1);
    m_myScore = json::getInt(*answer, "score");
    // The ranking is kept whoever sent it; its window opens only on the player's own tap.
    if (answersOwnRequest(Command::MoleRanking)) post(Event::MoleRankingLoaded);
}

void WhacAmoleModule::awardClaimed(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    // Closes the claim at once, without waiting for a new status.
    m_claimsLeft = 0;
    auto* user = UserInfo::getInstance();
    user->addAwardInfo(json::member(*answer, "award"), Bonus_system, false);
    // The change record has gold only when gold rose.
    const userChangedInfo* changes = user->getChangedInfo();
    // Read after addAwardInfo(), since the gold shown is taken from the change record and not from
    // the answer. A missing record counts as 0.
    const int gold = changes ? changes->getGold().value_or(0) : 0;
    post(Event::MoleAwardClaimed, gold);
    post(Event::TextTip, localized("FeedAchievement_getGold", gold));
}

void WhacAmoleModule::gameBegun(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    // Stored before the event, so a listener that starts the game already has the token that its
    // score report needs.
    m_token = json::getString(*answer, "token");
    post(Event::MoleGameStarted);
}

void WhacAmoleModule::scoreReported(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    const int score = json::getInt(*answer, "score");
    // A lower score leaves the bests alone, whereas statusLoaded() overwrites them with the
    // server's figures.
    m_todayBest = std::max(m_todayBest, score);
    m_historyBest = std::max(m_historyBest, score);
}

void WhacAmoleModule::statusLoaded(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    m_historyBest = json::getInt(*answer, "max_bg_score");
    m_todayBest = json::getInt(*answer, "cur_bg_score");
    m_claimsLeft = json::getInt(*answer, "avail_recv_award_times");
}
