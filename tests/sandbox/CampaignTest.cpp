/*
 * Plays the campaign through the server's commands and compares the return codes, the answers and
 * the player's own state. A battle takes two requests: StageBattle hands out a random_factor, and
 * StageBattleResult has to bring it back along with the same stage. Tests that need a player
 * further on write that state through arrange before they ask for anything.
 */
#include "sandbox/rules/CampaignProgress.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr int sweepTicket = 400102;

json::Value stage(int dungeon, int mission, int difficulty) {
    return json::object({{"dungeon_id", dungeon}, {"stage_id", mission}, {"difficulty", difficulty}});
}

// Takes the body by value, so the caller's object stays as it was and one request can be the base
// of several variants.
json::Value with(json::Value body, std::initializer_list<json::Field> fields) {
    addFields(body, json::object(fields));
    return body;
}

class CampaignRules : public SandboxTest {
protected:
    // Asks for the battle, and returns the body of its result.
    json::Value begin(const json::Value& where, bool win = true) {
        // The battle has to be asked for first, as its answer is the only source of the factor
        // that the result must carry.
        const auto seed = ask(Command::StageBattle, where)["random_factor"];
        return with(where, {{"random_factor", seed}, {"win", win}, {"drop_treasure", true}});
    }
    json::Value win(const json::Value& where) { return ask(Command::StageBattleResult, begin(where)); }
};

TEST_F(CampaignRules, RefusesStagesThatAreLockedUnknownOrUnaffordable) {
    // A new player has cleared nothing, so the second mission, the second difficulty and the
    // second dungeon are all still closed.
    for (const auto& locked : {stage(1, 2, 1), stage(1, 1, 2), stage(2, 1, 1)}) {
        EXPECT_EQ(resultOf(Command::StageBattle, locked), RetCode::E_COND_NOT_REACHED);
    }
    EXPECT_NE(resultOf(Command::StageBattle, stage(1, 7, 1)), RetCode::OK);
    // Leaves 4 stamina, one short of the 5 that the test of a loss sees this stage cost.
    arrange([](Player& player) { player.spend(Balance::Stamina, player.balance(Balance::Stamina) - 4); });
    EXPECT_EQ(resultOf(Command::StageBattle, stage(1, 1, 1)), RetCode::E_NOT_ENOUGH_STAMINA);
}

TEST_F(CampaignRules, AResultCountsOnceAndOnlyForItsOwnStage) {
    const auto result = begin(stage(1, 1, 1));
    // The refused result must not use up the battle, since the unchanged one is still accepted
    // right after it.
    EXPECT_EQ(resultOf(Command::StageBattleResult, with(result, {{"stage_id", 6}})), RetCode::E_BATTLE_REJECTED);
    EXPECT_EQ(resultOf(Command::StageBattleResult, result), RetCode::OK);
    EXPECT_EQ(resultOf(Command::StageBattleResult, result), RetCode::E_BATTLE_REJECTED);

    // Clearing the same stage again at the same difficulty adds no star, so the total stays at 1.
    win(stage(1, 1, 1));
    EXPECT_EQ(me().stars, 1);
}

TEST_F(CampaignRules, ALossCostsStaminaAndClearsOldDrops) {
    const auto stamina = me().balance(Balance::Stamina);
    const auto answer = ask(Command::StageBattleResult, begin(stage(1, 1, 1), false));
    EXPECT_EQ(me().balance(Balance::Stamina), stamina - 5);
    // The field has to be there as an empty array; a missing one would read as null and not be
    // equal.
    EXPECT_EQ(answer["stage_slot"], json::Value(Json::arrayValue));
    EXPECT_EQ(me().stars, 0);
}

TEST_F(CampaignRules, TheCardsShowOnlyWhatTheBagTook) {
    // Without pages the bag can take nothing, which leaves gold as the one card to show.
    arrange([](Player& player) { player.bag.pages = 0; });
    const auto gold = me().balance(Balance::Gold);
    const auto cards = win(stage(1, 1, 1))["stage_slot"];
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]["gold"].asInt(), me().balance(Balance::Gold) - gold);
}

TEST_F(CampaignRules, TheRoadEndsAtTheLastDungeon) {
    arrange([](Player& player) {
        // Five of the six missions are cleared beforehand, so this win finishes dungeon 30, and
        // the progress must stay at 30 rather than go on to 31.
        player.mainProgress = 30;
        for (int mission = 1; mission < 6; ++mission) clearStage(player, stageAt(30, mission, 1));
    });
    EXPECT_EQ(win(stage(30, 6, 1))["main_progress"], 30);
}

TEST_F(CampaignRules, ChestsAndTheRankingCountStarsThatTheChurchHasSpent) {
    becomeVeteran();
    // Spent stars are imitated by setting the balance to 0; the chest must open and the ranking
    // must count all the same.
    arrange([](Player& player) { player.stars = 0; });
    const auto chest = [](int dungeon, int id) { return json::object({{"dungeon_id", dungeon}, {"chest_id", id}}); };
    EXPECT_EQ(resultOf(Command::OpenStarChest, chest(1, 2)), RetCode::OK);
    EXPECT_EQ(resultOf(Command::OpenStarChest, chest(1, 2)), RetCode::E_REDEEMED);
    EXPECT_EQ(resultOf(Command::OpenStarChest, chest(12, 0)), RetCode::E_NOT_ENOUGH_STAR);
    EXPECT_NE(resultOf(Command::OpenStarChest, chest(1, 3)), RetCode::OK);
    EXPECT_EQ(ask(Command::StarRanking)["star_count"], 138);
}

TEST_F(CampaignRules, ASweepUsesTicketsFirstAndThenDiamonds) {
    const auto sweep = [](int times) { return with(stage(1, 1, 1), {{"clean_times", times}}); };
    // One cleared difficulty is not enough: the same sweep is open only once 2 and 3 are cleared
    // as well.
    arrange([](Player& player) { clearStage(player, stageAt(1, 1, 1)); });
    EXPECT_EQ(resultOf(Command::Sweep, sweep(1)), RetCode::E_COND_NOT_REACHED);

    arrange([](Player& player) {
        for (const int difficulty : {2, 3}) clearStage(player, stageAt(1, 1, difficulty));
        // With two tickets and no diamonds, three sweeps lack the price of one, while two are paid
        // in full by tickets.
        player.give(Goods::item(sweepTicket, 2));
        player.spend(Balance::Diamond, player.balance(Balance::Diamond));
    });
    EXPECT_EQ(resultOf(Command::Sweep, sweep(-1)), RetCode::E_INVALID_OP);
    EXPECT_EQ(resultOf(Command::Sweep, sweep(10)), RetCode::E_VIP_LIMIT);
    EXPECT_EQ(resultOf(Command::Sweep, sweep(3)), RetCode::E_NOT_ENOUGH_DIAMOND);
    // Both tickets must have outlived the three refusals above for this to pass; each sweep gives
    // an award of its own.
    EXPECT_EQ(ask(Command::Sweep, sweep(2))["each_award"].size(), 2u);
    EXPECT_EQ(me().bag.count(sweepTicket), 0);
}

}  // namespace
}  // namespace sandbox
