/*
 * Plays through the tavern's bounties, floors and brawl, checking both the answers to requests and
 * the pushes the server sends unasked. Pushes collect in the world until takePushes fetches them,
 * so a test clears them before the stretch it wants to count. Progress depends on the clock, which
 * makes the order and size of the advances part of each test.
 */
#include <algorithm>

#include "data/tables/PVPTavernConfigManager.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class BountyRules : public SandboxTest {
protected:
    // A task is named by both of its ids, copied from the task as the server dealt it.
    json::Value naming(const json::Value& task) {
        return json::object({{"task_id", task["task_id"]}, {"seq_id", task["seq_id"]}});
    }
    // Fetches all waiting pushes and keeps the bounty ones in order. The others are lost to later
    // calls.
    std::vector<json::Value> bountyPushes() {
        std::vector<json::Value> found;
        for (const Push& push : world().takePushes()) {
            if (push.command == Command::BountyPush) found.push_back(push.body["updated_task"]);
        }
        return found;
    }
};

TEST_F(BountyRules, OnlyTheRunningTaskCountsAndItsClockStartsAtTheLastAnswer) {
    const auto tasks = ask(Command::BountyList)["task"];
    ASSERT_EQ(tasks.size(), 4u);
    EXPECT_EQ(ask(Command::BountyList)["task"].size(), 4u) << "dealt once a day";

    // The second of the sample deal asks for ten minutes of play and nothing else.
    const json::Value& regulars = tasks[1];
    EXPECT_EQ(resultOf(Command::ClaimBounty, naming(regulars)), RetCode::E_INVALID_OP) << "not done";
    // Started only so that starting the second task has a running one to end.
    ask(Command::StartBounty, naming(tasks[0]));
    const auto started = ask(Command::StartBounty, naming(regulars))["task"];
    EXPECT_EQ(started["remain_time"], 30 * 60);
    const auto list = ask(Command::BountyList)["task"];
    EXPECT_EQ(list[0]["start_time"], 0) << "starting one ends the other";

    // Drops what the requests so far have pushed, so that the five counted below come from the
    // five minutes alone.
    world().takePushes();
    // Advancing minute by minute matters: one push is expected for each step.
    for (int played = 0; played < 5; ++played) advance(minute);
    auto pushed = bountyPushes();
    ASSERT_EQ(pushed.size(), 5u);
    EXPECT_EQ(pushed.back()["sub_task"][0]["cur_step"], 5);
    EXPECT_EQ(pushed.back()["remain_time"], 30 * 60) << "as of the list answer, which the client counts from";

    // Six more minutes make eleven in all, one past the target of ten, so the step count has to
    // stop at 10.
    for (int played = 0; played < 6; ++played) advance(minute);
    pushed = bountyPushes();
    ASSERT_FALSE(pushed.empty());
    EXPECT_TRUE(pushed.back()["finished"].asBool());
    EXPECT_EQ(pushed.back()["sub_task"][0]["cur_step"], 10) << "never past the target";

    const auto claimed = ask(Command::ClaimBounty, naming(regulars));
    EXPECT_FALSE(claimed["del"].asBool()) << "this one comes back";
    EXPECT_EQ(ask(Command::BountyList)["task"][1]["start_time"], 0);
    EXPECT_EQ(resultOf(Command::ClaimBounty, naming(regulars)), RetCode::E_INVALID_OP) << "once";

    // Giving up removes the task for good, so the list falls from four to three, while the claimed
    // one kept its place.
    ask(Command::GiveUpBounty, naming(tasks[3]));
    EXPECT_EQ(ask(Command::BountyList)["task"].size(), 3u);
}

class TavernRules : public SandboxTest {
protected:
    // Counts only pushes addressed to this player that carry the brawl state. It fetches them too,
    // so each call counts what came since the last.
    int floorPushesToMe() {
        const auto pushes = world().takePushes();
        return static_cast<int>(std::ranges::count_if(pushes, [this](const Push& push) {
            return push.to == me().id && push.command == Command::TavernFloorPush && push.body.isMember("brawl_state");
        }));
    }
};

TEST_F(TavernRules, EnteringTellsTheFloorEvenWhereThePlayerStoodAlready) {
    const int floor = ask(Command::EnterTavern, json::object({{"spec_floor", -1}}))["entered_floor"].asInt();
    EXPECT_EQ(floorPushesToMe(), 1);
    // Back without having left: the same floor, and a screen that knows nothing of the brawl yet.
    EXPECT_EQ(ask(Command::EnterTavern, json::object({{"spec_floor", -1}}))["entered_floor"], floor);
    EXPECT_EQ(floorPushesToMe(), 1);
}

class BrawlRules : public SandboxTest {};

TEST_F(BrawlRules, PlayersPayOnceToTakePartAndClaimOnceWhenItEnds) {
    // The sample game's brawl fights from noon, which is when these tests begin.
    EXPECT_EQ(ask(Command::BrawlState, json::object({{"start_pos", 0}, {"end_pos", -1}}))["state"], 3);
    EXPECT_EQ(resultOf(Command::JoinBrawl, json::object({{"apply_mode", 1}})), RetCode::E_INVALID_OP) << "too late";

    // Twelve hours on from noon, which brings the brawl from state 3 to state 2, where joining is
    // allowed.
    advance(day - 12 * hour);  // the next morning: taking in
    const auto& settings = *PVPTavernConfigManager::getInstance();
    // Gives the entry price so that the player can afford to join; the gold is read afterwards as
    // the base for the payment.
    arrange([&](Player& player) { player.give(Balance::Gold, settings.getNormalCost()); });
    const auto gold = me().balance(Balance::Gold);
    auto state = ask(Command::BrawlState, json::object({{"start_pos", 0}, {"end_pos", 9}}));
    EXPECT_EQ(state["state"], 2);
    EXPECT_EQ(state["ranking"], -1);
    // Both ends of the range count, so positions 0 to 9 are at most ten players.
    EXPECT_LE(state["brawl_user"].size(), 10u);
    ask(Command::JoinBrawl, json::object({{"apply_mode", 1}}));
    EXPECT_EQ(me().balance(Balance::Gold), gold - settings.getNormalCost());
    EXPECT_EQ(resultOf(Command::JoinBrawl, json::object({{"apply_mode", 1}})), RetCode::E_INVALID_OP) << "once";
    // The ranking was -1 before joining, so any other value shows that the player is now listed.
    EXPECT_NE(ask(Command::BrawlState, json::object({{"start_pos", 0}, {"end_pos", -1}}))["ranking"], -1);
    EXPECT_EQ(figureJson(me())["state"], 1);

    EXPECT_EQ(resultOf(Command::ExchangeBrawlAward), RetCode::E_INVALID_OP) << "not ended";
    // From midnight this leads to nine in the evening of the same day, so the prize belongs to the
    // brawl just joined.
    advance(21 * hour);  // evening: ended
    ask(Command::ExchangeBrawlAward);
    EXPECT_EQ(resultOf(Command::ExchangeBrawlAward), RetCode::E_INVALID_OP) << "the button stays, the prize does not";
    EXPECT_TRUE(ask(Command::BrawlState, json::object({{"start_pos", 0}, {"end_pos", -1}}))["recved_award"].asBool());
}

}  // namespace
}  // namespace sandbox
