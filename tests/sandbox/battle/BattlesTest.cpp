/*
 * Tests how the sandbox issues battles, accepts their results and describes them to clients.
 * start() and finish() run the two halves of a battle as requests of the fixture's player, and the
 * seed in the first answer is what ties the halves together. Other tests read the battle
 * description back into the simulator's own form and compare it there. The last test plays whole
 * battles automatically to show that skills have an effect.
 */
#include "sandbox/battle/Battles.h"

#include "features/battle/sim/BattleJson.h"
#include "features/battle/sim/rules/AutoPlay.h"
#include "sandbox/core/Tables.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// Dungeon 1, mission 1, lowest difficulty.
constexpr int firstMission = 1011;

class BattlesTest : public SandboxTest {
protected:
    // Copies the answer out of the request, which ends with the lambda.
    json::Value start(Command resultCommand) {
        json::Value answer;
        arrange([&](Player& player) {
            const auto body = json::object();
            Request request(world(), &player, body);
            startBattle(request, missionTeam(firstMission), resultCommand, firstMission);
            answer = request.answer;
        });
        return answer;
    }

    // Nothing when the result is refused.
    std::optional<BattleResult> finish(Command resultCommand, unsigned seed) {
        // Claims a win each time, so a refusal comes from the seed or the command and not from the
        // outcome.
        const auto body = json::object({{"random_factor", seed}, {"win", true}});
        BattleResult result;
        try {
            arrange([&](Player& player) {
                Request request(world(), &player, body);
                result = finishBattle(request, resultCommand);
            });
        } catch (const Refusal&) {
            return std::nullopt;
        }
        return result;
    }
};

TEST_F(BattlesTest, TakesOneResultForTheSeedThatItIssued) {
    // No battle has been started yet, so even seed 0 must not pass for an issued one.
    EXPECT_FALSE(finish(Command::StageBattleResult, 0));

    const unsigned seed = json::getUInt(start(Command::StageBattleResult), "random_factor");
    // A wrong seed and a wrong command are refused without using up the battle: the right pair
    // still succeeds below, and then fails when it is sent again.
    EXPECT_FALSE(finish(Command::StageBattleResult, seed + 1));
    EXPECT_FALSE(finish(Command::ArenaBattleResult, seed));

    const auto result = finish(Command::StageBattleResult, seed);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->won);
    EXPECT_EQ(result->subject, firstMission);
    EXPECT_FALSE(finish(Command::StageBattleResult, seed));
}

TEST_F(BattlesTest, ClosesGapsInTheLineUp) {
    // The new hero stands at place 2 and place 1 stays empty; the battle must move it up to 1.
    arrange([](Player& player) { player.roster.add(9901001).stagePos = 2; });
    const auto answer = start(Command::StageBattleResult);

    const auto info = readBattleInfo(answer);
    ASSERT_TRUE(info.canBeFought());
    ASSERT_EQ(info.attackers.size(), 2U);
    EXPECT_EQ(info.attackers[1].pos, 1);
    EXPECT_EQ(info.attackers[1].id, 9901001);
    EXPECT_EQ(info.defenders[0].pos, kFirstDefenderPlace);
    EXPECT_EQ(json::size(answer["att_player_attri"][1]["skill_item"]), OwnedHero::skillSlots);
}

TEST_F(BattlesTest, TheDefenderReplaysTheBattleThatWasFought) {
    const auto& rival = *world().players().front();
    const auto notice = attackNotice(rival, me(), 77, true);

    EXPECT_EQ(json::getUInt64(notice, "user_id"), rival.id);
    EXPECT_EQ(notice["battle_info"]["player_info"][0]["cur_avatar"], figureJson(rival));
    // Both sides pass through toJson, so the comparison covers the whole description, including
    // the seed 77.
    EXPECT_EQ(toJson(readBattleInfo(notice["battle_info"])), toJson(Battle(teamOf(rival), teamOf(me()), 77).info));
}

// A wrong timing or a missing number leaves a skill without effect, which nothing else would notice.
TEST_F(BattlesTest, EverySkillChangesBattlesAndLetsThemEnd) {
    const auto fighterWith = [](std::vector<int> skills) {
        const auto attributes = json::object({{"hp", 1000},
                                              {"ad", 190},
                                              {"def", 900},
                                              {"skill_speed", 12000},
                                              {"dod_prob", 1500},
                                              {"crit_prob", 1500},
                                              {"crit_prop", 5000}});
        const auto foe = json::object({{"attributes", attributes}, {"skills", json::array(skills)}});
        return monsterTeam(json::array(std::vector{foe}));
    };
    // Hits that it lands, so that follow-ups have something to follow; against ailments and a boon.
    const int trueShot = 123701, viperKiss = 123401, lastFury = 121601;
    // Plays seeds 1 to 30 and lists the final health of the fighters on both sides, which serves
    // as a fingerprint of the skills.
    const auto healthAfterBattles = [&](std::vector<int> skills) {
        Battle battle(fighterWith(std::move(skills)), fighterWith({viperKiss, lastFury}), 0);
        std::vector<int> health;
        for (battle.info.random_factor = 1; battle.info.random_factor <= 30; ++battle.info.random_factor) {
            BattleField field;
            BattleControl control;
            field.setUp(battle.info, control);
            // The result only has to exist within the limit of 100; who won does not matter. A
            // skill that keeps a battle going past it fails here.
            EXPECT_TRUE(autoPlay(
                control, [](const auto&) {}, 100));
            for (const auto& fighter : field.getAllPlayer()) health.push_back(fighter.getnowHp());
        }
        return health;
    };

    const auto without = healthAfterBattles({trueShot});
    const auto& table = serverData("SkillNumbers.json");
    for (const auto& id : json::keys(table)) {
        const auto skill = readSkillConfig(table[id]);
        // Skills are tried at level 9 only; rows for other levels are passed over.
        if (skill.level != 9) continue;
        SCOPED_TRACE(id);
        // One differing health value in the 30 battles is enough. The added skill joins trueShot,
        // so the baseline differs from it by that skill alone.
        EXPECT_NE(healthAfterBattles({trueShot, skill.skill_id}), without);
    }
}

}  // namespace
}  // namespace sandbox
