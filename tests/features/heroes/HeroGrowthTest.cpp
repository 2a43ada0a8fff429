/*
 * Checks the experience arithmetic of heroes and skills against the loaded tables. Most expected
 * values are worked out from the rows themselves, so the tests hold when the tables are
 * rebalanced. No screen is opened; the growth functions are called directly.
 */
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillConfigManager.h"
#include "data/tables/TableList.h"
#include "features/heroes/model/HeroGrowth.h"
#include "features/heroes/model/SkillGrowth.h"
#include "tests/support/ScreenTest.h"

namespace {

constexpr int kKnight = 9300040;  // needs the table's experience exactly
constexpr int kIcePrison = 120201;

class HeroGrowth : public ScreenTest {
protected:
    HeroGrowth() { loadAllTables(); }

    // The level has to be in the table, as the row is handed out by reference.
    static const HeroLevelConfig& row(int level) {
        return *HeroLevelConfigManager::getInstance()->getHeroLevelConfigByLevel(level);
    }
};

TEST_F(HeroGrowth, TheBarCountsFromTheStartOfTheLevelAndIsFullAtTheCap) {
    const HeroLevelConfig& third = row(3);
    EXPECT_EQ(growth::levelProgress(kKnight, 3, third.haveTotalExp).percent, 0);
    // The function takes the hero's total experience, not the part within the level, hence the
    // level's starting total plus half its need for 50 percent.
    EXPECT_EQ(growth::levelProgress(kKnight, 3, third.haveTotalExp + third.needExp / 2).percent, 50);
    EXPECT_EQ(growth::levelProgress(kKnight, 3, third.haveTotalExp + third.needExp / 2).need, third.needExp);
    EXPECT_EQ(growth::levelProgress(kKnight, 3, 0).percent, 0) << "less than the level's start";

    const int top = HeroLevelConfigManager::getInstance()->getMaxLevel();
    EXPECT_EQ(growth::levelProgress(kKnight, top, row(top).haveTotalExp).percent, 100);
}

TEST_F(HeroGrowth, ALevelCostsTheRestOfIt) {
    const HeroLevelConfig& first = row(1);
    EXPECT_EQ(growth::levelUpCost(kKnight, 1, 0), first.needExp);
    EXPECT_EQ(growth::levelUpCost(kKnight, 1, 20), first.needExp - 20);
    // Five points more than the level needs would give -5, which is held at 0.
    EXPECT_EQ(growth::levelUpCost(kKnight, 1, first.needExp + 5), 0U) << "never below nothing";
}

TEST_F(HeroGrowth, APourFillsOneSkillLevelAtMost) {
    const SkillConfig& level1 = *skill_growth::rowOf(kIcePrison);
    const int need = level1.upNeedExp;
    // Table of (already in the level, potions) -> (poured, reaches the next level)
    const struct {
        int inRow, potions, poured;
        bool rises;
    } cases[] = {
        {30, 20, 20, false},
        {30, need - 30 + 10, need - 30, true},
        {30, need - 30, need - 30, true},
        {0, 0, 0, false},
    };
    for (const auto& pour : cases) {
        // In the second case 30 points are in the level and need - 20 potions are offered: need -
        // 30 are poured, 10 stay unspent and the skill rises by one level. In the third the need
        // is met exactly, which is enough to rise.
        const auto planned = skill_growth::planPour(kIcePrison, pour.inRow, pour.potions);
        EXPECT_EQ(planned.poured, pour.poured) << pour.inRow << " + " << pour.potions;
        EXPECT_EQ(planned.targetId, pour.rises ? level1.nextSkillID : kIcePrison)
            << pour.inRow << " + " << pour.potions;
    }

    // The ids of a skill's levels follow one another, so the top id is the first id plus the cap
    // less one.
    const int top = kIcePrison + skill_growth::kLevelCap - 1;
    EXPECT_TRUE(skill_growth::isAtCap(skill_growth::rowOf(top)));
    EXPECT_EQ(skill_growth::planPour(top, 0, 500).poured, 0);
    EXPECT_EQ(skill_growth::skillIdForExp(kIcePrison, need), level1.nextSkillID);
    // Far more experience than the levels can hold stops at the top id instead of running on into
    // another skill's ids.
    EXPECT_EQ(skill_growth::skillIdForExp(kIcePrison, 1'000'000), top);
}

}  // namespace
