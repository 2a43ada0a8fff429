/*
 * Feeds server answers to the models of the arena and of the match board and checks what they
 * keep. An answer goes through the module that handles its command, which changes the player's
 * figures, its own list of rivals or its counts, and posts events. The modules are singletons that
 * outlive a test, so the fixture resets what a test before may have left. Posted events pile up
 * within a test until forgetPosts() is called.
 */
#include <gmock/gmock.h>

#include <functional>

#include "data/player/UserInfo.h"
#include "engine/core/Clock.h"
#include "features/heroes/model/SkillModule.h"
#include "features/pvp/model/GradeDownStruc.h"
#include "features/pvp/model/MSBattleModule.h"
#include "features/pvp/model/SinglePVPModule.h"
#include "tests/support/PlayerTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// The ids differ by position, 900 for position 0 and 902 for position 2. The fourth power of 9999
// stands out in any sum that counts more than the first three places.
json::Value rival(int pos, int beatFlag = 0) {
    return json::object({{"pos", pos},
                         {"user_id", json::decimal(900 + pos)},
                         {"nick_name", "Rival"},
                         {"ranking", 3},
                         {"beat_flag", beatFlag},
                         {"battle_index", json::array(std::vector{100, 20, 3, 9999})}});
}

// Positions are given out from 0 in the order of the flags: {1, 1, 2} makes the rival at position
// 2 the one with flag 2.
json::Value rivals(std::initializer_list<int> beatFlags) {
    json::Value list(Json::arrayValue);
    int pos = 0;
    for (const int flag : beatFlags) list.append(rival(pos++, flag));
    return list;
}

class ArenaModel : public PlayerTest {
protected:
    ArenaModel() {
        module().setPromotion(false);
        module().setGradeUpgrade(false);
        module().setStopPromotion(false);
        module().setMatchArenaGradePlayerList({});
        // Called for its effect alone: the board has to exist before the first answer is
        // delivered.
        MSBattleModule::getInstance();
    }

    static SinglePVPModule& module() { return *SinglePVPModule::getInstance(); }
    static MSBattleModule& board() { return *MSBattleModule::getInstance(); }

    // The flags come in the order of the list, so a place in the result matches the position that
    // rivals() gave out.
    std::vector<BeatFlag> flags() const {
        std::vector<BeatFlag> result;
        for (const auto& user : module().getMatchArenaGradePlayerList()) result.push_back(user->getBeatFlag());
        return result;
    }
};

TEST_F(ArenaModel, RanksAreGradesForRivalsAndPlacesFromOneInLists) {
    // A record without a beat_flag comes from a list that counts places from 0, so 0 becomes 1 and
    // 19 becomes 20. With a beat_flag the number is a grade and stays 7. A missing ranking gives
    // 0, and the largest int must not overflow when one is added.
    const std::pair<const char*, int> cases[] = {
        {R"({"ranking": 0})", 1},
        {R"({"ranking": 7, "beat_flag": 0})", 7},
        {R"({"ranking": 19})", 20},
        {R"({})", 0},
        {R"({"ranking": 2147483647})", 2147483647},
    };
    for (const auto& [record, rank] : cases) EXPECT_EQ(PVPUser::create(parse(record))->getRank(), rank) << record;
    // The sum would be one more than an int can hold; it stops at the largest int instead of
    // turning negative.
    EXPECT_EQ(PVPUser::create(parse(R"({"battle_index": [2147483647, 1]})"))->totalFighting(2), 2147483647);

    // The id is the largest unsigned 64-bit number, hence the string. An award of 0 that was sent
    // is kept apart from one that was left out, which has no value.
    const PVPUser* rival = PVPUser::create(parse(R"({"user_id": "18446744073709551615", "award_gold": 0})"));
    EXPECT_EQ(rival->getUserId(), UINT64_MAX);
    EXPECT_EQ(rival->getAwardGold(), 0);
    EXPECT_EQ(rival->getAwardExploit(), std::nullopt);
    EXPECT_EQ(rival->getPos(), std::nullopt);
    // The leading :: is needed because the local variable hides the function. 100, 20 and 3 give
    // 123, and the fourth place is left out.
    EXPECT_EQ(PVPUser::create(::rival(0))->totalFighting(3), 123);
}

TEST_F(ArenaModel, AnExchangeEntryNeedsTheGradeThatTheServerCountsFromTheTop) {
    // The grade is 26 minus the limit: 1 gives 25 and 26 gives 0. By that sum a missing limit
    // would come out as 26, but it means that no grade is needed. The smallest int would overflow
    // and is held at the largest.
    EXPECT_EQ(PrestigeAwardMsg::create(parse(R"({"limit_grade": 1})"))->getGrade(), 25);
    EXPECT_EQ(PrestigeAwardMsg::create(parse(R"({"limit_grade": 26})"))->getGrade(), 0);
    EXPECT_EQ(PrestigeAwardMsg::create(parse(R"({})"))->getGrade(), 0);
    EXPECT_EQ(PrestigeAwardMsg::create(parse(R"({"limit_grade": -2147483648})"))->getGrade(), 2147483647);
    const auto* entry = PrestigeAwardMsg::create(json::object({{"item_type", 1}, {"item", item(Potion, 0, 2)}}));
    ASSERT_NE(entry->getItem(), nullptr);
    EXPECT_EQ(entry->getItem()->getId(), Potion);
    // An entry without an item has to give null, which callers must expect.
    EXPECT_EQ(PrestigeAwardMsg::create(parse(R"({"item_type": 4})"))->getItem(), nullptr);
}

TEST_F(ArenaModel, APromotionStartsOnlyAtExactlyFullCreditsBelowTheTop) {
    struct Case {
        unsigned credits;
        int grade;
        bool running;
        bool starts;
    };
    // One credit too few or too many does not start it, nor does the top grade 25, nor a promotion
    // that is already running. Grades 24 and 0 are the two ends of the range in which it may
    // start.
    const Case cases[] = {{99, 3, false, false},  {101, 3, false, false}, {100, 25, false, false},
                          {100, 24, true, false}, {100, 24, false, true}, {100, 0, false, true}};
    for (const Case& each : cases) {
        user().setGradeCredit(each.credits);
        user().setAreanGrade(each.grade);
        // Set in each round, since a round that starts a promotion leaves the flag on.
        module().setPromotion(each.running);
        EXPECT_EQ(module().bStartPromotion(), each.starts) << each.credits << " " << each.grade;
        // The question has an effect: a yes also switches the promotion on, while a no leaves a
        // running one as it was.
        EXPECT_EQ(module().getPromotion(), each.running || each.starts);
    }
}

TEST_F(ArenaModel, ASetIsDoneWhenEveryRivalIsFought) {
    struct Case {
        std::initializer_list<int> flags;
        bool done;
        bool threeWon;
    };
    // Flag 0 is not fought, 1 is won and 2 is lost. A lost fight counts towards done but not
    // towards three wins. An empty set is done without being won, and two wins out of two are not
    // enough.
    const Case cases[] = {
        {{0, 0, 2}, false, false}, {{1, 1, 2}, true, false}, {{1, 1, 1}, true, true},
        {{}, true, false},         {{1, 1}, true, false},    {{1, 0, 1}, false, false},
    };
    for (const Case& each : cases) {
        answer(Command::ArenaOpponents, {{"pvp_user", rivals(each.flags)}});
        // Starts as true, so that a false afterwards can only have been written by the call.
        bool threeWon = true;
        EXPECT_EQ(module().bBeatAllPlayer(threeWon), each.done);
        EXPECT_EQ(threeWon, each.threeWon);
    }
}

TEST_F(ArenaModel, AResultMarksTheRivalAtItsPositionOnly) {
    answer(Command::ArenaOpponents, {{"pvp_user", rivals({0, 0, 0})}});
    module().updatePlayerState(2, false);
    // No rival stands at position 7, so this result must not end up on another one.
    module().updatePlayerState(7, true);
    EXPECT_THAT(flags(), ElementsAre(BeatFlag::NotFought, BeatFlag::NotFought, BeatFlag::Lost));
    bool threeWon = false;
    EXPECT_FALSE(module().bBeatAllPlayer(threeWon));

    // A refused result changes nothing: it never reaches the opponents.
    module().setPos(0);
    // The answer carries a grade although it is refused; the last check makes sure that the 9 was
    // not taken over.
    answer(Command::ArenaBattleResult, {{"ret", 351}, {"cur_arena_grade", 9}});
    EXPECT_THAT(posted(), Contains(Event::BattleAborted));
    EXPECT_THAT(flags(), ElementsAre(BeatFlag::NotFought, BeatFlag::NotFought, BeatFlag::Lost));
    EXPECT_NE(user().getAreanGrade(), 9);
}

TEST_F(ArenaModel, AResultSetsEveryFigureAndKeepsNoStaleFlags) {
    answer(Command::ArenaOpponents, {{"pvp_user", rivals({0, 0, 0})}});
    // The answer does not say who was fought or how it ended, so the position and the outcome have
    // to be set before it arrives.
    module().setPos(1);
    module().setWin(true);
    answer(Command::ArenaBattleResult, {{"cur_arena_grade", 5},
                                        {"cur_grade_credits", 0},
                                        {"grade_upgraded", true},
                                        {"stop_promotion", false},
                                        {"play_arena_grade_times", 7},
                                        {"play_arena_grade_win_times", 3},
                                        {"cur_prestige", "123"},
                                        {"miss_item", list({item(Potion, 0), item(Ruby, 0)})}});
    EXPECT_EQ(user().getAreanGrade(), 5);
    EXPECT_EQ(user().getPlayArenaGradeTimes(), 7u);
    EXPECT_EQ(user().getPrestige(), 123);
    EXPECT_EQ(user().getnotGetReward().size(), 2u);
    EXPECT_TRUE(module().getGradeUpgrade());
    EXPECT_THAT(flags(), ElementsAre(BeatFlag::NotFought, BeatFlag::Beaten, BeatFlag::NotFought));
    EXPECT_THAT(posted(), Contains(Event::BattleRewardsReady));

    // Figures that are left out read as 0; the flags stay as the last answer that had them said.
    answer(Command::ArenaBattleResult, {});
    EXPECT_EQ(user().getAreanGrade(), 0);
    EXPECT_EQ(user().getGradeCredit(), 0u);
    EXPECT_TRUE(module().getGradeUpgrade());
    EXPECT_TRUE(user().getnotGetReward().empty());
}

TEST_F(ArenaModel, TheArenaStateTellsOfALostGradeAndKeepsAnEarlierSet) {
    user().setAreanGrade(8);
    answer(Command::ArenaOpponents, {{"pvp_user", rivals({1, 0})}});
    // The answer above has posted ArenaOpponentsChanged itself, which would spoil the checks for
    // its absence.
    forgetPosts();

    // Without a lost grade the cur_grade of 2 is ignored and the player stays at 8. The empty list
    // does not replace the two rivals already there.
    answer(Command::ArenaState, {{"degraded", false}, {"cur_grade", 2}, {"pvp_user", Json::arrayValue}});
    EXPECT_THAT(posted(), Not(Contains(Event::ArenaGradeDown)));
    EXPECT_THAT(posted(), Not(Contains(Event::ArenaOpponentsChanged)));
    EXPECT_EQ(user().getAreanGrade(), 8);
    EXPECT_EQ(flags().size(), 2u);

    // Now the grade counts: the notice carries the old 8 and the new 7, and the list of three
    // takes the place of the earlier two.
    answer(Command::ArenaState, {{"degraded", true},
                                 {"ori_grade", 8},
                                 {"cur_grade", 7},
                                 {"cur_grade_credit", 40},
                                 {"pvp_user", rivals({0, 0, 0})},
                                 {"promotion", true}});
    // The cast gives null for a payload of another type, and the assertion then stops the test
    // before the pointer is used.
    const auto* notice = dynamic_cast<GradeDownStruc*>(payloadOf(Event::ArenaGradeDown));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(std::pair(notice->getPreGrade(), notice->getNowGrade()), std::pair(8, 7));
    EXPECT_EQ(user().getAreanGrade(), 7);
    EXPECT_EQ(user().getGradeCredit(), 40u);
    EXPECT_EQ(flags().size(), 3u);
    EXPECT_TRUE(module().getPromotion());
}

TEST_F(ArenaModel, OpponentsWithoutAListClearTheSet) {
    answer(Command::ArenaOpponents, {{"pvp_user", rivals({0, 0, 0})}, {"cur_grade_credits", 60}});
    EXPECT_EQ(user().getGradeCredit(), 60u);
    // Here a missing list empties the set, unlike in the answer to ArenaState, where an empty one
    // keeps it. The credits were not sent either, and those stay at 60.
    answer(Command::ArenaOpponents, {});
    EXPECT_TRUE(flags().empty());
    EXPECT_EQ(user().getGradeCredit(), 60u);
    EXPECT_THAT(posted(), Contains(Event::ArenaOpponentsChanged));
}

TEST_F(ArenaModel, AnExchangeChangesOnlyWhatItsAnswerNames) {
    answer(Command::PrestigeAwards, {{"award", list({parse(R"({"award_id": 4, "limit_count": 2})"),
                                                     parse(R"({"award_id": 5, "limit_count": 2})")})}});
    ASSERT_EQ(module().getExchangeAward().size(), 2u);
    forgetPosts();

    // An answer that names no award has nothing to change and must not post either event.
    answer(Command::ExchangePrestige, {});
    EXPECT_THAT(posted(), Not(Contains(Event::PrestigeChanged)));
    EXPECT_THAT(posted(), Not(Contains(Event::PrestigeExchanged)));

    // The entry is found by its award_id and not by its place: id 5 is the second entry, whose
    // count drops to 0 while the first keeps its 2. The event carries the id.
    answer(Command::ExchangePrestige, {{"award_id", 5}, {"cur_avail_count", 0}, {"cur_prestige", "70"}});
    EXPECT_THAT(posted(), Contains(Event::PrestigeChanged));
    EXPECT_EQ(payloadInt(payloadOf(Event::PrestigeExchanged)), 5);
    EXPECT_EQ(module().getExchangeAward()[0]->getLimitNum(), 2);
    EXPECT_EQ(module().getExchangeAward()[1]->getLimitNum(), 0);
    EXPECT_EQ(user().getPrestige(), 70);
}

TEST_F(ArenaModel, TheArenaAndTheMatchBoardHearOnlyTheirOwnAnswers) {
    answer(Command::ArenaOpponents, {{"pvp_user", rivals({0, 0, 0})}});
    // The key vaild_beat_times has to stay spelt like this, for getValidBeatTime() gets its value
    // from it.
    answer(Command::MatchBoard, {{"match_pvp_user", rivals({1})}, {"vaild_beat_times", 4}, {"total_beat_times", 5}});
    EXPECT_EQ(flags().size(), 3u);
    // Both models offer this list, but the board keeps its rivals in getMatchHeroList(), so
    // neither answer may reach the other's list.
    EXPECT_TRUE(board().getMatchArenaGradePlayerList().empty());
    EXPECT_EQ(board().getMatchHeroList().size(), 1u);
    EXPECT_EQ(board().getValidBeatTime(), 4);
    EXPECT_FALSE(board().isPVP());
    EXPECT_EQ(board().getBattleType(), 1);
    EXPECT_TRUE(module().isPVP());
    EXPECT_EQ(module().getBattleType(), 0);
}

TEST_F(ArenaModel, TheBoardFollowsItsAnswers) {
    // With the clock stopped, time passes only where the test moves it, and the seconds left can
    // be compared exactly.
    engine::clock::freeze(1'781'000'000'000);
    answer(Command::MatchBoard, {{"match_pvp_user", rivals({0, 1})},
                                 {"remain_time", 90},
                                 {"valid_award_times", 2},
                                 {"recv_ranking_award", true}});
    EXPECT_TRUE(board().isHaveRankingAward());
    EXPECT_EQ(board().getRemainTime(), 90u);
    // What is left counts on from the answer with the time passed, as when the board's countdown is built again
    // after a spin of the wheel or a sleep; the phone's clock set by hand is no time passed.
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"half a minute", [] { engine::clock::advance(30); }},
        {"the phone's clock set forward an hour alone", [] { engine::clock::setTimeOfDayBy(3600); }},
        {"the phone's clock set back two hours", [] { engine::clock::setTimeOfDayBy(-7200); }},
    };
    // The moves below add up: the first takes 90 down to 60, and the two changes to the time of
    // day must leave it there.
    answer(Command::MatchBoard, {{"remain_time", 90}});
    for (const auto& [what, move] : moves) {
        move();
        EXPECT_EQ(board().getRemainTime(), 60u) << what;
    }
    // Three days are far more than the 60 seconds left. The count is unsigned, so it has to stop
    // at 0 instead of wrapping round to a huge number.
    engine::clock::advance(3 * 86'400);
    EXPECT_EQ(board().getRemainTime(), 0u) << "three days later";
    // An answer that leaves everything out resets the board: no rivals, no ranking award and no
    // spins.
    answer(Command::MatchBoard, {});
    EXPECT_TRUE(board().getMatchHeroList().empty());
    EXPECT_FALSE(board().isHaveRankingAward());
    EXPECT_EQ(board().getValidAwardTime(), 0);
    EXPECT_THAT(posted(), Contains(Event::MatchStateChanged));

    // A refresh renews the board but not the counts; a currency without its total changes nothing.
    answer(Command::MatchBoard, {{"vaild_beat_times", 3}, {"valid_award_times", 1}});
    const auto gold = user().getUserGold();
    answer(Command::RefreshMatchBoard, {{"match_pvp_user", rivals({0, 0, 0, 0})}, {"currency", 1}});
    EXPECT_EQ(board().getMatchHeroList().size(), 4u);
    EXPECT_EQ(board().getValidBeatTime(), 3);
    EXPECT_EQ(user().getUserGold(), gold);

    // The wheel's answer gives the new total and not the prize, which is the difference: 11000
    // less the 5000 held makes 6000.
    SkillModule::getInstance()->addTotalPotionNum(5000);
    answer(Command::SpinRewardWheel, {{"remain_times", 0}, {"skill_potion", 11000}});
    EXPECT_EQ(payloadInt(payloadOf(Event::RewardWheelResult)), 6000);
    EXPECT_EQ(board().getValidAwardTime(), 0);
    answer(Command::SpinRewardWheel, {{"remain_times", 0}, {"skill_potion", 11000}});
    // The total is 11000 already, so the same answer again brings 0. The fallback of -1 tells a
    // real payload of 0 from a missing one.
    EXPECT_EQ(payloadInt(payloadOf(Event::RewardWheelResult), -1), 0);
    // The clock is shared by the whole test program; left frozen, it would stand still for the
    // tests that follow.
    engine::clock::useSystemTime();
}

}  // namespace
