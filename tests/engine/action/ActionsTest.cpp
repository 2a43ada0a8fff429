/*
 * Runs actions on a node on the stage, moves time on by hand and compares the node with values
 * worked out for that moment. Instant actions made by say() add letters to a string that the
 * fixture shares with its tests, so the string shows which steps ran and in what order. A test
 * first starts its actions and then steps, since they do their work as time moves.
 */
#include "engine/action/Actions.h"

#include <gmock/gmock.h>

#include "engine/action/ActionManager.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/support/StageTest.h"
#include "tests/support/Warnings.h"

using namespace engine;
using namespace engine::actions;
using testing::ElementsAre;

namespace {

class ActionsTest : public StageTest {
protected:
    Action* say(char letter) {
        return call([this, letter] { said += letter; });
    }

    // Owned by the fixture, so a test can still read the node after an action has removed it from
    // the stage.
    RefPtr<Node> node = onStage(Node::create());
    std::string said;
};

TEST_F(ActionsTest, EachChangeIsHalfDoneHalfWay) {
    node->setPosition({10, 10});
    node->setScale(2);
    node->setOpacity(100);
    // Absolute and relative changes run side by side. Scale starts at 2 and heads for 4 and 1, so
    // half way it is 3 and 1.5. Red goes from 255 to 55 and passes 155, and the orbit starts at 10
    // and has done half of -100, which gives -40.
    node->runAction(spawn({moveTo(1, {30, 50}), scaleBy(1, 2, 0.5f), rotateBy(1, 90), fadeTo(1, 200),
                           tintTo(1, {55, 255, 155}), orbitFlip(1, 10, -100)}));
    step(0.5f);
    EXPECT_EQ(node->position(), Vec2(20, 30));
    EXPECT_EQ(Vec2(node->scaleX(), node->scaleY()), Vec2(3, 1.5));
    EXPECT_EQ(node->rotation(), 45);
    EXPECT_EQ(node->opacity(), 150);
    EXPECT_EQ(node->color(), Color3(155, 255, 205));
    EXPECT_EQ(node->orbitAngle(), -40);

    advance(0.5f);
    EXPECT_EQ(node->position(), Vec2(30, 50));
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(ActionsTest, RelativeMovesAddUpAndAJumpLandsWhereItBegan) {
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(moveBy(0.5f, {0, 40}));
    // Two jumps in one second take half a second each, so at 0.25 s the first is at its top: 20
    // from the move and 10 from the jump make 30. At the end the jump adds nothing.
    node->runAction(jumpBy(1, {}, 10, 2));
    step(0.25f);
    EXPECT_TRUE(isNear(node->position(), {25, 30}));
    advance(1);
    EXPECT_TRUE(isNear(node->position(), {100, 40}));
}

TEST_F(ActionsTest, FadesStartFromTheirOwnEndsAndABlinkRestores) {
    node->setOpacity(200);
    // fadeIn starts from 0, not from the 200 set before, so 0.2 s gives 51. fadeOut starts from
    // 255, not from the 10 before it, so 0.2 s into it leaves 204.
    node->runAction(sequence({fadeIn(1), fadeTo(0, 10), fadeOut(1), blink(1, 2)}));
    step(0.2f);
    EXPECT_EQ(node->opacity(), 51);
    step(1);
    EXPECT_EQ(node->opacity(), 204);
    step(0.9f);
    EXPECT_FALSE(node->isVisible());
    step(1);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, RotateToGoesTheWholeWayAndCanSpinForever) {
    // The second round starts again from 0, so half way through it the angle is 180. Below, the
    // turn goes from that 180 to 6894 without dropping whole turns, and its middle is 3537.
    node->runAction(repeatForever(rotateTo(0.5f, 360)));
    step(0.75f);
    EXPECT_FLOAT_EQ(node->rotation(), 180);

    node->stopAllActions();
    node->runAction(rotateTo(2, 6894));
    step(1);
    EXPECT_FLOAT_EQ(node->rotation(), 3537);
}

TEST_F(ActionsTest, OneFrameCarriesTimeThroughManySteps) {
    // The three repeats use 0.3 s and the spawn 0.1 s, and the null step is passed over. Of the
    // 0.65 s, 0.25 s are left for the last move, hence y = 25 and no 'e' yet.
    node->runAction(sequence({say('a'), repeat(sequence({moveBy(0.1f, {1, 0}), say('b')}), 3), nullptr,
                              spawn({say('c'), sequence({delay(0.1f), say('d')})}), moveBy(1, {0, 100}), say('e')}));
    step(0.65f);
    EXPECT_EQ(said, "abbbcd");
    EXPECT_TRUE(isNear(node->position(), {3, 25}));
}

TEST_F(ActionsTest, TheEndIsDeliveredOnceAndOnTime) {
    // No time at all, far less than a frame, and longer: in each case the value 1 must come
    // exactly once, as the last.
    for (const float seconds : {0.0f, 0.00001f, 0.1f, 1.0f}) {
        std::vector<float> progress;
        node->runAction(sequence({tween(seconds, [&](float t) { progress.push_back(t); })}));
        advance(std::max(seconds, Frame));
        EXPECT_EQ(node->runningActionCount(), 0) << seconds;
        EXPECT_EQ(std::ranges::count(progress, 1.0f), 1) << seconds;
        EXPECT_EQ(progress.back(), 1) << seconds;
    }
}

TEST_F(ActionsTest, AStoppedSequenceFinishesOnlyItsInstantSteps) {
    // Removing the node stops its actions in the middle of this sequence. The instant steps right
    // behind it still run, but the timed move, the 'c' outside and another round do not.
    auto* exit = sequence({delay(0.1f), removeSelf(), say('a'), say('b'), moveBy(0.1f, {9, 9})});
    node->runAction(repeatForever(sequence({exit, say('c')})));
    step(5);
    EXPECT_EQ(said, "ab");
    EXPECT_EQ(node->position(), Vec2());
}

TEST_F(ActionsTest, AnActionStartedInAHandlerWaitsForTheNextFrame) {
    node->runAction(call([&] {
        // Stops the action that is being run, and 'x' as well, before its turn has come. The
        // action added after that is not run in the same frame.
        node->stopAllActions();
        node->runAction(say('a'));
    }));
    node->runAction(say('x'));
    step();
    EXPECT_EQ(said, "");
    step();
    EXPECT_EQ(said, "a");
}

TEST_F(ActionsTest, EasingsFollowTheirCurvesAndEndExactly) {
    const auto move = [] { return moveBy(1, {100, 0}); };
    // Values at t = 0.25 on a move of 100: with rate 2, easeIn gives 0.25 squared, or 6.25, and
    // easeOut the square root, or 50. The elastic curve overshoots to 117.68, also through a
    // spawn, so progress must not be cut off at 1.
    const std::pair<RefPtr<Action>, float> atAQuarter[] = {
        {easeIn(move(), 2), 6.25f},
        {easeOut(move(), 2), 50},
        {easeInOut(move(), 2), 12.5f},
        {easeExponentialIn(move()), 0.552f},
        {easeExponentialOut(move()), 82.32f},
        {easeSineIn(move()), 7.612f},
        {easeSineOut(move()), 38.27f},
        {easeSineInOut(move()), 14.64f},
        {easeElasticOut(move(), 0.5f), 117.68f},
        {easeElasticOut(spawn({move(), fadeIn(1)}), 0.5f), 117.68f},
    };
    for (const auto& [action, x] : atAQuarter) {
        node->setPosition({});
        node->runAction(action);
        step(0.25f);
        EXPECT_NEAR(node->positionX(), x, 0.01f);
        advance(0.75f);
        EXPECT_EQ(node->positionX(), 100);
        EXPECT_EQ(node->runningActionCount(), 0);
    }
}

TEST_F(ActionsTest, EndlessAndEmptyCombinationsAreHarmless) {
    // An endless repeat of an instant step runs once a step instead of hanging the frame, hence
    // one 'a' for each of the two.
    node->runAction(repeatForever(say('a')));
    node->runAction(sequence({repeat(say('x'), 0), spawn({}), repeat(nullptr, 2), easeSineIn(nullptr), say('b')}));
    // 3.5 s less the delay leave 2.5 rounds of 10, and the 'x' behind the endless repeat is never
    // reached.
    node->runAction(sequence({delay(1), repeatForever(moveBy(1, {10, 0})), say('x')}));
    node->runAction(nullptr);
    step(1);
    step(2.5f);
    EXPECT_EQ(said, "aba");
    EXPECT_EQ(node->positionX(), 25);

    ActionManager::instance().stopAll();
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(ActionsTest, TheTimeScaleAndTagsApply) {
    auto* timer = onStage(ProgressTimer::create(nullptr));
    timer->runAction(progressFromTo(2, 20, 100));
    timer->runAction(tagged(say('x'), 7));
    timer->stopActionByTag(7);
    // Half a second counts as one of the action's two, half way from 20 to 100.
    Scheduler::instance().setTimeScale(2);
    step(0.5f);
    EXPECT_EQ(timer->percentage(), 60);
    EXPECT_EQ(said, "");
}

TEST_F(ActionsTest, OneActionCannotRunOnTwoNodes) {
    const test::Warnings warnings;
    auto* move = moveBy(1, {10, 0});
    node->runAction(move);
    // Refused with a warning, while the action goes on undisturbed on its first node.
    scene()->runAction(move);
    advance(1);
    EXPECT_EQ(warnings.count(), 1u);
    EXPECT_EQ(node->positionX(), 10);
}

}  // namespace
