/*
 * Runs the whole battle screen, from the intro through fighter swaps to the outcome, and drives it
 * by taps, posted events and a clock moved by hand. The rules hold the fighters and their health,
 * while the scene holds cards, heads and displays that must follow them. A test starts a battle
 * with two teams, advances past the intro, acts, and then looks at the named nodes or at the
 * outcomes reported to the mode. Settings and speed outlive a battle, so several tests start a
 * second one to see what was kept.
 */
#include "base/Format.h"
#include "base/TextColour.h"
#include "engine/io/FrameCache.h"
#include "engine/io/Settings.h"
#include "features/battle/sim/rules/BattleControl.h"
#include "resources/ResourceManager.h"
#include "tests/features/battle/view/BattleScreenTest.h"

namespace test {
namespace {

using testing::ElementsAre;

class BattleLoop : public BattleScreenTest {
protected:
    // The numbers are health and attack, and the 7 is a level. A skill's ID joins type and level:
    // type 12 at level 3 is 121203, type 24 at level 1 is 122401.
    const std::vector<Fighter> heroes{{kBrenna, 3000, 200, {skillOfType(16), skillOfType(12, 3)}},
                                      {kOrrin, 2000, 200, {skillOfType(24)}, 7},
                                      {kPip, 1000, 200}};
    const std::vector<Fighter> monsters{
        {kSlime, 2000, 150}, {kScorpion, 2000, 150}, {kWyvern, 4000, 150, {skillOfType(10)}}};
};

TEST_F(BattleLoop, OpensWithTheIntroAndTakesItsFirstStepAfterThreeSeconds) {
    mode.start(heroes, monsters);
    // A battle starts at a faster speed; at 1 the times below are plain seconds.
    engine::Scheduler::instance().setTimeScale(1);

    game.advance(1);
    shot("intro");
    EXPECT_TRUE(game.visible("heroUp3") && game.visible("heroDown3"));
    EXPECT_FALSE(game.visible("heroUp2") || game.visible("heroDown2"));
    game.advance(1);
    EXPECT_TRUE(game.visible(":BattleVS"));
    game.advance(0.4f);
    EXPECT_FALSE(game.visible(":BattleVS"));
    EXPECT_EQ(game.text("leftBloodNumText"), "3000 / 3000");
    EXPECT_EQ(game.text("rigntHeroName"), "Meadow Slime");
    shot("stage");

    // The clock stands at 2.8 seconds after this, and at 3.2 after the next advance, so the first
    // step falls between the two.
    game.advance(0.4f);
    EXPECT_FALSE(drive::findNode(":SkillPlay"));
    game.advance(0.4f);
    EXPECT_TRUE(drive::findNode(":SkillPlay"));
}

TEST_F(BattleLoop, ATapOnAHeadSwapsTheFighterAndTheDisplaysFollow) {
    // With this much health and an attack of 1, the foe can neither fall nor win while the test
    // runs.
    BattleScene* scene = mode.start(heroes, {{kWyvern, 900000, 1}});
    game.advance(2.4f);
    EXPECT_TRUE(game.visible("TheBattleFor_HandAnimation"));
    EXPECT_FALSE(game.canTap("heroSlot1/#0"));
    EXPECT_FALSE(game.visible("head3"));

    // 2400 of 3000 gives the 80% that the head shows, in green, once this fighter has left the
    // stage.
    battle().getPlayer(0)->setnowHp(2400);
    // Slots are named from 1 but the heads in them are tagged by place, from 0.
    game.tap("heroSlot2/#1");
    game.tap("heroSlot3/#2");  // too late: a change is under way
    EXPECT_FALSE(game.visible("TheBattleFor_HandAnimation"));
    // The hint with the hand is for a player's first swap. The setting survives the battle, which
    // is why the second battle below shows no hand.
    EXPECT_TRUE(engine::Settings::instance().getBool("isFristChangeHero"));
    game.advance(0.9f);
    shot("swap");
    game.waitUntil([&] { return scene->getActiveCard(0)->getPlace() == 1; }, "the swap", 2);

    EXPECT_EQ(game.text("leftHeroName"), "Orrin");
    EXPECT_EQ(game.text("leftHeroLevel"), "LV 7");
    EXPECT_FALSE(game.visible("leftjinjieImage"));
    EXPECT_TRUE(game.visible("leftSkillBg/#122401"));
    EXPECT_EQ(game.text("bloodText1"), "80%");
    EXPECT_EQ(game.get("bloodText1")->color(), TextColour::getColour(TextColour::GREEN));
    EXPECT_NEAR(scene->getCard(1)->positionX(), 150, 0.5f);
    EXPECT_LT(scene->getCard(0)->positionX(), -300);

    // 999 of 2000 is 49.95 %, cut to 49 rather than rounded up to 50, and shown in red.
    battle().getPlayer(1)->setnowHp(999);
    game.tap("heroSlot3/#2");
    game.waitUntil([&] { return scene->getActiveCard(0)->getPlace() == 2; }, "the second swap");
    EXPECT_EQ(game.text("bloodText2"), "49%");
    EXPECT_EQ(game.get("bloodText2")->color(), TextColour::getColour(TextColour::RED));

    post(Event::BattleAborted);
    mode.awaitHome();
    mode.start(heroes, monsters);
    EXPECT_FALSE(game.visible("TheBattleFor_HandAnimation"));
}

// Screens drop the lonely pictures they know of when they close, the battle's cards among them.
TEST_F(BattleLoop, ASwapAfterTheCardSheetsWentShowsTheCardsItMoves) {
    BattleScene* scene = mode.start(heroes, {{kWyvern, 900000, 1}});
    game.advance(2.4f);
    ResourceManager::getInstance()->rmAllLonelyPNG();
    // If the picture were still cached, the swap would prove nothing, so the test stops here.
    ASSERT_FALSE(engine::FrameCache::instance().find(scene->getCard(0)->getCard()->name()));

    // The fighter that leaves flashes white, and the one that comes leaves afterimages: both made of its picture.
    game.tap("heroSlot2/#1");
    game.advance(0.9f);
    shot("swap-unloaded");
    game.waitUntil([&] { return scene->getActiveCard(0)->getPlace() == 1; }, "the swap", 2);
}

// Place 1 is empty, so the next fighter has to be looked up by place and not by adding one.
// Afterwards none of the three heads may react: the first fighter has fallen, the second slot is
// empty and the third fighter is on stage.
TEST_F(BattleLoop, ATeamWithAGapBringsInItsNextFighterAndTheFallenCannotReturn) {
    BattleScene* scene =
        mode.start({{kSlime, 10, 1}, {.id = kBrenna, .hp = 90000, .attack = 1, .place = 2}}, {{kWyvern, 90000, 500}});
    game.waitUntil([&] { return scene->getActiveCard(0)->getPlace() == 2; }, "the next fighter");
    shot("fallen");

    EXPECT_EQ(game.text("bloodText2"), "0%");
    for (const char* head : {"heroSlot1/#0", "heroHeadBtn2", "heroSlot3/#2"}) EXPECT_FALSE(game.canTap(head)) << head;
}

// A battle's answer that comes while another battle is on screen sets up the rules' field under it: with a fighter on
// the bench where the screen has no card, with none where the screen's card stands, with none where its chosen head
// is, with none where the head that the player has just tapped is, or with one on the bench whose card the player has
// brought on stage, which the rules then send in.
TEST_F(BattleLoop, AFieldSetUpUnderTheScreenStillPlaysToItsEnd) {
    // The foe's 150 fells this one at the first hit.
    const Fighter weak{kSlime, 10, 1};
    // It wins with one blow against 2000 health and could itself take 600 hits of 150, so the
    // heroes' win is certain whenever it comes in.
    const Fighter giant{.id = kBrenna, .hp = 90000, .attack = 9000};
    const struct {
        std::vector<Fighter> onScreen, underIt;
        int tapped = -1;  ///< the place of the head tapped before, if any
        bool afterTheSwap = false;
    } cases[] = {
        {{weak}, {weak, giant}},
        {{weak}, {{.id = kBrenna, .hp = 90000, .attack = 9000, .place = 1}}},
        {heroes, {{.id = kSlime, .hp = 10, .attack = 1, .place = 1}, giant}},
        {heroes, {weak, giant}, 2},
        {heroes, {weak, giant}, 1, true},
    };
    for (const auto& [onScreen, underIt, tapped, afterTheSwap] : cases) {
        SCOPED_TRACE(testing::Message() << onScreen.size() << " on screen, " << underIt.size() << " under it, "
                                        << tapped << " tapped" << (afterTheSwap ? " and swapped" : ""));
        BattleScene* scene = mode.start(onScreen, {{kWyvern, 2000, 150}});
        if (tapped >= 0) {
            // Heads can be tapped after the intro, at the same moment as in the other tests.
            game.advance(2.4f);
            game.tap(formatText("heroSlot%d/#%d", tapped + 1, tapped));
            if (afterTheSwap) {
                // Without this wait the field is replaced while the swap is still running, which
                // is a case of its own.
                game.waitUntil([&] { return scene->getActiveCard(0)->getPlace() == tapped; }, "the swap", 3);
            }
        }
        // Sets up the rules anew without entering a new screen, so the scene above keeps its old
        // cards and heads.
        mode.prepare(underIt, {{kWyvern, 2000, 150}});
        mode.awaitOutcome();
        // The battle must end, report once, and report a win despite the mismatch.
        EXPECT_THAT(mode.outcomes, ElementsAre(true));
        game.tapAt({320, 12});
        mode.awaitHome();
    }
}

TEST_F(BattleLoop, TheAttributePanelsAndSkillsCanBeLookedAt) {
    mode.start(heroes, monsters);
    game.advance(2.4f);
    game.tap("leftAttBtn");
    game.tap("rightAttBtn");
    game.advance(0.3f);
    shot("attributes");
    // The fighting power is health plus attack here, 3000 + 200.
    EXPECT_EQ(game.text("leftAttBtn/fightingPower"), "3200");
    EXPECT_EQ(game.text("rightAttBtn/property_hp"), "2000");
    // The panel is attached to its button and slides out with it by 220, then back to 31 at the
    // second tap.
    EXPECT_NEAR(game.get("leftAttBtn")->positionX(), 251, 0.5f);

    game.tap("leftAttBtn");
    game.advance(0.3f);
    EXPECT_NEAR(game.get("leftAttBtn")->positionX(), 31, 0.5f);
    game.tap("leftSkillBg/#121203");
    shot("skill");
    game.tap(":SkillDescribeUI/closeBtn");
    EXPECT_FALSE(game.visible(":SkillDescribeUI"));
}

// Pictures are read when they are first drawn, so only drawing finds one that was unloaded too early.
TEST_F(BattleLoop, ABusyBattleCanBeDrawnAtAnyMoment) {
    // High levels and many kinds of skill bring a wide range of pictures on screen.
    const auto of = [](int type) { return skillOfType(type, 9); };
    mode.start({{kBrenna, 2500, 220, {of(45), of(16), of(34), of(9)}}, {kOrrin, 2500, 220, {of(22), of(35), of(3)}}},
               {{kScorpion, 2500, 220, {of(28), of(17), of(2)}}, {kWyvern, 2500, 220, {of(20), of(23), of(8)}}});
    game.advance(3);
    // Up to 24 pictures are taken, 1.1 seconds apart, ending early once the battle is decided.
    // Counting from 10 keeps the names equally long.
    for (int frame = 10; frame < 34 && mode.outcomes.empty(); ++frame) {
        game.advance(1.1f);
        shot("busy-" + std::to_string(frame));
    }
}

// Sixty comments in one go must not pile up: later ones are dropped while a stamp is showing, and
// that one removes itself.
TEST_F(BattleLoop, OnlyOneCommentIsStampedAtATime) {
    mode.start(heroes, monsters);
    for (int i = 0; i < 60; ++i) post(Event::BattleComment, BattleCommentKind::DoubleHit);
    EXPECT_EQ(drive::findAll("commentStamp").size(), 1u);
    game.advance(1.5f);
    EXPECT_EQ(drive::findAll("commentStamp").size(), 0u);
}

TEST_F(BattleLoop, TheSpeedButtonCyclesAndIsRemembered) {
    // A stored speed outside the known ones falls back to the first, 1.1.
    battle().setQuickPlay(9);
    mode.start(heroes, monsters);
    EXPECT_FLOAT_EQ(timeScale(), 1.1f);
    for (const float expected : {1.4f, 2.0f, 1.1f, 1.4f}) {
        game.tap("speedBtn");
        EXPECT_FLOAT_EQ(timeScale(), expected);
    }
    post(Event::BattleAborted);
    mode.awaitHome();
    // The battle's speed must not carry over to the screens at home. Aborting also reports no
    // outcome.
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_THAT(mode.outcomes, testing::IsEmpty());

    mode.start(heroes, monsters);
    // The last tap chose 1.4, and the next battle begins with it.
    EXPECT_FLOAT_EQ(timeScale(), 1.4f);
}

TEST_F(BattleLoop, GivingUpReportsOneLossAndStopsTheFight) {
    mode.start(heroes, monsters);
    // An answer that does nothing leaves the battle screen open, so giving up can be tried a
    // second time.
    mode.answer = [] {};
    game.advance(5);
    for (int time = 0; time < 2; ++time) {
        game.tap("giveUpBtn");
        game.tap(":VNAlertView/okButton");
    }
    // The value is copied here; comparing through the pointer later would compare the seed with
    // itself.
    const auto lastDraw = *BattleControl::GetInstance()->getSeed();
    game.advance(10);

    // Each draw changes the seed, so an unchanged one shows that the rules made no further step.
    EXPECT_EQ(*BattleControl::GetInstance()->getSeed(), lastDraw);
    EXPECT_THAT(mode.outcomes, ElementsAre(false));
    // The mode receives the seed the battle began with, not the one that the draws have moved on.
    EXPECT_EQ(mode.reportedSeed, 7u);
}

// The question is still open when the last step decides the battle. Confirming it then must
// neither add a loss to the outcomes nor replace the win panel.
TEST_F(BattleLoop, ConfirmingTheGiveUpAfterTheLastStepKeepsTheWin) {
    startOneSided(true);
    game.tap("giveUpBtn");
    mode.awaitOutcome();
    game.tap(":VNAlertView/okButton");

    EXPECT_THAT(mode.outcomes, ElementsAre(true));
    EXPECT_TRUE(game.visible("winPanel"));
}

TEST_F(BattleLoop, AReplayReportsNothingToTheLastMode) {
    mode.pvp = true;
    mode.prepare({{kBrenna, 9000, 9000}}, {{kSlime, 10, 1}});
    // The flag has to be set before the screen is entered; it makes this a replay although the
    // mode is set up as for a real battle against a player.
    battle().setIsSeeBack(true);
    battle().setBattleQueueMessage(json::object({{"winner", 0}}));
    mode.enter();
    // The panel is that of the replay's own last step, which the heroes win.
    game.wait("winPanel");

    EXPECT_THAT(mode.outcomes, testing::IsEmpty());
    game.tapAt({320, 12});
    mode.awaitHome();
    // Going home clears the flag, or the next real battle would be treated as a replay and go
    // unreported.
    EXPECT_FALSE(battle().isSeeBack());
}

}  // namespace
}  // namespace test
