/*
 * Feeds battle records to two cards on a field and checks what the player would see: floating
 * numbers, health, bars, buff icons and animations. A cast starts a skill's play, and its records
 * change a card only when the blow lands some time later; buff records and buff losses go to a
 * card directly and act at once. The tests move the clock by hand, so they can look before, at and
 * after the landing. The last two run through the whole skill table instead of chosen skills.
 */
#include <limits>

#include "data/tables/SkillLookTables.h"
#include "features/battle/view/BattleBuff.h"
#include "tests/features/battle/view/CardTest.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using Card = CardTest;

// At 0.2 seconds the blow is still on its way and the old health stands; by 0.5 it has landed. The
// health then comes from the record.
TEST_F(Card, AHitShowsItsNumberAndSetsTheHealthWhenItLands) {
    cast(kPlainBlow, kOwn, {harm(kEnemy, 250, 750)});
    advance(0.2f);
    EXPECT_EQ(health(kEnemy), "1000 / 1000");
    advance(0.3f);
    EXPECT_THAT(numbers(), ElementsAre("250"));
    EXPECT_EQ(health(kEnemy), "750 / 1000");
    EXPECT_EQ(bars[kEnemy]->percent(), 75);

    // A buff's loss is subtracted at once without a play: 750 - (-40) = 790.
    cards[kEnemy]->buffDropOfBlood(-40, skillOf(SpecType::Poison));
    EXPECT_EQ(health(kEnemy), "790 / 1000");
    advance(3);
    EXPECT_THAT(field->children(), SizeIs(2)) << "only the cards stay";
}

// A server's record of a battle can carry any number as a loss or as health.
TEST_F(Card, HealthFromAnyRecordStopsAtTheEndsOfItsType) {
    // The lowest int has no positive counterpart, so subtracting it must stop at the highest int
    // instead of wrapping round.
    cards[kEnemy]->buffDropOfBlood(std::numeric_limits<int>::min(), skillOf(SpecType::Poison));
    EXPECT_EQ(cards[kEnemy]->getNowHP(), std::numeric_limits<int>::max());
    EXPECT_EQ(bars[kEnemy]->percent(), 100);

    cards[kEnemy]->setTotalHP(1);
    // A hundred times this health does not fit in an int, so a percentage worked out in that type
    // would overflow. The bar stops at 100 although the health is far above the total.
    cards[kEnemy]->correctHealth(2'000'000'000);
    EXPECT_EQ(health(kEnemy), "2000000000 / 1");
    EXPECT_EQ(bars[kEnemy]->percent(), 100);
}

// The status is a set of bits, and each of the three set here brings a word with its own copy of
// the number. The pictures must keep their distance, or the words would cover one another.
TEST_F(Card, StatusWordsStackAndCarryTheNumber) {
    land(kPlainBlow, kOwn, {harm(kEnemy, 9, 991, HarmStatus::Crit | HarmStatus::Cursed | HarmStatus::Behead)});
    EXPECT_THAT(numbers(), ElementsAre("9", "9", "9"));
    EXPECT_NEAR(pictures("Battle_baojiText.png").at(0)->worldPosition().y -
                    pictures("battle_zhansha.png").at(0)->worldPosition().y,
                120, 0.1);

    // The health follows the record even when it does not match the harm: 991 and a gain of 30
    // still end at 900. This gain shows no number.
    land(kPlainBlow, kOwn, {harm(kEnemy, -30, 900, HarmStatus::SelfHeal)});
    EXPECT_THAT(numbers(), IsEmpty());
    EXPECT_EQ(health(kEnemy), "900 / 1000");
}

// The harm is split over thirty numbers, 610 / 30 = 20 with the remainder dropped, so they add up
// to 600 only. Each carries a crit mark, which replaces the single crit word.
TEST_F(Card, AGreatSkillsCritIsAShowerOfMarkedNumbers) {
    land(skillOf(SpecType::GBHBurst), kOwn, {harm(kEnemy, 610, 390, HarmStatus::Crit)});
    EXPECT_THAT(numbers(), testing::AllOf(SizeIs(30), Each("20")));
    EXPECT_THAT(pictures("battle_baoji.png"), SizeIs(30));
    EXPECT_THAT(pictures("Battle_baojiText.png"), IsEmpty());
}

// The first third shows at the landing and the other two within the next half second. Each is 10 /
// 3 = 3, so the shown numbers add up to 9, not 10.
TEST_F(Card, AFreezingHitComesInThirds) {
    land(skillOf(SpecType::Freeze), kOwn, {harm(kEnemy, 10, 990)});
    EXPECT_THAT(numbers(), ElementsAre("3"));
    advance(0.5f);
    EXPECT_THAT(numbers(), ElementsAre("3", "3", "3"));
}

TEST_F(Card, AShieldTakesHitsUntilItBreaks) {
    // The negative harm is the size of the shield, not a heal, so no number appears.
    land(skillOf(SpecType::Shield), kOwn, {harm(kOwn, -100, kHp)});
    EXPECT_THAT(numbers(), IsEmpty());

    land(kPlainBlow, kEnemy, {harm(kOwn, 30, kHp)});
    EXPECT_THAT(numbers(), IsEmpty());
    EXPECT_THAT(animations(), Contains("SkillAni_ShieldHolds"));

    // The first hit took 30 of the 100. Of these 90 the remaining 70 are absorbed, and the number
    // shows just the 20 that get through.
    land(kPlainBlow, kEnemy, {harm(kOwn, 90, 980)});
    EXPECT_THAT(numbers(), ElementsAre("20"));
    EXPECT_THAT(animations(), Contains("SkillAni_ShieldBreaks"));
}

TEST_F(Card, ARaisedParryAbsorbsOneHit) {
    land(skillOf(SpecType::Hold), kOwn, {harm(kOwn, 0, kHp, HarmStatus::Hold)});
    // The mark has no time limit of its own; it stays until a hit uses it up.
    advance(10);
    EXPECT_THAT(animations(), ElementsAre("SkillAni_ParryMark"));
    // Hiding the card's effects must not drop the parry: after they are shown again, it still
    // absorbs the next hit.
    cards[kOwn]->hideGod(false);
    EXPECT_THAT(animations(), IsEmpty());
    cards[kOwn]->hideGod(true);

    land(kPlainBlow, kEnemy, {harm(kOwn, 50, 950)});
    // The record already says 950, but the parry keeps the shown health. The next hit with the
    // same record finds no parry and sets it.
    EXPECT_EQ(health(kOwn), "1000 / 1000");
    EXPECT_THAT(animations(), Not(Contains("SkillAni_ParryMark")));
    land(kPlainBlow, kEnemy, {harm(kOwn, 50, 950)});
    EXPECT_EQ(health(kOwn), "950 / 1000");
}

// The second record names another skill, which makes it an answer to the first. It waits for about
// half a second more, so the attacker's health is still full when the first blow has landed.
TEST_F(Card, ACounterLandsAfterTheBlowThatItAnswers) {
    watch(Event::SkillStarted, "icon");
    watch(Event::BattleComment, "comment");
    land(kPlainBlow, kOwn, {harm(kEnemy, 10, 990), harm(kOwn, 70, 930, 0, skillOf(SpecType::BeatBack))});
    EXPECT_THAT(happened, ElementsAre("icon", "comment"));
    EXPECT_EQ(health(kOwn), "1000 / 1000");
    advance(0.5f);
    EXPECT_EQ(health(kOwn), "930 / 1000");
}

TEST_F(Card, AScriptedBattleLeavesTheBigHitAndTheGunToTheirPanels) {
    // This flag sits in a singleton and outlives the test, so it has to be cleared again below, or
    // later tests would run as scripted battles.
    BattleModule::getInstance()->setIsCustomBattle(true);
    for (const SpecType type : {SpecType::Stun, SpecType::Undodgeable}) {
        land(skillOf(type), kOwn, {harm(kEnemy, 600, 400)});
        EXPECT_THAT(numbers(), IsEmpty());
        EXPECT_EQ(health(kEnemy), "1000 / 1000");
    }
    BattleModule::getInstance()->setIsCustomBattle(false);
}

// The enemy's Combo leaves exactly 100 of 1000 and draws no comment, nor does an enemy card
// brought down to 10. The player's card at 99 does.
TEST_F(Card, OnlyThePlayersSideDrawsComments) {
    watch(Event::BattleComment, "comment");
    land(skillOf(SpecType::Combo), kEnemy, {harm(kOwn, 900, 100)});
    land(kPlainBlow, kOwn, {harm(kEnemy, 990, 10)});
    EXPECT_THAT(happened, IsEmpty());
    land(kPlainBlow, kEnemy, {harm(kOwn, 1, 99)});
    EXPECT_THAT(happened, SizeIs(1));
}

TEST_F(Card, BuffIconsStackAndCloseRanks) {
    BattleCard* card = cards[kOwn];
    // Three stacks of one buff share one icon with the count 3, so the array ends up with three
    // icons, not five.
    for (int i = 0; i < 3; ++i) card->dealWithBuff(buff(kOwn, SpecType::DarkWard, BuffEffectStatus::Stack));
    card->dealWithBuff(buff(kOwn, SpecType::Stun));
    card->dealWithBuff(buff(kOwn, SpecType::Curse));
    ASSERT_THAT(card->getBuffArray(), SizeIs(3));
    EXPECT_THAT(numbers(), ElementsAre("3"));
    EXPECT_THAT(animations(), ElementsAre("BuffAni_Stars"));

    card->dealWithBuff(buff(kOwn, SpecType::Stun, BuffEffectStatus::End));
    // The icon behind the gap moves up both in the array and on screen; an index into the array is
    // therefore not a lasting handle to a buff.
    EXPECT_EQ(card->getBuffArray().at(1)->getBuffID(), skillOf(SpecType::Curse));
    EXPECT_EQ(card->getBuffArray().at(1)->positionX(), -38);
    EXPECT_THAT(animations(), IsEmpty());
}

// An ending can arrive after the buff was cleared. It must find nothing to do, rather than create
// the icon in order to end it.
TEST_F(Card, TheEndOfAClearedBuffDoesNotBringItBack) {
    cards[kOwn]->dealWithBuff(buff(kOwn, SpecType::Stun));
    cards[kOwn]->removeAllBuff();
    cards[kOwn]->dealWithBuff(buff(kOwn, SpecType::Stun, BuffEffectStatus::End));
    EXPECT_THAT(cards[kOwn]->getBuffArray(), IsEmpty());
    EXPECT_THAT(animations(), IsEmpty());
}

// The count on show is that of the latest record, 2 instead of 3. Ending the buff removes the
// bomb's animation, and the loss after it plays the blast.
TEST_F(Card, ABombCountsDownAndBlastsWithoutMovingTheBar) {
    BattleCard* card = cards[kEnemy];
    card->dealWithBuff(buff(kEnemy, SpecType::TimingBomb, BuffEffectStatus::Stack, 3));
    card->dealWithBuff(buff(kEnemy, SpecType::TimingBomb, BuffEffectStatus::CountDown, 2));
    advance(0.5f);
    EXPECT_THAT(numbers(), ElementsAre("2"));
    EXPECT_THAT(animations(), ElementsAre("BuffAni_Bomb"));

    card->dealWithBuff(buff(kEnemy, SpecType::TimingBomb, BuffEffectStatus::End));
    card->buffDropOfBlood(50, skillOf(SpecType::TimingBomb));
    EXPECT_THAT(animations(), ElementsAre("SkillAni_Blast"));
    EXPECT_THAT(numbers(), ElementsAre("50"));
    // Unlike Poison's loss, the bomb's shows its number without changing the health.
    EXPECT_EQ(health(kEnemy), "1000 / 1000");

    card->hideGod(true);
    EXPECT_THAT(numbers(), ElementsAre("50")) << "a spent count-down stays away when its card comes back";
}

// Death empties the buffs and sets the health to 0, and a buff that arrives afterwards is ignored.
// A second call must not make the faded card visible again.
TEST_F(Card, ADeadCardStaysGone) {
    BattleCard* card = cards[kEnemy];
    card->dealWithBuff(buff(kEnemy, SpecType::Freeze));
    card->showDead(0.1f);
    card->dealWithBuff(buff(kEnemy, SpecType::Stun));
    EXPECT_EQ(health(kEnemy), "0 / 1000");
    EXPECT_THAT(card->getBuffArray(), IsEmpty());
    EXPECT_THAT(animations(), IsEmpty());

    advance(2);
    card->showDead(0.1f);
    advance(0.2f);
    EXPECT_EQ(card->getCard()->opacity(), 0);
}

// The first cast has a record for the attacker alone and so no target; its node stays on the
// field. The second uses an ID that is not in the table, and its node removes itself.
TEST_F(Card, ASkillPlayWithoutATargetStaysAndAnUnknownOneGoes) {
    cast(kPlainBlow, kOwn, {harm(kOwn, -5, kHp, HarmStatus::LifeSteal)});
    cast(42, kOwn, {harm(kEnemy, 5, 995)});
    advance(5);
    EXPECT_THAT(shownIn<SkillPlay>(field), SizeIs(1));
    EXPECT_THAT(animations(), IsEmpty());
}

// A missing frame, skeleton, bone or movement logs a warning, which fails the test.
TEST_F(Card, EverySkillPlaysFromBothSidesAndClearsUp) {
    for (const SkillConfig* skill : SkillConfigManager::GetInstance()->getSkillArray()) {
        SCOPED_TRACE(skill->name);
        ASSERT_NE(skill->animation(), nullptr);
        // The pause has to outlast the attack, or the play would resume before its blow lands.
        EXPECT_GT(skill->animation()->pauseTime, skill->animation()->attackTime);
        // Higher levels are checked for their animation and its times but not played.
        if (skill->level != 1) continue;

        for (const int attacker : {kOwn, kEnemy}) {
            const int target = attacker == kOwn ? kEnemy : kOwn;
            cast(skill->ID, attacker, {harm(target, 300, 700)});
            // Two frames past the landing the effect must be running; five seconds later nothing
            // of it may remain.
            advance(skill->animation()->attackTime + 2 * Frame);
            EXPECT_THAT(animations(), Not(IsEmpty()));
            advance(5);
            EXPECT_THAT(animations(), IsEmpty());
            EXPECT_THAT(numbers(), IsEmpty());
            // A skill that shakes or moves the field must put it back at its origin.
            EXPECT_TRUE(isNear(field->position(), {}));
        }
    }
}

TEST_F(Card, EveryBuffShowsTicksAndEnds) {
    land(skillOf(SpecType::GodIncarnation), kOwn, {harm(kOwn, 0, kHp)});  // loads what a copied buff shows
    for (const SkillConfig* skill : SkillConfigManager::GetInstance()->getSkillArray()) {
        if (!SkillConfigManager::GetInstance()->isBuff(skill->ID)) continue;
        SCOPED_TRACE(skill->ID);

        BattleHarmValue record = harm(kEnemy, 0, kHp);
        record.buffEffectArray = {{.buffID = skill->ID, .buffStatus = BuffEffectStatus::Stun, .isCopyBuff = true}};
        cards[kEnemy]->dealWithBuff(record);
        cards[kEnemy]->buffDropOfBlood(1, skill->ID);
        // The size of one also proves that the previous skill's buff has gone, since all share
        // this card.
        ASSERT_THAT(cards[kEnemy]->getBuffArray(), SizeIs(1));
        EXPECT_THAT(shownIn<ImageView>(cards[kEnemy]->getBuffArray()[0]),
                    Each(testing::Property(&ImageView::frame, testing::NotNull())));

        record.buffEffectArray[0].buffStatus = BuffEffectStatus::End;
        cards[kEnemy]->dealWithBuff(record);
        advance(2.5f);
        // The animation loaded at the top belongs to the other card and keeps running; anything
        // beyond it would be left over from the buff.
        EXPECT_THAT(animations(), ElementsAre("SillAni_DeityDescendingFromHeaven"));
    }
}

}  // namespace
