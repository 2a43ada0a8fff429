/*
 * Plays the mole game through the sandbox's commands and checks scores, the daily gold and the
 * ranking. A round starts with BeginMoleGame, whose token must go back with ReportMoleScore; the
 * status, award and ranking commands then show what that score changed. Expected gold and tier
 * limits are read from the same config tables rather than written out, so the tests follow changes
 * in the data.
 */
#include "data/tables/PlayerTables.h"
#include "data/tables/SideGameTables.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class WhacAMoleRules : public SandboxTest {
protected:
    json::Value report(const std::string& token, int score, int bosses = 0) {
        return json::object({{"token", token}, {"score", score}, {"big_boss_count", bosses}});
    }
    std::string begin() { return ask(Command::BeginMoleGame)["token"].asString(); }
    // The product is cut to a whole number, so 12.9 would give 12. It uses the player's level at
    // the time of the call, and `tier` must exist in the table because the entry is not checked
    // for null.
    int tierGold(int tier) {
        const auto* level = UserGrowUpConfigManager::getInstance()->getConfigByLeveL(me().level());
        return static_cast<int>(static_cast<float>(level->getWhacAMoleUI()) *
                                WhacAmoleConfigManager::getInstance()->getConfig(tier)->goldNum);
    }
};

TEST_F(WhacAMoleRules, AScoreCountsOnceWithTheTokenOfItsGame) {
    const auto token = begin();
    EXPECT_EQ(resultOf(Command::ReportMoleScore, report("forged", 100)), RetCode::E_INVALID_OP);
    // Neither the forged token nor the score that is too high uses up the real token, as the next
    // report with it still counts.
    EXPECT_EQ(resultOf(Command::ReportMoleScore, report(token, 10'000'000)), RetCode::E_INVALID_OP);
    EXPECT_EQ(ask(Command::ReportMoleScore, report(token, 740))["score"], 740);
    EXPECT_EQ(resultOf(Command::ReportMoleScore, report(token, 900)), RetCode::E_INVALID_OP) << "used up";

    // A second game with a lower score leaves both the day's best and the overall best at 740.
    ask(Command::ReportMoleScore, report(begin(), 300));
    auto status = ask(Command::MoleStatus);
    EXPECT_EQ(status["max_bg_score"], 740);
    EXPECT_EQ(status["cur_bg_score"], 740);

    // After a day the current best falls to 0 while the overall best stays, and one award can be
    // claimed.
    advance(day);
    status = ask(Command::MoleStatus);
    EXPECT_EQ(status["max_bg_score"], 740);
    EXPECT_EQ(status["cur_bg_score"], 0);
    EXPECT_EQ(status["avail_recv_award_times"], 1);
}

TEST_F(WhacAMoleRules, TheDailyGoldFollowsTheDaysBestOnce) {
    EXPECT_EQ(resultOf(Command::ClaimMoleAward), RetCode::E_COND_NOT_REACHED) << "no score, no tier";
    // The score is exactly the lowest of tier 2, so tier 1 is paid: a tier is reached only above
    // its limit.
    const int second = WhacAmoleConfigManager::getInstance()->getConfig(2)->lowestScore;
    ask(Command::ReportMoleScore, report(begin(), second));

    const auto gold = me().balance(Balance::Gold);
    const auto award = ask(Command::ClaimMoleAward)["award"];
    EXPECT_EQ(me().balance(Balance::Gold), gold + tierGold(1)) << "a best equal to a tier's lowest misses it";
    // The answer's "gold" is the new balance, not the amount given.
    EXPECT_EQ(json::getInt64(award, "gold"), me().balance(Balance::Gold));
    EXPECT_EQ(resultOf(Command::ClaimMoleAward), RetCode::E_TASK_RECVED);
    EXPECT_EQ(ask(Command::MoleStatus)["avail_recv_award_times"], 0);
}

TEST_F(WhacAMoleRules, ThePlayerWithoutAScoreHasNoPlace) {
    auto ranking = ask(Command::MoleRanking);
    EXPECT_GE(ranking["ranking"].asInt(), 500);
    ASSERT_GT(ranking["bg_user"].size(), 1u);
    EXPECT_GE(ranking["bg_user"][0]["score"].asInt(), ranking["bg_user"][1]["score"].asInt());
    EXPECT_TRUE(ranking["bg_user"][0]["user_id"].isString());

    ask(Command::ReportMoleScore, report(begin(), 99'000));
    ranking = ask(Command::MoleRanking);
    // Places count from 0, so this is the top, and the player leads the list.
    EXPECT_EQ(ranking["ranking"], 0);
    EXPECT_EQ(ranking["score"], 99'000);
    EXPECT_EQ(ranking["bg_user"][0]["nick_name"], me().name);
}

}  // namespace
}  // namespace sandbox
