/*
 * Plays the arena as a client would: draw a set of rivals, start a battle by position, then report
 * the outcome with the factor received at the start. Around that cycle it checks credits,
 * promotion series, decay after idle days, the ranking, prestige exchanges and the match board
 * with its reward wheel. The fixture prepares a veteran with extra energy, and setArena puts grade
 * and credits where a case needs them.
 */
#include "sandbox/features/Arena.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// In diamonds, charged when a refresh names no stone.
constexpr int refreshPrice = 20;

class Arena : public SandboxTest {
protected:
    Arena() {
        becomeVeteran();
        arrange([](Player& player) { player.give(Balance::Energy, 500); });
    }

    // Uses the control entry rather than a player's command. Fields left out keep their value: a
    // later call with credits alone does not touch the grade.
    void setArena(const json::Value& fields) {
        json::Value body = fields;
        body["user_id"] = json::decimal(m_me);
        m_game->control("arena", body);
    }

    json::Value rivals(bool refresh = false, bool promotion = false) {
        return ask(Command::ArenaOpponents, json::object({{"refresh", refresh}, {"promotion", promotion}}));
    }

    // Fights the rival at that position, claiming the outcome.
    json::Value fight(int pos, bool win, Command start = Command::ArenaBattle,
                      Command end = Command::ArenaBattleResult) {
        // The factor from this answer has to be handed back with the result, since a result with a
        // different one is rejected.
        const auto battle = ask(start, json::object({{"pos", pos}}));
        return ask(end, json::object({{"pos", pos}, {"random_factor", battle["random_factor"]}, {"win", win}}));
    }
};

TEST_F(Arena, RivalsCarryTheirGradeAndTheirPlaceInTheSet) {
    const auto answer = rivals();
    ASSERT_EQ(json::size(answer["pvp_user"]), 3);
    for (int pos = 0; pos < 3; ++pos) {
        const auto& rival = answer["pvp_user"][pos];
        EXPECT_EQ(rival["pos"], pos);
        EXPECT_TRUE(rival["user_id"].isString());
        EXPECT_EQ(rival["beat_flag"], 0);
        // Here ranking carries the rival's arena grade; in the top list the same key holds the
        // place in the list.
        EXPECT_EQ(rival["ranking"], world().find(json::getUInt64(rival, "user_id"))->arenaGrade);
        EXPECT_TRUE(rival["avatar"].isObject());
        // One battle index for each hero of the rival.
        EXPECT_EQ(json::size(rival["battle_index"]), json::size(rival["hero"]));
    }
    EXPECT_EQ(rivals()["pvp_user"], answer["pvp_user"]) << "a set that is not fought stays";
    EXPECT_EQ(json::size(rivals(true)["pvp_user"]), 3) << "a re-roll draws again";
    EXPECT_EQ(arenaGradeOfLevel(1), 0);
    EXPECT_EQ(arenaGradeOfLevel(100), 25);
}

TEST_F(Arena, EveryResultSaysAllItsFiguresAndCreditsStopAtAHundred) {
    // At 90 credits a win reaches the limit of 100, and the defeat that follows takes 10 off, back
    // to 90.
    setArena(json::object({{"credits", 90}}));
    // Draws the set that the positions 0 to 2 below refer to.
    rivals();
    const auto won = fight(0, true);
    for (const char* key : {"cur_arena_grade", "cur_grade_credits", "play_arena_grade_times",
                            "play_arena_grade_win_times", "grade_upgraded", "stop_promotion", "cur_prestige"}) {
        EXPECT_TRUE(json::has(won, key)) << key;
    }
    EXPECT_EQ(won["cur_grade_credits"], 100);
    EXPECT_EQ(json::size(won["miss_item"]), 2);
    EXPECT_TRUE(won["cur_prestige"].isString());
    EXPECT_EQ(resultOf(Command::ArenaBattle, json::object({{"pos", 0}})), RetCode::E_INVALID_OP) << "fought already";

    const auto lost = fight(1, false);
    EXPECT_EQ(lost["cur_grade_credits"], 90);
    EXPECT_EQ(lost["play_arena_grade_times"], 2);
    EXPECT_EQ(lost["play_arena_grade_win_times"], 1);
    // A defeat leaves the key out altogether instead of sending an empty list.
    EXPECT_FALSE(json::has(lost, "miss_item"));
    const auto profile = ask(Command::PlayerProfile, json::object({{"dest_user_id", json::decimal(m_me)}}));
    EXPECT_EQ(profile["play_arena_grade_times"], 2) << "others see the same tally";
    EXPECT_EQ(profile["play_arena_grade_win_times"], 1);

    const auto battle = ask(Command::ArenaBattle, json::object({{"pos", 2}}));
    // The factor is one more than the one handed out, so the claimed win must not count.
    EXPECT_EQ(resultOf(Command::ArenaBattleResult,
                       json::object({{"random_factor", battle["random_factor"].asUInt() + 1}, {"win", true}})),
              RetCode::E_BATTLE_REJECTED);
}

TEST_F(Arena, APromotionSeriesIsBestOfThreeAndEndsItsSet) {
    // One credit short of the 100 that a promotion series requires.
    setArena(json::object({{"grade", 4}, {"credits", 99}}));
    EXPECT_EQ(resultOf(Command::ArenaOpponents, json::object({{"promotion", true}})), RetCode::E_INVALID_OP);

    setArena(json::object({{"credits", 100}}));
    const auto series = rivals(false, true);
    EXPECT_EQ(ask(Command::ArenaState)["promotion"], true);
    EXPECT_EQ(fight(0, true)["grade_upgraded"], false);
    // One defeat in three battles does not end the series; the win that follows is the second and
    // decides it.
    EXPECT_EQ(fight(1, false)["stop_promotion"], false);
    const auto promoted = fight(2, true);
    EXPECT_EQ(promoted["grade_upgraded"], true);
    EXPECT_EQ(promoted["cur_arena_grade"], 5);
    // Promotion from grade 4 to 5 starts the credits again at 0.
    EXPECT_EQ(promoted["cur_grade_credits"], 0);
    // The series set is spent once it is decided, so the next request draws other rivals.
    EXPECT_NE(rivals()["pvp_user"], series["pvp_user"]);

    setArena(json::object({{"credits", 100}}));
    rivals(false, true);
    fight(0, false);
    // Two defeats settle the series without a third battle. The grade stays at 5 and the credits
    // drop from 100 to 80.
    const auto failed = fight(1, false);
    EXPECT_EQ(failed["stop_promotion"], true);
    EXPECT_EQ(failed["grade_upgraded"], false);
    EXPECT_EQ(failed["cur_grade_credits"], 80);
    EXPECT_EQ(failed["cur_arena_grade"], 5);
    // After the failed series no set is left until the next one is requested.
    EXPECT_EQ(json::size(ask(Command::ArenaState)["pvp_user"]), 0);
}

TEST_F(Arena, AnIdleDayCostsAGradeFromTheSecondTierOn) {
    setArena(json::object({{"grade", 5}}));
    advance(day);
    const auto state = ask(Command::ArenaState);
    EXPECT_EQ(state["degraded"], true);
    EXPECT_EQ(state["ori_grade"], 5);
    // The first idle day takes grade 5 down to 4. The second changes nothing, because grade 4 lies
    // below the range that decays.
    EXPECT_EQ(state["cur_grade"], 4);
    // Reading the state clears the notice, so the first answer has to be kept for the checks
    // above.
    EXPECT_FALSE(json::has(ask(Command::ArenaState), "degraded")) << "told once";
    advance(day);
    EXPECT_EQ(ask(Command::ArenaState)["cur_grade"], 4);
}

TEST_F(Arena, TheTopListCountsFromNoughtWithoutBeatFlags) {
    const auto top = ask(Command::ArenaRanking)["top_pvp_user"];
    ASSERT_EQ(json::size(top), 20);
    EXPECT_EQ(top[0]["ranking"], 0);
    EXPECT_EQ(top[19]["ranking"], 19);
    EXPECT_FALSE(json::has(top[0], "beat_flag"));
    EXPECT_TRUE(top[0]["avatar"].isObject());
    // Compares only the two ends of the list; equal levels are allowed.
    EXPECT_GE(top[0]["level"].asInt(), top[19]["level"].asInt());
}

// Their profiles show a record of battles, won in a share that rises with their grade, never a spotless one.
TEST_F(Arena, SimulatedPlayersHaveFoughtForTheirGrade) {
    // Counts the profiles checked, so that an empty ranking cannot pass by skipping the loop.
    int shown = 0;
    const auto top = ask(Command::ArenaRanking);
    for (const auto& rival : json::elements(top, "top_pvp_user")) {
        const auto profile = ask(Command::PlayerProfile, json::object({{"dest_user_id", rival["user_id"]}}));
        const int battles = json::getInt(profile, "play_arena_grade_times");
        const int wins = json::getInt(profile, "play_arena_grade_win_times");
        const std::string name = json::getString(rival, "nick_name");
        EXPECT_GT(battles, 0) << name;
        EXPECT_GT(wins, 0) << name;
        EXPECT_LT(wins, battles) << name;
        ++shown;
    }
    EXPECT_EQ(shown, 20);
}

TEST_F(Arena, AnExchangeNeedsItsGradeAndItsCount) {
    const auto list = ask(Command::PrestigeAwards)["award"];
    ASSERT_GE(json::size(list), 5);
    // The requirement is counted downwards: 26 stands for grade 0 and 16 for grade 10, so a
    // smaller number asks for a higher grade.
    EXPECT_EQ(list[0]["limit_grade"], 26);
    EXPECT_EQ(list[4]["limit_grade"], 16);  // grade 10
    EXPECT_EQ(resultOf(Command::ExchangePrestige, json::object({{"award_id", list[4]["award_id"]}})),
              RetCode::E_INVALID_OP);

    const auto prestige = me().balance(Balance::Prestige);
    const auto first = ask(Command::ExchangePrestige, json::object({{"award_id", list[0]["award_id"]}}));
    // The list is fetched once before any exchange, so its limit_count is still the full allowance
    // here.
    EXPECT_EQ(first["cur_avail_count"], list[0]["limit_count"].asInt() - 1);
    EXPECT_EQ(json::getInt64(first, "cur_prestige"), prestige - list[0]["prestige"].asInt());
    EXPECT_TRUE(first["award"].isObject());
    // Starts from the count left after the first exchange and uses up exactly the rest; with an
    // allowance of one the loop does not run.
    for (int left = first["cur_avail_count"].asInt(); left > 0; --left) {
        ask(Command::ExchangePrestige, json::object({{"award_id", list[0]["award_id"]}}));
    }
    EXPECT_EQ(resultOf(Command::ExchangePrestige, json::object({{"award_id", list[0]["award_id"]}})),
              RetCode::E_REDEEMED);
    // In a fresh list limit_count is what remains, not the original allowance.
    EXPECT_EQ(ask(Command::PrestigeAwards)["award"][0]["limit_count"], 0);
}

TEST_F(Arena, TheMatchBoardPaysASpinForEachWin) {
    const auto board = ask(Command::MatchBoard);
    ASSERT_EQ(json::size(board["match_pvp_user"]), 6);
    EXPECT_TRUE(board["match_pvp_user"][0]["user_id"].isString());
    EXPECT_GT(board["remain_time"].asInt(), 0);
    // The keys vaild_beat_times and valid_award_times are spelled differently, and each must match
    // the answer letter by letter.
    EXPECT_EQ(board["vaild_beat_times"], board["total_beat_times"]);
    // Without a win there is no spin to use.
    EXPECT_EQ(resultOf(Command::SpinRewardWheel), RetCode::E_INVALID_OP);

    // The same cycle as in the arena, with the match board's own pair of commands.
    fight(0, true, Command::MatchBattle, Command::MatchBattleResult);
    const auto after = ask(Command::MatchBoard);
    EXPECT_EQ(after["match_pvp_user"][0]["beat_flag"], 1);
    EXPECT_EQ(after["valid_award_times"], 1);
    EXPECT_EQ(after["vaild_beat_times"], board["vaild_beat_times"].asInt() - 1);

    const auto potions = me().balance(Balance::SkillPotion);
    const auto spin = ask(Command::SpinRewardWheel);
    EXPECT_EQ(spin["remain_times"], 0);
    // The answer holds the new total, so the balance from before the spin has to be subtracted to
    // get the prize.
    const auto gained = spin["skill_potion"].asInt64() - potions;
    EXPECT_GE(gained, 2000);
    EXPECT_LE(gained, 21999);
}

TEST_F(Arena, ARefreshTakesAStoneOrDiamonds) {
    const int stone = itemWith(AbilityType::RefreshStone);
    ask(Command::MatchBoard);
    const auto held = me().bag.count(stone);
    int place = 0;
    // The command needs the stone's place in the bag as well as its id. If several stacks hold it,
    // the last one visited is used.
    for (const auto& [at, item] : me().bag.items) {
        if (item.id == stone) place = at;
    }
    ASSERT_GT(held, 0);
    const auto withStone = ask(Command::RefreshMatchBoard,
                               json::object({{"refresh_item", json::object({{"pos", place}, {"id", stone}})}}));
    EXPECT_EQ(me().bag.count(stone), held - 1);
    EXPECT_EQ(withStone["del_item"]["pos"], place);
    EXPECT_EQ(json::size(withStone["match_pvp_user"]), 6);

    // Read after the refresh by stone, so that only the paid refresh enters the difference.
    const auto diamonds = me().balance(Balance::Diamond);
    const auto paid = ask(Command::RefreshMatchBoard);
    EXPECT_EQ(me().balance(Balance::Diamond), diamonds - refreshPrice);
    EXPECT_TRUE(json::has(paid, "currency"));
    // The remaining diamonds are reported only as the value of the currency named beside it.
    EXPECT_EQ(json::getInt64(paid, "cur_val"), diamonds - refreshPrice);
}

}  // namespace
}  // namespace sandbox
