/*
 * Takes a player without a role through naming, the choice of figure and hero, and the intro
 * story. The fixture presses login and stops at the naming screen, where each test begins. Most
 * tests then work through taps and posted events, with the clock advanced by hand so that
 * movements finish before positions are read. The hero carousel is tested apart, on a layer built
 * in the test.
 */
#include <gmock/gmock.h>

#include "app/rolecreate/HeroCreateModule.h"
#include "app/rolecreate/RoleCreateModule.h"
#include "data/player/UserInfo.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/skeleton/Skeleton.h"
#include "net/TarvelNotificationQueue.h"
#include "tools/drive/Session.h"

namespace {

class RoleCreation : public testing::Test {
protected:
    RoleCreation() {
        game.wait("selectedServer");
        game.tap("login");
        game.wait("createButton");
        screen = dynamic_cast<RoleCreateModule*>(game.get(":RoleCreateModule"));
    }

    drive::Session game;
    // Weak, so that a test can see the screen destroyed.
    WeakPtr<RoleCreateModule> screen;
};

TEST_F(RoleCreation, TheNameStaysAboveTheKeyboard) {
    // The field rests at 350. A keyboard of 200 leaves it there, while one of 400 lifts it to 440,
    // which is 40 above the keyboard.
    for (const auto& [keyboard, y] : {std::pair{200.0f, 350.0f}, {400.0f, 440.0f}}) {
        post(Event::KeyboardShown, keyboard);
        game.advance(0.3f);
        EXPECT_FLOAT_EQ(game.get("Input")->positionY(), y);
    }
    // With the keyboard up, a tap outside the field only asks to hide it, and no name is sent to
    // be checked.
    game.tapAt({320, 120});
    EXPECT_EQ(game.posted(Event::HideKeyboard), 1);
    EXPECT_TRUE(game.request(Command::CheckNickName).isNull());

    post(Event::KeyboardHidden);
    game.advance(0.3f);
    EXPECT_FLOAT_EQ(game.get("Input")->positionY(), 350);
    EXPECT_TRUE(game.canTap("createButton"));
}

// Only the answer to the player's own name check moves the screen on to the choice of hero: after a name that was
// refused, a "name is fine" that nobody asked for leaves the player where they are.
TEST_F(RoleCreation, ANameCheckThatNobodyAskedForLeavesTheScreen) {
    game.control("fault", json::object({{"command", static_cast<int>(Command::CheckNickName)}, {"refuse", 260}}));
    game.tap("randomName");
    game.tap("createButton");
    game.settle();
    ASSERT_EQ(game.posted(Event::NickNameAccepted), 0);

    postToMainThread(Command::CheckNickName, R"({"ret": 0})", TarvelNotificationQueue::Origin::Push);
    game.settle();
    EXPECT_EQ(game.posted(Event::NickNameAccepted), 0);
    EXPECT_FALSE(game.visible(":HeroCreateModule"));
    EXPECT_TRUE(game.request(Command::CreateRole).isNull());

    // The refusal was used up by the first check, so this one is accepted. It also shows that the
    // unasked answer did not leave the screen stuck.
    game.tap("createButton");
    game.settle();
    EXPECT_EQ(game.posted(Event::NickNameAccepted), 1);
    EXPECT_FALSE(game.request(Command::CreateRole).isNull());
}

TEST_F(RoleCreation, TheCarouselComesRoundEitherWay) {
    const Node* maleItem = game.get("roleImage")->parent();
    for (const char* button : {"LeftButton", "RightButton"}) {
        // The male figure starts in front, so the first tap moves him aside and the second brings
        // him back. The side depends on the button, hence the absolute value.
        for (const bool male : {false, true}) {
            game.tap(button);
            game.advance(0.6f);
            EXPECT_NEAR(std::abs(maleItem->positionX()), male ? 0 : 640, 0.01) << button;
            EXPECT_EQ(game.canTap("female"), male);
        }
    }
}

TEST_F(RoleCreation, ALogoutClosesItAndTheChannelIsAskedAgain) {
    post(Event::BackToLogin);
    game.frame();
    EXPECT_FALSE(screen);
    EXPECT_FALSE(UserInfo::getInstance()->getUniID());

    game.tap("login");
    game.login();
    // One request belongs to the fixture's login and one to the login after the logout.
    EXPECT_EQ(game.posted(Event::RequestChannelLogin), 2);
}

TEST_F(RoleCreation, TheStoryEndsByItselfOrOnATap) {
    // Without an armature there is no story to show, and the call has to pass quietly.
    screen->startGuideStory();
    EXPECT_FALSE(game.visible("guideStory"));

    screen->setStoryArmature(Skeleton::create("IntroAnim"));
    screen->startGuideStory();
    game.advance(4.9f);
    EXPECT_TRUE(game.visible("guideStory"));
    // The story ends by itself between 4.9 and 5.2 seconds.
    game.advance(0.3f);
    EXPECT_FALSE(game.visible("guideStory"));

    screen->startGuideStory();
    game.tap("guideStory");
    EXPECT_FALSE(game.visible("guideStory"));
}

TEST_F(RoleCreation, TheHeroCarouselDescribesTheHeroInFront) {
    const RefPtr heroes = HeroCreateModule::create();
    // Called before there is any layer to draw on, so the turn must cope without its widgets.
    heroes->rotateHeros();
    EXPECT_EQ(heroes->frontHero(), 9900001);

    auto* layer = WidgetLayer::create();
    const auto add = [](Node* parent, Widget* widget, const char* name) {
        widget->setName(name);
        parent->addChild(widget);
        return widget;
    };
    for (const char* name : {"Hero1", "Hero2", "Hero3"}) add(layer, Widget::create(), name);
    Widget* panel = add(layer, Widget::create(), "downBackground");
    for (const char* name : {"TextArea", "name", "des"}) add(panel, Label::create(), name);
    heroes->setCarousel(layer, {.origin = {100, 400}, .a = 220, .c = 230});

    // Three heroes form a ring: the fourth turn comes to 9902001 again. The right button then runs
    // the same ring backwards from there and stops at 9901001, whose name is checked below.
    for (const int expected : {9902001, 9901001, 9900001, 9902001}) {
        heroes->leftButtonRelease();
        EXPECT_EQ(heroes->frontHero(), expected);
    }
    for (const int expected : {9900001, 9901001, 9902001, 9900001, 9901001}) {
        heroes->rightButtonRelease();
        EXPECT_EQ(heroes->frontHero(), expected);
    }
    EXPECT_EQ(panel->find("name")->text(), HeroConfigManager::getInstance()->getNameByID(9901001));
    // Three labels and the chart: each of the nine turns has to replace the chart rather than add
    // another.
    EXPECT_EQ(panel->widgets().size(), 4u);  // one chart, however many turns
}

}  // namespace
