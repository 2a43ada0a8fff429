/*
 * Feeds server answers to the mole game's module and checks what it then holds and which events it
 * posts. A status answer sets the best scores and the claims left; score reports, claims, game
 * starts and rankings then change that state. Answers with a non-zero ret must leave it as it was.
 * Gold tiers come from the configuration tables, so expected values are computed from them and not
 * written out.
 */
#include <gmock/gmock.h>

#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/SideGameTables.h"
#include "features/sidegames/model/WhacAmoleModule.h"
#include "tests/support/PlayerTest.h"

using testing::ElementsAre;

namespace {

// Loads the tier table and makes sure the module exists before a test sends it an answer.
class WhacAmoleModuleTest : public PlayerTest {
protected:
    WhacAmoleModuleTest() {
        WhacAmoleConfigManager::getInstance()->loadingConfig();
        mole();
    }

    static WhacAmoleModule& mole() { return *WhacAmoleModule::getInstance(); }
    // The all-time best is fixed at 9000, well above the scores reported in these tests, so only
    // today's best moves.
    void status(int today, int claims = 1) {
        answer(Command::MoleStatus,
               {{"max_bg_score", 9000}, {"cur_bg_score", today}, {"avail_recv_award_times", claims}});
    }
    static int tierGold(int tier) { return moleTierGold(tier, user().getLevel()); }
};

TEST_F(WhacAmoleModuleTest, TodaysGoldIsThatOfTheHighestTierWhoseLowestScoreIsPassed) {
    const auto* tiers = WhacAmoleConfigManager::getInstance();
    const int second = tiers->getConfig(2)->lowestScore;
    const int top = tiers->getConfig(6)->lowestScore;
    // Passing means strictly more: a best equal to the second tier's lowest score still pays the
    // first tier, and one point more pays the second. A best of 0 passes no tier and gives 1 gold.
    const std::pair<int, int> cases[] = {
        {0, 1}, {second, tierGold(1)}, {second + 1, tierGold(2)}, {top + 1, tierGold(6)}};
    for (const auto& [best, gold] : cases) {
        status(best);
        EXPECT_EQ(mole().getTodayCanGetGoldNum(), gold) << "today's best " << best;
    }
    // If the first two tiers paid alike, the cases on either side of the boundary could not tell
    // them apart.
    EXPECT_GT(tierGold(2), tierGold(1));
}

TEST_F(WhacAmoleModuleTest, AScoreOnlyRaisesTheBestsAndARefusalChangesNothing) {
    status(500);
    // 300 is below today's 500, so neither best may drop to it.
    answer(Command::ReportMoleScore, {{"score", 300}});
    EXPECT_EQ(std::pair(mole().getTodayBestScore(), mole().getHistoryBestScore()), std::pair(500, 9000));
    answer(Command::ReportMoleScore, {{"score", 700}});
    EXPECT_EQ(mole().getTodayBestScore(), 700);
    answer(Command::ReportMoleScore, {{"ret", 266}, {"score", 800}});
    EXPECT_EQ(mole().getTodayBestScore(), 700);

    answer(Command::BeginMoleGame, {{"token", "abc"}});
    EXPECT_THAT(posted(), ElementsAre(Event::MoleGameStarted));
    answer(Command::BeginMoleGame, {{"ret", 266}, {"token", "xyz"}});
    EXPECT_EQ(mole().token(), "abc");
    // ElementsAre wants exactly this list, so a refused start must not also announce a game.
    EXPECT_THAT(posted(), ElementsAre(Event::ErrorTip));
}

TEST_F(WhacAmoleModuleTest, AClaimTellsTheGoldGainedAndNoneWhenGoldDidNotRise) {
    status(500);
    // A refused claim does not use up the claim, so the award can still be fetched.
    answer(Command::ClaimMoleAward, {{"ret", 298}});
    EXPECT_TRUE(mole().getIsGetAward());

    // The award names the new gold total. The player had 1000, so 1600 is a gain of 600, and both
    // the event and the tip tell the gain.
    answer(Command::ClaimMoleAward, {{"award", json::object({{"gold", 1600}})}});
    EXPECT_FALSE(mole().getIsGetAward());
    EXPECT_EQ(payloadInt(payloadOf(Event::MoleAwardClaimed)), 600);
    EXPECT_EQ(payloadText(payloadOf(Event::TextTip)), localized("FeedAchievement_getGold", 600));

    answer(Command::ClaimMoleAward, {{"award", json::object()}});
    // The fallback of -1 separates a payload that really says 0 from one that is not there.
    EXPECT_EQ(payloadInt(payloadOf(Event::MoleAwardClaimed), -1), 0) << "no gold change reads as none";
}

TEST_F(WhacAmoleModuleTest, TheRankingCountsFromOne) {
    const auto entry = [](const char* id, unsigned rank) {
        // The server counts ranks from 0 and the module adds one, both for the list (0 becomes 1)
        // and for the player's own place (500 becomes 501).
        return json::object({{"user_id", id}, {"nick_name", "Ann"}, {"ranking", rank}, {"level", 7}, {"score", 420}});
    };
    answer(Command::MoleRanking,
           {{"bg_user", list({entry("18446744073709551615", 0), entry("5", 1)})}, {"ranking", 500}, {"score", 0}});
    ASSERT_EQ(mole().getRankList().size(), 2u);
    // The largest 64-bit number, which neither a signed type nor a double could hold exactly.
    EXPECT_EQ(mole().getRankList()[0].getID(), 18446744073709551615u);
    EXPECT_EQ(mole().getRankList()[0].getRank(), 1);
    EXPECT_EQ(mole().getRankList()[1].getScore(), 420);
    EXPECT_EQ(mole().getMyRank(), 501);
    EXPECT_THAT(posted(), ElementsAre(Event::MoleRankingLoaded));
}

}  // namespace
