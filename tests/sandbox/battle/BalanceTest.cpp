// The campaign against heroes of the mission's level, evolved as far as that needs, without equipment.

#include "data/tables/HeroTables.h"
#include "features/battle/sim/rules/AutoPlay.h"
#include "sandbox/battle/Battles.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using Heroes = std::vector<int>;

const Heroes starters{9300040, 9900001, 9901001, 9902001};
const Heroes modestTeam{9300040, 9300003, 9300005};
const Heroes epicTeam{9300040, 9901001, 9400002};

// The value is the last digit of a mission number, so the order and the start at 1 matter.
enum Difficulty { Normal = 1, Hard, Heroic };
constexpr int bossIndex = 6;

struct Outcome {
    int winPercent = 0;
    int meanSteps = 0;
};

class BalanceTest : public SandboxTest {
protected:
    // A mission number is dungeon, index and difficulty in decimal: dungeon 24, index 6, Normal
    // gives 24000 + 60 + 1 = 24061.
    static Team foesOf(int dungeon, int index, Difficulty difficulty = Normal) {
        return missionTeam(dungeon * 1000 + index * 10 + difficulty);
    }

    static int levelOf(int dungeon, int index) { return foesOf(dungeon, index).front().info.level; }

    // Fields the heroes and plays the same line-up 25 times, changing only the random factor. Both
    // results are rounded down: one win is worth 4 percent, so a bound of 70 needs 18 wins (72),
    // as 17 give 68.
    Outcome fight(const Heroes& heroes, int level, const Team& foes) {
        constexpr int battles = 25;
        arrange([&](Player& player) { field(player, heroes, level); });
        auto info = Battle(teamOf(me()), foes, 0).info;
        int wins = 0, steps = 0;
        for (int battle = 0; battle < battles; ++battle) {
            info.random_factor = world().random().next();
            BattleField field;
            BattleControl control;
            field.setUp(info, control);
            // A battle that ends without a result counts as lost, while its steps still enter the
            // mean.
            wins += autoPlay(control, [&](const auto&) { ++steps; }).value_or(false);
        }
        return {wins * 100 / battles, steps / battles};
    }

private:
    static void field(Player& player, const Heroes& heroes, int level) {
        // Drops the heroes of the previous fight, which would otherwise stay in the roster.
        player.roster = {};
        int stagePos = 0;
        for (const int id : heroes) {
            auto& hero = player.roster.add(id);
            const auto* path = HeroEvolutionConfigManager::GetInstance()->getHeroEvolutionConfigByHeroID(id);
            hero.stagePos = stagePos++;
            // A negative answer from the table becomes stage 0.
            hero.setEvolution(std::max(0, path->getNeedEvoLevelByUpLevel(level)));
            hero.setLevel(level);
        }
    }
};

TEST_F(BalanceTest, AnyStarterClearsTheFirstDungeonAloneAndUntrained) {
    for (const int starter : starters) {
        for (int index = 1; index <= bossIndex; ++index) {
            SCOPED_TRACE(testing::Message() << "hero " << starter << ", mission " << index);
            const auto outcome = fight({starter}, 1, foesOf(1, index));
            // The boss may win up to 5 of the 25 battles; the five missions before it must be won
            // every time.
            EXPECT_GE(outcome.winPercent, index == bossIndex ? 80 : 100);
            EXPECT_GE(outcome.meanSteps, 6);
            EXPECT_LE(outcome.meanSteps, 30);
        }
    }
}

TEST_F(BalanceTest, AModestTeamClearsTwoRegionsInLivelyBattles) {
    for (int dungeon = 2; dungeon <= 12; ++dungeon) {
        SCOPED_TRACE(dungeon);
        // The heroes take the level of the mission's first foe, so the bounds measure the team and
        // not a lead in levels.
        const auto outcome = fight(modestTeam, levelOf(dungeon, bossIndex), foesOf(dungeon, bossIndex));
        EXPECT_GE(outcome.winPercent, 70);
        EXPECT_GE(outcome.meanSteps, 15);
        EXPECT_LE(outcome.meanSteps, 50);
    }
}

TEST_F(BalanceTest, LaterDungeonsAndHigherDifficultiesAskForMore) {
    // Upper bounds this time: a line-up that suffices early must mostly lose here. Dungeon 8 is
    // one that the modest team clears on Normal above, so the second line isolates the difficulty.
    EXPECT_LE(fight({starters[0]}, levelOf(13, bossIndex), foesOf(13, bossIndex)).winPercent, 30);
    EXPECT_LE(fight(modestTeam, levelOf(8, bossIndex), foesOf(8, bossIndex, Heroic)).winPercent, 30);
    EXPECT_LE(fight(modestTeam, levelOf(24, bossIndex), foesOf(24, bossIndex)).winPercent, 30);
    EXPECT_GE(fight(epicTeam, levelOf(24, 1), foesOf(24, 1)).winPercent, 70);
    EXPECT_GE(fight(epicTeam, Player::topLevel, foesOf(30, bossIndex)).winPercent, 30);
}

}  // namespace
}  // namespace sandbox
