/*
 * Runs a guide of two steps on the home page and checks when its overlay lets touches through,
 * hides, starts over or ends. The fixture writes the steps into the config table before a guide
 * starts; each step then waits for its own event, which a tap or a posted event supplies. Whether
 * a guide counts as finished is read from the marks sent to the server.
 */
#include "data/tables/BeginnerGuideConfigManager.h"
#include "engine/scene/Director.h"
#include "scene/SceneController.h"
#include "tests/features/home/Newcomer.h"
#include "toolkit/VNScene.h"

namespace {

// The line-up guide, made into one that counts only when it is finished: a board, then a hole over the smithy button.
class GuideTest : public Newcomer {
protected:
    static constexpr Guide kGuide = Guide::LineUp;

    GuideTest() {
        // The table gives out const entries, and the guide reads the same entry, so the cast
        // changes what startGuide() will run.
        auto& guide = const_cast<BeginnerGuideConfig&>(
            *BeginnerGuideConfigManager::getInstance()->getConfigByID(static_cast<int>(kGuide)));
        guide.doneMustWhenFinish = true;
        // The entry's own steps are dropped for two blank ones. The pointer kept in steps holds as
        // long as the vector is not resized.
        guide.guideSteps.assign(2, {});
        steps = guide.guideSteps.data();
        steps[0].finishNotification = NotificationId(Event::GuideNextStep).number();
        steps[0].showInfoBoard = true;
        steps[1].finishNotification = NotificationId(Event::GuideAwardClosed).number();
        // The hole is measured from the button as it stands now, so the home page has to be built
        // already.
        steps[1].touchRect = game.get("duanzaoBtn")->worldBounds();
    }

    void tapOn(const char* button) {
        // The touch goes to a place on the screen, so an overlay lying there can take it before
        // the button does.
        game.tapAt(game.get(button)->worldPosition());
        game.settle();
    }

    BeginnerGuideStep* steps;
};

TEST_F(GuideTest, OnlyTheHoleLetsATouchThroughAndTheEndIsReportedOnce) {
    const int marks = marksSent();
    guides().startGuide(kGuide);
    tapOn("duanzaoBtn");  // goes to the board
    EXPECT_EQ(guides().stepOf(kGuide), 1);
    tapOn("yanjiuBtn");
    EXPECT_EQ(game.module(), ModuleName::MODULE_HOME_PAGE);
    tapOn("duanzaoBtn");
    EXPECT_EQ(game.module(), ModuleName::MODULE_HOME_FORGING);
    EXPECT_EQ(marksSent(), marks);

    post(Event::GuideAwardClosed);
    EXPECT_FALSE(game.visible(":BeginnerGuideUI"));
    EXPECT_EQ(marksSent(), marks + 1);
    guides().startGuide(kGuide);
    EXPECT_FALSE(guides().isOnGuiding());
}

TEST_F(GuideTest, HidesNestAndAHiddenOverlayTakesNoTouches) {
    guides().startGuide(kGuide);
    // Were this early show counted, two hides and one show would balance and the overlay would be
    // back too soon.
    post(Event::GuideShow);  // not remembered
    post(Event::GuideHide);
    post(Event::GuideHide);
    post(Event::GuideShow);
    EXPECT_FALSE(game.visible(":BeginnerGuideUI"));
    tapOn("duanzaoBtn");
    EXPECT_EQ(game.module(), ModuleName::MODULE_HOME_FORGING);
    post(Event::GuideShow);
    EXPECT_TRUE(game.visible(":BeginnerGuideUI"));
}

TEST_F(GuideTest, AnInterruptedGuideStartsOver) {
    const int marks = marksSent();
    guides().startGuide(kGuide);
    post(Event::GuideNextStep);
    // There is no step 7 among the two, so the guide stays at step 1. The pardon below covers one
    // interruption; the second one ends the guide.
    guides().jumpToStep(kGuide, 7);
    guides().ignoreNextInterruption();
    post(Event::GuideInterrupt);
    EXPECT_EQ(guides().stepOf(kGuide), 1);

    post(Event::GuideInterrupt);
    post(Event::GuideAwardClosed);
    EXPECT_FALSE(game.visible(":BeginnerGuideUI"));
    EXPECT_EQ(marksSent(), marks);
    guides().startGuide(kGuide);
    EXPECT_EQ(guides().stepOf(kGuide), 0);
}

TEST_F(GuideTest, AStepMayInterruptItsOwnGuide) {
    // The interruption comes while the guide is still entering this step, so it has to survive
    // being ended from inside its own change of step.
    steps[1].enterSendNotification = NotificationId(Event::GuideInterrupt).number();
    guides().startGuide(kGuide);
    game.frame();  // only the scene holds the overlay now
    post(Event::GuideNextStep);
    post(Event::GuideAwardClosed);
    EXPECT_FALSE(guides().isOnGuiding());
    EXPECT_TRUE(guides().isUnfinishedById(kGuide));
}

TEST_F(GuideTest, UnderAnotherSceneItEndsOnTheWayBack) {
    guides().startGuide(kGuide);
    post(Event::GuideNextStep);
    engine::Director::instance().pushScene(vorn::VNScene::create());
    game.frame();
    // The last step's event arrives while another scene is on top; the guide stays on until the
    // home page runs again.
    post(Event::GuideAwardClosed);
    EXPECT_TRUE(guides().isOnGuiding());

    engine::Director::instance().popScene();
    game.frame();
    EXPECT_FALSE(guides().isOnGuiding());
    EXPECT_FALSE(guides().isUnfinishedById(kGuide));
}

TEST_F(GuideTest, ClosingTheMenuTakesItBackButNeverBeforeItsStart) {
    // Both holes cover the whole screen, so every tap reaches the menu button.
    steps[0].touchRect = steps[1].touchRect = {{}, engine::designSize()};
    guides().startGuide(kGuide);
    game.tap("ShowMainBtn");
    EXPECT_EQ(guides().stepOf(kGuide), 1);
    game.tap("ShowMainBtn");
    EXPECT_EQ(guides().stepOf(kGuide), 0);

    game.tap("ShowMainBtn");
    // Back at step 0 with the menu open: closing it must not lead to step -1.
    guides().jumpToStep(kGuide, 0);
    post(Event::CloseHeaderMenu);
    EXPECT_EQ(guides().stepOf(kGuide), 0);
}

TEST_F(GuideTest, AKickTakesTheGuideWithTheScene) {
    guides().startGuide(kGuide);
    game.control("kick");
    guides().setGuideOver(Guide::ChatHint);
    game.tap(":VNAlertView/:Button");
    game.wait("selectedServer");
    EXPECT_FALSE(guides().isOnGuiding());
    // The overlay went with its scene, so this event has to pass without touching it.
    post(Event::GuideHide);

    game.login();
    guides().startGuide(kGuide);
    EXPECT_EQ(guides().stepOf(kGuide), 0);
}

}  // namespace
