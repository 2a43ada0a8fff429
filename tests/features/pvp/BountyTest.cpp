/*
 * Checks how the bounty module keeps its tasks when answers and pushes arrive, and how a task's
 * remaining time runs. Most messages are posted directly as events, so a test decides their exact
 * content and needs no server behaviour. The fixture loads three tasks, of which 11 is started,
 * and the tests change the list from there. Pushed progress is held apart from the list until it
 * is explicitly taken over.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/TarvelTime.h"
#include "engine/core/Values.h"
#include "features/pvp/model/RewardsModule.h"
#include "tools/drive/Session.h"

namespace {

// Conditions of the sample game: 104 counts minutes, 108 tavern challenges (told only in the tavern), 101 chat.
json::Value task(std::uint64_t seqId, unsigned started, std::vector<std::pair<int, unsigned>> conditions,
                 bool finished = false, unsigned remain = 600) {
    // Every condition takes 10 steps and counts as finished from 10 on. The task's own finished
    // flag is passed separately and is not derived from them.
    json::Value steps(Json::arrayValue);
    for (const auto& [id, done] : conditions) {
        steps.append(
            json::object({{"sub_task_id", id}, {"cur_step", done}, {"total_steps", 10}, {"finished", done >= 10}}));
    }
    return json::object({{"task_id", 1},
                         {"start_time", started},
                         {"remain_time", remain},
                         {"finished", finished},
                         {"sub_task", steps},
                         {"seq_id", json::decimal(seqId)}});
}

// Marks the body as accepted and posts it as if it had just come in. Refusals have to be posted
// directly, because this overwrites ret.
void answer(Command command, json::Value body) {
    body["ret"] = 0;
    post(command, json::write(body));
}

class BountyTest : public testing::Test {
protected:
    BountyTest() {
        game.login();
        // Only task 11 has a start time other than 0, which is what makes it the started one. Its
        // conditions stand at 0, 2 and 0, the values that later checks compare with.
        answer(Command::BountyList,
               json::object({{"task", json::array(std::vector{task(11, 5, {{104, 0}, {108, 2}, {101, 0}}),
                                                              task(12, 0, {{104, 0}}), task(13, 0, {{103, 0}})})}}));
    }

    // Members are initialised in the order they are declared, so this reference is bound before
    // the session is built.
    RewardsModule& bounties = *RewardsModule::getInstance();
    drive::Session game{{.veteran = true}};
};

TEST_F(BountyTest, ClaimsStartsAndGivingUpChangeTheList) {
    EXPECT_TRUE(bounties.isLoaded());
    EXPECT_EQ(bounties.getStartedReward()->seq_id, 11u);
    // Task 11 has the chat condition 101 and is started. Once task 12, which has only 104, takes
    // its place, the answer turns false.
    EXPECT_TRUE(bounties.isDoingChatTask());

    // Starting another ends the first.
    answer(Command::StartBounty, json::object({{"task", task(12, 9, {{104, 0}})}}));
    EXPECT_EQ(std::ranges::count_if(bounties.getRewards(), &Reward::isStart), 1);
    EXPECT_EQ(bounties.getStartedReward()->seq_id, 12u);
    EXPECT_FALSE(bounties.isDoingChatTask());
    // Ending a task also clears its progress: this condition stood at 2.
    EXPECT_EQ(bounties.getRewardBySeqID(11)->subTasks[1].cur_step, 0u);

    // A claim keeps the task, not started, only when told so.
    answer(Command::ClaimBounty, json::object({{"seq_id", "12"}, {"del", false}}));
    // The fallback is true, so a missing payload cannot pass for the expected false.
    EXPECT_EQ(json::asBool(game.lastPayload(Event::BountyClaimed), true), false);
    ASSERT_NE(bounties.getRewardBySeqID(12), nullptr);
    EXPECT_FALSE(bounties.getRewardBySeqID(12)->isStart());
    // Without the del field the claimed task is removed.
    answer(Command::ClaimBounty, json::object({{"seq_id", "12"}}));
    EXPECT_EQ(bounties.getRewardBySeqID(12), nullptr);

    answer(Command::GiveUpBounty, json::object({{"seq_id", "99"}}));
    EXPECT_EQ(game.posted(Event::BountyGivenUp), 1) << "even for a task that is not there";
    answer(Command::GiveUpBounty, json::object({{"seq_id", "13"}}));
    // Tasks 12 and 13 are gone, so 11 is left; giving up the unknown 99 removed nothing.
    EXPECT_EQ(bounties.getRewards().size(), 1u);

    // A refusal changes nothing.
    post(Command::BountyList, json::write(json::object({{"ret", 1}})));
    EXPECT_EQ(bounties.getRewards().size(), 1u);
    // An accepted answer without a task field means an empty list, in contrast to the refusal
    // before it.
    answer(Command::BountyList, json::object());
    EXPECT_TRUE(bounties.getRewards().empty());
    // One load from the fixture and one from the empty answer; the refusal posted none.
    EXPECT_EQ(game.posted(Event::BountiesLoaded), 2);
}

TEST_F(BountyTest, TheClockCountsFromTheLastAnswer) {
    // Refers to the task inside the module's list, so the list must not be replaced while this is
    // in use.
    const Reward& started = *bounties.getStartedReward();
    EXPECT_EQ(started.getRealRemainTime(), 600u);
    game.skipTime(5);
    EXPECT_EQ(started.getRealRemainTime(), 595u);
    EXPECT_FALSE(started.isFailed());
    // A phone's clock set by hand, which the server's does not follow, counts as no time, neither while it runs nor
    // once over: set back it gives no time back, and set forward alone it takes none.
    game.moveGameClock(-3600);
    EXPECT_EQ(started.getRealRemainTime(), 595u);
    game.moveGameClock(7200);
    EXPECT_EQ(started.getRealRemainTime(), 595u);
    game.moveGameClock(-3600);
    game.skipTime(1000);
    // 595 seconds were left and 1000 have passed. The result stops at 0; as an unsigned number it
    // would otherwise wrap to a huge remaining time.
    EXPECT_EQ(started.getRealRemainTime(), 0u);
    EXPECT_TRUE(started.isFailed());
    // A failed task stays failed when the phone's clock is set back.
    game.moveGameClock(-3600);
    EXPECT_EQ(started.getRealRemainTime(), 0u);
    EXPECT_TRUE(started.isFailed());

    Reward done;
    done.initWithJson(task(20, 5, {{104, 10}}, true, 0));
    EXPECT_FALSE(done.isFailed()) << "a finished task never fails";
}

TEST_F(BountyTest, ChallengesAreToldOnlyInTheTavern) {
    const struct {
        std::vector<std::pair<int, unsigned>> pushed;
        bool told;
    } cases[] = {
        {{{104, 3}, {108, 2}, {101, 0}}, true},   // minutes
        {{{104, 0}, {108, 4}, {101, 0}}, false},  // more challenges
        {{{104, 0}, {108, 2}, {101, 1}}, true},   // chat
        {{{104, 0}, {108, 2}}, true},             // fewer conditions than the list's: only those compared
    };
    // Each push is compared with the list's 0, 2 and 0, not with the push before it. Only the
    // second case, where 108 goes from 2 to 4 and nothing else moves, stays silent; the last is
    // told although nothing in it moved.
    for (const auto& [pushed, told] : cases) {
        const int before = game.posted(Event::BountyUpdated);
        post(Command::BountyPush, json::write(json::object({{"updated_task", task(11, 5, pushed)}})));
        EXPECT_EQ(game.posted(Event::BountyUpdated) - before, told ? 1 : 0);
        ASSERT_TRUE(bounties.getTheLatestStartingReward());
        EXPECT_EQ(bounties.getStartedReward()->subTasks[0].cur_step, 0u) << "the list waits for the panel";
    }
    // Puts the held push into the list before dropping it. The last push had two conditions, so
    // the task in the list now has two instead of three.
    bounties.resetTheStartingReward();
    bounties.setTheLatestStartingRewardNULL();
    EXPECT_EQ(bounties.getStartedReward()->subTasks.size(), 2u);
}

}  // namespace
