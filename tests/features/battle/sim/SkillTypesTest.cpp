/*
 * Plays single skills between one hero and one foe and compares the returned harm, the records of
 * the step, both healths and the number of draws. A table casts one skill per row from the same
 * position; the fixture tests after it show how an earlier cast, flag or shield changes a later
 * one. Skills are defined or taught before start(), while healths and flags are set after it. The
 * expected numbers fit an attack of 200 against a defence of a quarter, so an ordinary hit takes
 * 150.
 */
#include "tests/features/battle/sim/Duel.h"

namespace {

using enum SpecType;
using HarmStatus::Buff;
using HarmStatus::Crit;

// In the records, place 0 is the hero and place 3 the foe. A record holds the place, the harm
// (negative for a gain), the health shown and the status.
struct CastCase {
    SpecType type;
    // The fields have different scales. An ad_prop_ex of 5000 halves 80 to 40, so it counts in
    // ten-thousandths, while a fixed_dam of -25001 counts in hundred-thousandths: 1000 * 0.25001
    // is 250.01, cut to 250.
    BattleSkillConfig numbers;
    // What the cast returns can differ from what it took: Triple returns the sum of its three
    // hits, 450, but TimeStop returns 0 although the foe loses 150.
    int result;
    // The order matters: Vampire's gain is recorded before its hit, Drain's after it. The shown
    // health need not be the final one either: GBHBurst records 1450, and the foe ends at 1225.
    Records records;
    // A cost of 600 from 500 stops at 1 for HpCost, whereas BloodPrice takes 750 and leaves -250,
    // which its record shows as 0.
    int heroHp;
    int foeHp;
    // One draw more or fewer would shift every later roll of a battle, so the count is part of the
    // behaviour. Triple makes 9, three for each hit; SureCrit and Undodgeable make 2 where Combo
    // makes 3.
    int draws;
};

// The hero, at 500 of 1000, casts at the foe, at 1600 of 2000. A counter is the foe's, after a hit of 80.
const CastCase kCasts[] = {
    {Revive, {.fixed_dam = -25001}, -250, {{0, -250, 250}}, 250, 1600, 0},
    {Shield, {.spec_arg = 25000}, -250, {{0, -250, 500}}, 500, 1600, 0},
    {Cleanse, {}, 0, {}, 500, 1600, 0},
    {Hold, {}, 0, {{0, 0, 500, HarmStatus::Hold}}, 500, 1600, 0},
    {Vicious, {}, 0, {{0, 0, 500, Buff}}, 500, 1600, 0},
    {Invincible, {}, 0, {{0, 0, 500, Buff}}, 500, 1600, 0},
    {LifeSteal, {}, 0, {{0, 0, 500, Buff}}, 500, 1600, 0},
    {GodIncarnation, {}, 0, {{0, 0, 500, Buff}}, 500, 1600, 0},

    {DodgeReward, {.max_buff_overlap = 1}, 0, {{3, 0, 1600, Buff}}, 500, 1600, 0},
    {Speed, {}, 0, {{3, 0, 1600, Buff}}, 500, 1600, 0},
    {DrainBack, {.ad_prop_ex = 5000}, 40, {{0, 40, 460}, {3, -40, 1640, HarmStatus::SelfHeal}}, 460, 1640, 2},
    {Sacrifice, {.ad_prop_ex = 625}, 0, {{0, 125, 250}}, 250, 1475, 2},
    {BeatBack, {.fixed_dam = 200}, 120, {{0, 120, 380}}, 380, 1600, 2},
    {Toll, {.fixed_dam = -12502}, -200, {{3, -200, 1800}}, 500, 1800, 0},

    {Combo, {}, 150, {{3, 150, 1450}}, 500, 1450, 3},
    {Triple, {}, 450, {{3, 150, 1450}, {3, 150, 1300}, {3, 150, 1150}}, 500, 1150, 9},
    {SureCrit, {}, 225, {{3, 225, 1375, Crit}}, 500, 1375, 2},
    {Undodgeable, {}, 150, {{3, 150, 1450}}, 500, 1450, 2},
    {HpCost, {.self_hp_cost = 6000}, 150, {{0, 600, 1}, {3, 150, 1450}}, 1, 1450, 3},
    {Vampire, {.suck_prop_ex = 50000}, 150, {{0, -75, 575, HarmStatus::LifeSteal}, {3, 150, 1450}}, 575, 1450, 3},
    {MagicWard, {}, 150, {{3, 150, 1450}}, 500, 1450, 3},
    {Maul, {}, 150, {{3, 150, 1450}}, 500, 1450, 3},
    {Drain, {}, 150, {{3, 150, 1450}, {0, -150, 650}}, 650, 1450, 3},
    {Behead, {}, 1600, {{3, 1600, 0, HarmStatus::Behead}}, 500, 0, 1},
    {EvasiveStrike, {}, 150, {{3, 150, 1450}, {0, 0, 500, Buff}}, 500, 1450, 3},
    {FixedStrike, {.fixed_dam = 1000, .ap_prop_ex = 5000}, 225, {{3, 225, 1375}}, 500, 1375, 3},
    {BloodPrice, {.ap_prop_ex = 7500}, 750, {{0, 750, 0}, {3, 750, 850}}, -250, 850, 2},
    {GBHBurst, {.ap_prop_ex = 5000}, 225, {{3, 225, 1450}}, 500, 1225, 2},

    {Freeze, {}, 0, {{3, 0, 1600, Buff}}, 500, 1600, 1},
    {DeepFreeze, {.buff_ad_prop_ex = 5000}, 150, {{3, 150, 1450, Buff}}, 500, 1450, 3},
    {Prolong, {}, 150, {{3, 150, 1450}}, 500, 1450, 2},
    {TemperingStun, {}, 150, {{3, 150, 1450, Buff}}, 500, 1450, 4},
    {Stun, {}, 150, {{3, 150, 1450, Buff}}, 500, 1450, 4},
    {Silence, {}, 150, {{3, 150, 1450, Buff}}, 500, 1450, 4},
    {AttackChange, {}, 150, {{3, 150, 1450, Buff}}, 500, 1450, 4},
    {Shock, {}, 150, {{3, 150, 1450, Buff}}, 500, 1450, 3},
    {Curse, {}, 150, {{3, 150, 1450, Buff}}, 500, 1450, 3},
    {DefenceBefore, {.attri_effect_val1 = -50000}, 175, {{3, 175, 1425, Buff}}, 500, 1425, 3},
    {DefenceAfter, {.attri_effect_val1 = -2500}, 150, {{3, 150, 1450, Buff}}, 500, 1450, 3},
    {DarkWard, {}, 150, {{3, 150, 1450, Buff}}, 500, 1450, 3},
    {TimingBomb, {}, 150, {{3, 0, 1450, Buff}}, 500, 1450, 3},
    {TimeStop, {}, 0, {{3, 150, 1450, Buff}}, 500, 1450, 2},
    {Poison, {.max_buff_overlap = 2}, 0, {{3, 150, 1450, Buff}}, 500, 1450, 3},
    {Fire, {.max_buff_overlap = 2}, 150, {{3, 150, 1450, Buff}}, 500, 1450, 3},
    {Fire, {.max_buff_overlap = 0}, 150, {{3, 0, 1450}}, 500, 1450, 3},
    {Sapping, {.max_buff_overlap = 2}, 0, {{3, 150, 1450, Buff}}, 500, 1450, 3},
    {Sapping, {.max_buff_overlap = 0}, 0, {{3, 150, 1450}}, 500, 1450, 3},

    {GBH, {}, 0, {}, 500, 1600, 0},
    {SpecType{27}, {}, 0, {}, 500, 1600, 0},
    {SpecType{52}, {}, 0, {}, 500, 1600, 0},
};

TEST(SkillTypes, EachTypeOnItsOwn) {
    for (const auto& expected : kCasts) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(expected.type));
        // A new duel for each row keeps buffs and draws of one skill out of the next.
        Duel duel;
        duel.define(expected.type, expected.numbers);
        duel.start();
        // Both stand below their full health, so that gains have room to show as well as losses.
        duel.hero().setnowHp(500);
        duel.foe().setnowHp(1600);

        // The 80 is the harm that a counter answers: DrainBack at a half turns it into 40, taken
        // from the hero and given to the foe.
        EXPECT_EQ(duel.cast(Duel::idOf(expected.type), duel.hero(), duel.foe(), 80), expected.result);
        EXPECT_EQ(recordsOf(duel.step), expected.records);
        EXPECT_EQ(duel.hero().getnowHp(), expected.heroHp);
        EXPECT_EQ(duel.foe().getnowHp(), expected.foeHp);
        EXPECT_EQ(duel.drawsMade(), expected.draws);
    }
}

class Skills : public testing::Test, public Duel {};

// The shield is spent before defence counts. The first blow uses 200 of the 280 and is recorded
// without Crit; the 80 left reduce the second to 120, of which a quarter's defence lets 90
// through.
TEST_F(Skills, AShieldThatTakesTheWholeHitShowsItButPreventsTheCrit) {
    define(SureCrit);
    start();
    foe().setaddHp(280);
    EXPECT_EQ(cast(SureCrit), 200);
    EXPECT_EQ(recordsOf(step), (Records{{3, 200, 2000}}));
    EXPECT_EQ(hit(), 90);
    EXPECT_EQ(foe().getaddHp(), 0);
}

// Both casts return 0, yet together they bring the foe from 2000 to 1700. The ordinary hit that
// follows is stopped completely and so shows the same 1700.
TEST_F(Skills, TwoTypesHurtEvenWhenTheyAreStopped) {
    define(FixedStrike);
    define(GBHBurst);
    start();
    foe().isInvincible = true;
    EXPECT_EQ(cast(FixedStrike), 0);
    EXPECT_EQ(cast(GBHBurst), 0);
    EXPECT_EQ(hit(), 0);
    EXPECT_EQ(recordsOf(step), (Records{{3, 0, 1700, HarmStatus::Invincible}}));
}

// BeatBack hurts the hero in spite of the hold and does not use it up. The foe's first normal
// attack does, so the second one lands in full.
TEST_F(Skills, AHoldStopsOneHitButNoCounter) {
    define(BeatBack);
    start();
    hero().isHold = true;
    EXPECT_EQ(cast(BeatBack), 100);
    EXPECT_EQ(cast(kNormalAttackID, foe(), hero()), 0);
    EXPECT_EQ(cast(kNormalAttackID, foe(), hero()), 100);
}

// The shares are added, not multiplied, and a repeated DeepFreeze counts again: 150 * (1 + 0.5 +
// 0.25 + 0.25) = 300. The hit then ends both buffs, with one ending for each kind rather than for
// each cast.
TEST_F(Skills, FreezesAddUpAndBreakOnTheNextHit) {
    define(Freeze, {.buff_ad_prop_ex = 5000});
    define(DeepFreeze, {.buff_ad_prop_ex = 2500});
    start();
    for (const auto type : {Freeze, DeepFreeze, DeepFreeze}) cast(type);
    EXPECT_EQ(foe().buffDic.find(Freeze)->buffTime, 2000);

    EXPECT_EQ(hit(), 300);
    EXPECT_EQ(step.attackArray[0].buffEffectArray,
              (BuffEffects{BattleBuffEffect::ending(idOf(Freeze)), BattleBuffEffect::ending(idOf(DeepFreeze))}));
    EXPECT_FALSE(foe().isFrozen);
}

TEST_F(Skills, WoundsAddToEveryHitAndFeedTheBurst) {
    teach(heroInfo(), GBH, {.attri_effect_val1 = -100});
    define(Maul);
    define(GBHBurst, {.ap_prop_ex = 2500});
    start();
    EXPECT_EQ(cast(Maul), 200);  // five wounds, which a new buff counts as one
    EXPECT_EQ(step.attackArray[0].buffEffectArray.size(), 5U);
    EXPECT_EQ(hit(), 210);
    // The exact product is 367.5; the fraction is dropped.
    EXPECT_EQ(cast(GBHBurst), 367);  // 210 * (1 + 3 * 0.25)
}

// The foe's Curse costs the hero 100, leaving 900. LifeSteal would return the whole 150 of the
// hit, the curse halves that to 75, and both records already carry the final 975.
TEST_F(Skills, ACurseLessensLifeStealAndIsRecordedFirst) {
    define(Curse, {.buff_ad_prop_ex = 5000});
    define(LifeSteal, {.ap_prop_ex = 10000});
    start();
    cast(idOf(Curse), foe(), hero());
    cast(LifeSteal);
    hit();
    EXPECT_EQ(recordsOf(step),
              (Records{{3, 150, 1850}, {0, 0, 975, HarmStatus::Cursed}, {0, -75, 975, HarmStatus::LifeSteal}}));
}

// Two casts by the foe take the hero to 800, and the hero's own ordinary hit costs nothing. Hold
// does: its charge of 125 leaves 675 and is the last record of the step.
TEST_F(Skills, ADarkWardChargesForDeliberateCastsOnly) {
    define(DarkWard, {.buff_ad_prop_ex = 625});
    define(Hold, {.active_type = ActiveType::FollowUp});
    start();
    cast(idOf(DarkWard), foe(), hero());
    cast(idOf(DarkWard), foe(), hero());
    hit();
    EXPECT_EQ(hero().getnowHp(), 800);
    cast(Hold);
    EXPECT_EQ(recordsOf(step).back(), (Record{0, 125, 675}));
}

TEST_F(Skills, ViciousCritsGrowWithLostHp) {
    define(Vicious, {.ap_prop_ex = 100, .crit_prop_ex = 5000});
    define(SureCrit);
    start();
    cast(Vicious);
    cast(Vicious);
    // Casting Vicious again neither adds to the crit chance nor leaves a record.
    EXPECT_EQ(hero().getcrit_prob(), 100);
    EXPECT_TRUE(step.attackArray.empty());

    // The hero has lost 62.5 %, which holds ten whole steps; the rest is dropped. The crit then
    // doubles 150 to 300, where the table's plain crit gives 225.
    hero().setnowHp(375);  // ten steps of 6 %
    EXPECT_EQ(cast(SureCrit), 300);
}

// The blast takes half of the holder's 1850, which is 925, from the hero's 1000. Neither record
// shows that loss: both belong to the foe and carry a harm of 0.
TEST_F(Skills, ABombGoesOffInTheAttackersFaceWhenItsHolderCounters) {
    define(TimingBomb, {.buff_ap_prop_ex = 5000});
    define(Speed, {.attri_effect_val1 = 18750});
    start();
    cast(TimingBomb);
    cast(Speed);
    EXPECT_EQ(hero().getnowHp(), 75);
    EXPECT_EQ(recordsOf(step), (Records{{3, 0, 1850}, {3, 0, 1850, Buff}}));
    EXPECT_EQ(step.attackArray[0].buffEffectArray.size(), 3U);
    EXPECT_FALSE(foe().buffDic.contains(TimingBomb));
    EXPECT_EQ(foe().attackInterval, 0.5F);
}

// Removing the buff does not undo the flag it set, so buffDic and isSilent disagree afterwards.
// The step names the foe, at place 3, as the one who cast.
TEST_F(Skills, ACleanseTakesTheBuffButLeavesItsEffect) {
    define(Silence, {.buff_type = BattleSkillConfig::kHarmfulBuff});
    define(Cleanse);
    start();
    cast(Silence);
    cast(idOf(Cleanse), foe(), hero());
    EXPECT_FALSE(foe().buffDic.contains(Silence));
    EXPECT_TRUE(foe().isSilent);
    EXPECT_EQ(step.skillID, idOf(Cleanse));
    EXPECT_EQ(step.attackPlace, 3);
}

// The hero's LifeSteal triggers the copy, but its ID and numbers come from the foe's own skill: 77
// and 300, not the hero's 1000.
TEST_F(Skills, AGodIncarnationCopiesWithItsOwnSidesSkill) {
    teach(heroInfo(), LifeSteal, {.ap_prop_ex = 1000});
    teach(foeInfo(), GodIncarnation);
    teach(foeInfo(), LifeSteal, {.skill_id = 77, .ap_prop_ex = 300});
    start();
    EXPECT_EQ(next().skillID, idOf(GodIncarnation));
    EXPECT_EQ(next().skillID, idOf(LifeSteal));

    const auto& copy = step.attackArray.at(1).buffEffectArray.at(0);
    EXPECT_EQ(copy.buffID, 77);
    EXPECT_TRUE(copy.isCopyBuff);
    EXPECT_EQ(foe().getsuck_prop(), 300);
}

// The cast must return before it changes anything: no last skill is noted, and no draw is spent
// that would shift later rolls.
TEST_F(Skills, ASkillThatNeedsATargetDoesNothingWithoutOne) {
    define(Triple, {.active_type = ActiveType::Drawn});
    start();
    EXPECT_EQ(BattleSkillPlay(control).playSkill(hero(), nullptr, idOf(Triple), step, 0, false), 0);
    EXPECT_EQ(hero().getlastSkillID(), 0);
    EXPECT_EQ(drawsMade(), 0);
}

}  // namespace
