/*
 * Pins down the battle rules, from whole generated battles compared by digest to single steps of a
 * small duel. A test first changes the fighters' numbers or teaches them skills, and then calls
 * start, which sets up the field from them. After that it may alter the live fighters directly,
 * cast a skill outside the turn order, or ask for the next step of the battle. That step stays in
 * the duel until the next call overwrites it, so values needed later are copied.
 */
#include <limits>
#include <ranges>

#include "features/battle/sim/rules/SkillDraw.h"
#include "tests/features/battle/sim/Duel.h"
#include "tools/battle/digest/Digest.h"

namespace {

using enum SpecType;

// Skill chances are counted in ten-thousandths, so this one leaves nothing to the draw.
constexpr int kCertain = 10000;
constexpr int kHarmful = BattleSkillConfig::kHarmfulBuff;

// Inheriting from Duel lets a test call its helpers directly, with a new duel for every test. The
// table tests make a Duel of their own for each row instead, so that no row sees the buffs or harm
// of another.
class TurnEngine : public testing::Test, public Duel {};

// A mismatch means that some generated battle no longer plays as it did when the constant was
// recorded. An intended change of the rules therefore needs a newly recorded value.
TEST(BattleDigest, IsTheRecordedOne) {
    EXPECT_EQ(digestOfGeneratedBattles(), kRecordedBattleDigest);
}

// A battle plays the same after another one on the same field and control as on fresh ones: nothing of the battle
// before it carries over.
TEST(BattleDigest, ABattleAfterAnotherPlaysAsInAFreshStart) {
    // Flattens a battle into plain numbers that can be compared at once. The health of every
    // fighter is added after each step, so a difference shows even when the step itself does not
    // mention that fighter.
    const auto stepsOf = [](BattleField& field, BattleControl& control, const BattleInfo& info) {
        std::vector<std::int64_t> steps;
        field.setUp(info, control);
        autoPlay(control, [&](const BattleOneAttack& step) {
            steps.insert(steps.end(), {step.attackPlace, step.skillID, step.changeHeroPlace, step.isWin});
            for (const auto& harm : step.attackArray) steps.insert(steps.end(), {harm.harmValue, harm.playerHp});
            for (const auto& fighter : field.getAllPlayer()) steps.push_back(fighter.getnowHp());
        });
        return steps;
    };
    // The fixed seed makes the same 40 battles on every run, so the number in a failure message
    // can be found again.
    BattleGenerator generator(7);
    BattleField shared;
    BattleControl sharedControl;
    for (int battle = 0; battle < 40; ++battle) {
        const BattleInfo info = generator.next();
        // Made anew for each battle, while the shared pair carries on from the one before. The two
        // calls compared below touch separate objects, so the order in which they are evaluated
        // does not matter.
        BattleField fresh;
        BattleControl freshControl;
        EXPECT_EQ(stepsOf(shared, sharedControl, info), stepsOf(fresh, freshControl, info)) << "battle " << battle;
    }
}

TEST(BattleValues, Conversions) {
    // Most rows follow 2500000 / (2500 + speed), cut to a whole number: 5000 gives 2500000 / 7500
    // = 333. Speed 0 and the zero divisor at -2500 both give 999999, and below that the result
    // turns negative. At 10000 the formula would give 200, but 272 is expected, so high speeds
    // gain less.
    for (const auto& [speed, interval] : {std::pair{0, 999999},
                                          {100, 961},
                                          {5000, 333},
                                          {10000, 272},
                                          {-2000, 5000},
                                          {-2499, 2500000},
                                          {-2500, 999999},
                                          {-2501, -2500000},
                                          {-2599, -25252},
                                          {std::numeric_limits<int>::min(), 0}}) {
        EXPECT_EQ(BattleControl::getSkillAttackInterval(speed), interval) << speed;
    }
    // The last digit of the code picks the meaning and the rest is the amount. 150 is a flat 15,
    // 1201 is 1.2 percent of the first value (12 of 1000) and 1202 the same share of the second (6
    // of 500). The 5 at the end of -25 has no meaning here and gives 0.
    for (const auto& [code, value] : {std::pair{150, 15}, {1201, 12}, {1202, 6}, {-1201, -12}, {-25, 0}}) {
        EXPECT_EQ(BattleControl::skillFixHarm(code, 1000, 500), value) << code;
    }
    EXPECT_EQ(BattleSkillPlay::calculateValue(15000), 0.75F);
    // Values out of range stop at the limits of int and NaN becomes 0, where a plain cast would be
    // undefined behaviour.
    EXPECT_EQ(exact::toInt(3e9F), std::numeric_limits<int>::max());
    EXPECT_EQ(exact::toInt(-3e9F), std::numeric_limits<int>::min());
    EXPECT_EQ(exact::toInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(BattleValues, ABoundaryOfADrawBelongsToTheEarlierSkill) {
    SkillItem first, second;
    SkillDraw skills;
    skills.add(first, 3000);
    skills.add(second, 2000);
    // The draw counts modulo 10000 and is compared with the running total of the chances. 13000
    // becomes 3000, the very end of the first skill's share; 5000 is the end of the second's, and
    // 5001 belongs to nobody.
    EXPECT_EQ(skills.pick(13000), &first);
    EXPECT_EQ(skills.pick(5000), &second);
    EXPECT_EQ(skills.pick(5001), nullptr);
}

TEST_F(TurnEngine, PlaysAPlainDuel) {
    // Defence takes off its share in ten-thousandths: 100 against 1000 leaves 90, and 300 against
    // 2000 leaves 240. The speeds are equal, so the fighters take turns, and the defender opens.
    // The last hit is recorded with its full 240 although only 20 health was left, which then
    // stops at 0.
    heroInfo().base_attri = {.hp = 1000, .ad = 300, .def = 1000, .skill_speed = 1000};
    foeInfo().base_attri = {.hp = 500, .ad = 100, .def = 2000, .skill_speed = 1000};
    start();
    const std::tuple<int, int, Record> expected[] = {
        {3, 110002, {0, 90, 910}}, {0, 110004, {3, 240, 260}}, {3, 110004, {0, 90, 820}},
        {0, 110003, {3, 240, 20}}, {3, 110002, {0, 90, 730}},  {0, 110004, {3, 240, 0}},
    };
    for (const auto& [place, skillID, record] : expected) {
        EXPECT_EQ(next().attackPlace, place);
        EXPECT_EQ(step.skillID, skillID);
        EXPECT_EQ(recordsOf(step), Records{record});
    }
    EXPECT_TRUE(next().isBattleOver());
    EXPECT_EQ(step.isWin, 1);
    // The seed moves on with each draw, so its final value also pins how many random numbers the
    // battle used.
    EXPECT_EQ(*control.getSeed(), 2780109717U);
}

TEST_F(TurnEngine, EachSideCastsOneSkillOfAType) {
    for (auto* fighter : {&heroInfo(), &foeInfo()}) {
        // Both sides use the same skill ids, and only the chance of skill 2 differs: it equals the
        // fighter's position, 0 or 3. The last check reads from it whose entry the field has kept.
        teach(*fighter, Triple, {.skill_id = 2, .skill_prob = fighter->pos, .level = 2});
        teach(*fighter, Triple, {.skill_id = 5, .level = 5});
    }
    start();
    EXPECT_EQ(hero().skillItemArray[0].skillID, 5);
    EXPECT_EQ(foe().skillItemArray[1].skillID, 2);
    EXPECT_EQ(foe().skillItemArray[1].castLimit, BattleSkillConfig::kNoLimit);
    EXPECT_EQ(field.skill(2).skill_prob, 3);  // the defender's
}

// Casts one buff per row, reads its effect while it is held, lets it run out and reads the effect
// again. Rows without a fourth value must fall back to 0; DeepFreeze and Vicious leave their mark
// for good.
TEST(BuffEndings, UndoWhatTheCastDid) {
    struct Case {
        SpecType type;
        // A plain function pointer accepts a lambda without captures only if the return types
        // agree, which is why the rows that read flags spell out int.
        int (*effect)(Duel&);
        int whileHeld;
        int afterwards = 0;
    };
    const Case cases[] = {
        {TemperingStun, [](Duel& duel) -> int { return duel.foe().isStun; }, 1},
        {Stun, [](Duel& duel) -> int { return duel.foe().isStun; }, 1},
        {Shock, [](Duel& duel) -> int { return duel.foe().isStun; }, 1},
        {TimeStop, [](Duel& duel) -> int { return duel.foe().isStun; }, 1},
        {Silence, [](Duel& duel) -> int { return duel.foe().isSilent; }, 1},
        {Invincible, [](Duel& duel) -> int { return duel.hero().isInvincible; }, 1},
        {AttackChange, [](Duel& duel) { return duel.foe().getaddAD(); }, -50},
        {DefenceBefore, [](Duel& duel) { return duel.foe().getaddDef(); }, -12},
        {DefenceAfter, [](Duel& duel) { return duel.foe().getaddDef2(); }, -500},
        {EvasiveStrike, [](Duel& duel) { return duel.hero().getaddDod_prob(); }, -500},
        {Sapping, [](Duel& duel) { return duel.foe().getaddAD2() + duel.foe().getaddDef3(); }, -70},
        {DeepFreeze, [](Duel& duel) -> int { return duel.foe().isFrozen; }, 1, 1},
        {Vicious, [](Duel& duel) { return duel.hero().getcrit_prob(); }, 7, 7},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(expected.type));
        Duel duel;
        duel.define(expected.type, {.ap_prop_ex = 7, .attri_effect_val1 = -500, .attri_effect_val2 = -200});
        duel.start();
        duel.cast(expected.type);
        EXPECT_EQ(expected.effect(duel), expected.whileHeld);

        // Two seconds is the lifetime that teach gives by default, so this brings every buff to
        // its end without playing the time between. All fighters are covered, as some buffs sit on
        // the caster and others on the foe.
        for (auto& fighter : duel.field.getAllPlayer()) {
            for (auto& [kind, buff] : fighter.buffDic) buff.passTime = 2;
        }
        ASSERT_EQ(duel.next().skillID, StepID::BuffsEnded);
        EXPECT_EQ(duel.step.attackArray.at(0).buffEffectArray.at(0).buffID, Duel::idOf(expected.type));
        EXPECT_EQ(expected.effect(duel), expected.afterwards);
    }
}

TEST(BuffEndings, ABombGoesOffOnlyOnTheLivingAndATimeStopIsOne) {
    struct Case {
        SpecType type;
        BattleSkillConfig numbers;
        int foeHp;
        BattleBuffEffect shown;
        int foeHpAfterwards;
    };
    // A quarter of 1850 is 462.5, cut to 462, which leaves 1388.
    const BattleBuffEffect timeStopBlast{
        .buffDam = 462, .buffID = Duel::idOf(TimeStop), .buffStatus = BuffEffectStatus::End};
    const Case cases[] = {
        {TimeStop, {.buff_ad_prop_ex = 2500}, 1850, timeStopBlast, 1388},  // a quarter of what is left
        {TimingBomb, {.buff_ad_prop_ex = 2500}, 0, BattleBuffEffect::ending(Duel::idOf(TimingBomb)), 0},
        {TimingBomb, {.buff_ad_prop_ex = 2500}, -40, BattleBuffEffect::ending(Duel::idOf(TimingBomb)), -40},
        // Fire without layers is a plain buff that lasts no time.
        {Fire, {.max_buff_overlap = 0}, 1850, BattleBuffEffect::ending(Duel::idOf(Fire)), 1850},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(expected.type));
        Duel duel;
        duel.define(expected.type, expected.numbers);
        duel.start();
        duel.cast(expected.type);
        // Set after the cast, because the cast strikes like a normal hit and would change the
        // health again.
        duel.foe().setnowHp(expected.foeHp);
        for (auto& [kind, buff] : duel.foe().buffDic) buff.passTime = 2;

        ASSERT_EQ(duel.next().skillID, StepID::BuffsEnded);
        // The whole list is compared, so a bomb on a fallen fighter must show a plain ending and
        // no blast beside it.
        EXPECT_EQ(duel.step.attackArray.at(0).buffEffectArray, BuffEffects{expected.shown});
        EXPECT_EQ(duel.foe().getnowHp(), expected.foeHpAfterwards);
        EXPECT_TRUE(std::ranges::empty(duel.foe().buffDic));
        EXPECT_FALSE(duel.foe().isStun);
    }
}

TEST_F(TurnEngine, AStunnedFighterWaitsAndItsClockStands) {
    define(Stun);
    start();
    cast(Stun);
    // Four hits fill the two seconds of the stun. Without it the foe would have its turn before
    // the second hit.
    for (int hit = 0; hit < 4; ++hit) EXPECT_EQ(next().attackPlace, 0);  // half a second each
    EXPECT_EQ(foe().attackPassTime, 0);
    EXPECT_EQ(next().skillID, StepID::BuffsEnded);
}

TEST_F(TurnEngine, ABombCountsDownAndTakesAShareOfWhatIsLeft) {
    // Without attack the hero's own blows take nothing, so the health at the end shows the bomb
    // alone.
    heroInfo().base_attri.ad = 0;
    // The blast is 2500 ten-thousandths of the 2000 health left, so 500. The 9000 is there to show
    // that it adds nothing.
    define(TimingBomb, {.buff_ad_prop_ex = 2500, .buff_ap_prop_ex = 9000});
    start();
    cast(TimingBomb);
    const auto countDown = next().attackArray.at(0).buffEffectArray.at(0);
    EXPECT_EQ(countDown.buffStatus, BuffEffectStatus::CountDown);
    EXPECT_EQ(countDown.haveTime, 1);

    EXPECT_EQ(nextWith(StepID::BuffsEnded).attackArray.at(0).buffEffectArray,
              (BuffEffects{{.buffDam = 500, .buffID = idOf(TimingBomb), .buffStatus = BuffEffectStatus::End}}));
    EXPECT_EQ(foe().getnowHp(), 1500);
}

TEST_F(TurnEngine, FireTicksBeforePoisonAndLayersRunOut) {
    heroInfo().base_attri.ad = 0;
    define(Fire, {.buff_fixed_dam = 4000, .max_buff_overlap = 2});
    define(Poison, {.buff_fixed_dam = 25002, .max_buff_overlap = 1});
    teach(foeInfo(), MagicWard, {.ap_prop_ex = 5000});
    start();
    // Poison is cast first and yet listed second, so the order of the ticks does not come from the
    // order of the casts. The third fire finds both of its layers taken and adds none.
    for (const auto type : {Poison, Fire, Fire, Fire}) cast(type);

    const int layers = BuffEffectStatus::Layers;
    // Fire takes 400 first and leaves 1600. The poison's 200 is half of a quarter of that; had it
    // ticked first, it would have been worked out from 2000.
    EXPECT_EQ(nextWith(StepID::FireOrPoison).attackArray.at(0).buffEffectArray,
              (BuffEffects{{400, idOf(Fire), layers, -1, 2}, {200, idOf(Poison), layers, -1, 1}}));
    EXPECT_EQ(next().attackArray.at(0).buffEffectArray, BuffEffects{BattleBuffEffect::ending(idOf(Poison))});
    EXPECT_EQ(nextWith(StepID::BuffsEnded).attackArray.at(0).buffEffectArray,
              BuffEffects{BattleBuffEffect::ending(idOf(Fire))});
    // 2000 less 400 and 200 from the first round, and less another 400 from the fire's second
    // layer.
    EXPECT_EQ(foe().getnowHp(), 1000);
}

// Each row puts the fighters right at the edge of a condition, and one point further if beyond is
// 1. Invincible, for example, must stay quiet at 501 of 1000 health and fire at 500, whereas
// TimeStop stays quiet at exactly 700 and fires at 699.
TEST(Triggers, FireAtTheirThresholdAndNotBefore) {
    struct Case {
        SpecType type;
        void (*arrange)(Duel&, int beyond);
    };
    const Case cases[] = {
        {Invincible, [](Duel& duel, int beyond) { duel.hero().setnowHp(501 - beyond); }},
        {TimeStop, [](Duel& duel, int beyond) { duel.hero().setnowHp(700 - beyond); }},
        {Shock, [](Duel& duel, int beyond) { duel.hero().setlastHarm(249 + beyond); }},
        {Behead, [](Duel& duel, int beyond) { duel.foe().setnowHp(501 - beyond); }},
        {Revive, [](Duel& duel, int beyond) { duel.hero().setnowHp(1 - beyond); }},
        {Drain, [](Duel& duel, int beyond) { duel.hero().isDodged = beyond; }},
        {Sapping, [](Duel& duel, int beyond) { duel.hero().isDodged = beyond; }},
    };
    for (const auto& [type, arrange] : cases) {
        for (const int beyond : {0, 1}) {
            Duel duel;
            // The chance is certain, so only the condition decides. The 2500 is the quarter behind
            // two of the edges: 250 harm out of the hero's 1000, and 500 out of the foe's 2000.
            duel.teach(duel.heroInfo(), type, {.skill_prob = kCertain, .fixed_dam = -10, .ap_prop_ex = 2500});
            duel.start();
            arrange(duel, beyond);
            EXPECT_EQ(duel.next().skillID == Duel::idOf(type), beyond == 1) << "type " << static_cast<int>(type);
        }
    }
}

TEST_F(TurnEngine, AFollowUpTakesNoTimeAndIsNotFollowed) {
    teach(heroInfo(), Triple, {.skill_prob = kCertain, .active_type = ActiveType::Drawn});
    teach(heroInfo(), SureCrit, {.skill_prob = kCertain, .active_type = ActiveType::FollowUp});
    start();
    EXPECT_EQ(next().skillID, idOf(Triple));
    EXPECT_EQ(next().skillID, idOf(SureCrit));
    // The hero's stroke takes half a second and the follow-up added nothing to it. The foe's turn
    // comes next, so a follow-up does not set off another one, even when its chance is certain.
    EXPECT_EQ(foe().attackPassTime, 0.5F);
    EXPECT_EQ(next().attackPlace, 3);
}

TEST_F(TurnEngine, ACounterHasItsLimitAndAnswersEvenTheKillingBlow) {
    teach(foeInfo(), BeatBack, {.skill_prob = kCertain, .active_type = ActiveType::Counter, .show_limit_times = 1});
    start();
    foe().setnowHp(100);
    // Blow and answer are in the same step. The foe is already at 0 health when it strikes back
    // for 100.
    EXPECT_EQ(recordsOf(next()), (Records{{3, 150, 0}, {0, 100, 900}}));

    // Brings the foe back for a second hit. The step in between is the foe's own turn, and the hit
    // after it stays unanswered because the single counter is spent.
    foe().setnowHp(1000);
    next();
    EXPECT_EQ(recordsOf(next()), (Records{{3, 150, 850}}));
}

TEST_F(TurnEngine, AFighterThatLeavesLosesOnlyItsHarmfulBuffs) {
    define(Silence, {.buff_type = kHarmful});
    define(Vicious);
    start();
    // Silence goes from the foe to the hero and is marked as harmful; Vicious is the hero's own
    // and is not.
    cast(idOf(Silence), foe(), hero());
    cast(Vicious);

    // None of these is a change.
    for (const int place : {2, 0, 9}) {
        // Nobody stands at 2, the hero is already fighting from 0, and 9 lies off the field.
        control.changeHero(place);
        EXPECT_TRUE(control.removeAllBuffByChangeHero(place).attackArray.empty());
    }
    // Asking for the removal without having changed to that fighter does nothing either.
    EXPECT_TRUE(control.removeAllBuffByChangeHero(1).attackArray.empty());

    control.changeHero(1);
    const auto change = control.removeAllBuffByChangeHero(1);
    // The step belongs to the fighter who left, not to the one who came in.
    EXPECT_EQ(change.attackPlace, 0);
    EXPECT_EQ(change.attackArray.at(0).buffEffectArray, BuffEffects{BattleBuffEffect::ending(idOf(Silence))});
    EXPECT_FALSE(hero().isSilent);
    EXPECT_TRUE(hero().buffDic.contains(Vicious));
    EXPECT_EQ(next().attackPlace, 1);  // it opens with the skill that it brought
    next();
    EXPECT_EQ(hero().getm_nowPercent(), 100);
}

}  // namespace
