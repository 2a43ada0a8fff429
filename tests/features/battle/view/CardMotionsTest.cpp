/*
 * Runs the card actions on real cards and checks what they leave behind, how far they move and how
 * they end. Most tests hand expectRoundTrip a small function that builds an action for one
 * picture; it runs the action and compares the picture with its resting state. offsetAfter
 * measures a motion part of the way instead, then lets it finish so that the next measurement
 * starts from rest. Both rely on the two cards that CardTest puts on stage, and both move the
 * stage's clock themselves, so nothing plays between calls.
 */
#include "features/battle/view/CardAction.h"
#include "features/battle/view/CardActionsFactory.h"
#include "tests/features/battle/view/CardTest.h"

namespace {

using engine::Action;
using Factory = CardActionsFactory;

class CardMotions : public CardTest {
protected:
    ImageView* picture(int place) { return cards[place]->getCard(); }

    /// Runs it on that side's picture, and checks that it leaves no trace.
    void expectRoundTrip(int place, const std::function<Action*(ImageView*)>& build) {
        ImageView* card = picture(place);
        const Vec2 start = card->position();
        card->runAction(build(card));
        // Five seconds must outlast the longest motion. One that still runs then fails the check
        // on running actions below, even if the picture happens to be in place.
        advance(5);

        EXPECT_TRUE(isNear(card->position(), start));
        EXPECT_TRUE(isNear(card->anchor(), {0.5f, 0.5f}));
        EXPECT_NEAR(card->rotation(), 0, 0.01);
        EXPECT_NEAR(card->scale(), 1, 0.001);
        EXPECT_EQ(card->opacity(), 255);
        EXPECT_EQ(card->color(), engine::colors::White);
        EXPECT_EQ(card->runningActionCount(), 0);
        EXPECT_TRUE(card->children().empty()) << "an overlay stayed";
        // The picture is its parent's only child at rest, so any sibling was added by the motion.
        EXPECT_EQ(card->parent()->children().size(), 1u) << "an afterimage stayed";
    }

    // Returns how far the picture has moved after that many seconds, relative to where it stood
    // before.
    Vec2 offsetAfter(int place, Action* motion, float seconds) {
        ImageView* card = picture(place);
        const Vec2 start = card->position();
        card->runAction(motion);
        // A step of no length comes first, so that the given seconds are counted from a motion
        // that has already had its first tick.
        step(0);
        advance(seconds);
        const Vec2 offset = card->position() - start;
        advance(5);
        return offset;
    }
};

TEST_F(CardMotions, EveryAttackAndHitEndsWhereItBegan) {
    for (const int place : {kOwn, kEnemy}) {
        // The last id is included. An id added after ProtrudeEyeFish is not covered until this
        // bound moves.
        for (int id = 0; id <= CardAction::ProtrudeEyeFish; ++id) {
            SCOPED_TRACE(testing::Message() << "motion " << id << " at place " << place);
            expectRoundTrip(place, [id](ImageView* card) { return cardAttackMotion(id, card); });
            expectRoundTrip(place, [id](ImageView* card) { return cardHitMotion(id, card); });
            // The shake is built from the place alone, while the two motions above are built from
            // the picture they run on.
            expectRoundTrip(place, [=](ImageView*) { return cardHitShake(id, place); });
        }
    }
}

TEST_F(CardMotions, SoDoesEveryMotionThatNoIdNames) {
    for (const int place : {kOwn, kEnemy}) {
        // Each list holds builders of one signature, because the loop variable has a single
        // deduced type. A builder with other parameters needs a list of its own.
        for (auto* build : {Factory::setDodgeAction, Factory::getWasTimingBurstAction, Factory::getSelfBreakOut}) {
            expectRoundTrip(place, build);
        }
        for (auto* build :
             {Factory::getBloodthirstyAction, Factory::get3HitsAction, Factory::getThistlesAction, Factory::getTimeStop,
              Factory::getIceboundAction, Factory::getWas3HitsAction, Factory::wasHorizontalHitAction}) {
            expectRoundTrip(place, [=](ImageView*) { return build(place); });
        }
        for (auto* build : {Factory::getAttackAction, Factory::getMoveOutAttack}) {
            expectRoundTrip(place, [=](ImageView*) { return build(place, 1); });
        }
        for (auto* touch :
             {Factory::brutalCall, Factory::DebarCall, Factory::wasDestroyCall, Factory::redGravityFist}) {
            // The comma first applies the touch to the card and then returns the full-screen
            // action, so what is checked is that the touch undoes itself while that action runs.
            expectRoundTrip(place, [=](ImageView* card) { return touch(card), Factory::getFullSceenAction(); });
        }
        expectRoundTrip(place, [=](ImageView* card) { return Factory::create()->getChangeRed(card, place, 0); });
    }
}

TEST_F(CardMotions, TheEnemyMovesTheOtherWayUnlessTheMotionHasNoSide) {
    // Parry 2 and 3 mirror each other: the same 70 down, but 100 to the left or to the right.
    EXPECT_TRUE(isNear(offsetAfter(kOwn, Factory::getParryAction(2), 0.25f), {-100, -70}, 0.5f));
    EXPECT_TRUE(isNear(offsetAfter(kOwn, Factory::getParryAction(3), 0.25f), {100, -70}, 0.5f));
    EXPECT_TRUE(isNear(offsetAfter(kEnemy, Factory::getWasAttackedAction(kEnemy), 0.04f), {20, 20}, 0.5f));
    EXPECT_TRUE(isNear(offsetAfter(kEnemy, Factory::getWasChaosStormAction(picture(kEnemy)), 0.0833f), {0, 50}, 0.5f));
    EXPECT_TRUE(isNear(offsetAfter(kEnemy, Factory::getWasBlow(picture(kEnemy)), 1), {-50, 0}, 0.5f));
    // Here the side changes the length of the motion, so the durations are compared and nothing is
    // run.
    EXPECT_NEAR(Factory::getWasTimeStop(kOwn)->duration(), 1.4933, 0.001);
    EXPECT_NEAR(Factory::getWasTimeStop(kEnemy)->duration(), 0.1666, 0.001);
}

TEST_F(CardMotions, EachDoubleHitLeavesTwoFadingAfterimages) {
    const RefPtr factory = Factory::create();
    ImageView* card = picture(kEnemy);
    // The second round shows that the first pair is gone: had it stayed, there would be five
    // siblings, not three.
    for (int round = 0; round < 2; ++round) {
        card->runAction(factory->getDobuleHit(card));
        advance(0.22f);
        const auto& siblings = card->parent()->children();
        // The picture itself comes first, then the two afterimages, the second fainter and
        // mirrored.
        ASSERT_EQ(siblings.size(), 3u);
        EXPECT_EQ(siblings[1]->opacity(), 100);
        EXPECT_EQ(siblings[2]->opacity(), 50);
        EXPECT_EQ(siblings[2]->scaleX(), -1);
        advance(1);
    }
}

TEST_F(CardMotions, APopUpGrowsFromASpeckAndNumbersEndUnseen) {
    Node* panel = onStage(Node::create());
    panel->runAction(Factory::popup());
    step(0);
    // One millisecond in, the panel must already be small and nearly transparent; otherwise it
    // would flash at full size before it grows.
    step(0.001f);
    EXPECT_LT(panel->scale(), 0.2f);
    EXPECT_LT(panel->opacity(), 10);
    advance(1);
    EXPECT_EQ(panel->scale(), 1);
    EXPECT_EQ(panel->opacity(), 255);

    std::vector<Node*> pops;
    for (Action* pop :
         {Factory::showBlood(), Factory::showBlood2(), Factory::showBlood3(), Factory::getThousandBlood(0.4f),
          Factory::getZhanFengBlood(kOwn), Factory::getArrowBlood(kEnemy), Factory::getBlackBlood(141)}) {
        pops.emplace_back(onStage(Node::create()))->runAction(pop);
    }
    advance(4);
    for (const Node* number : pops) EXPECT_EQ(number->opacity(), 0);
}

}  // namespace
