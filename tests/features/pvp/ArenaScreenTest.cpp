/*
 * Drives the arena screen and the popups opened from it through a simulated game session, and
 * checks what the player sees and what is sent to the server. The fixture logs in and opens the
 * arena, so a test starts with that screen settled. A test then scripts an answer if it needs one,
 * taps or shakes, lets game time pass, and reads widgets, events or sent commands. Scripting has
 * to come before the action that sends the command, because the answer is prepared in advance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/player/UserInfo.h"
#include "engine/scene/Director.h"
#include "features/heroes/model/SkillModule.h"
#include "features/pvp/model/SinglePVPModule.h"
#include "features/pvp/ui/WheelUI.h"
#include "toolkit/Popups.h"
#include "tools/drive/Session.h"

namespace {

// Counts over everything the session has sent so far, including what the fixture caused, so
// callers compare it with a count taken earlier.
int timesSent(const drive::Session& game, Command command) {
    return static_cast<int>(std::ranges::count(game.sent(), command));
}

class ArenaScreen : public ::testing::Test {
protected:
    ArenaScreen() {
        game.login();
        game.open(ModuleName::MODULE_ARENA);
        game.settle();
    }

    // The sample is followed by one frame, so the screen has had a chance to react before the test
    // goes on.
    void feel(double x, double y, double z) {
        engine::Director::instance().accelerometer().send({x, y, z});
        game.frame();
    }

    // The server's next answer to the command is this text.
    void script(Command command, const std::string& text) {
        game.control("fault", json::object({{"command", static_cast<int>(command)}, {"text", text}}));
    }

    // GoogleTest builds a new fixture for each test, so sent commands and event counts start
    // afresh with this member.
    drive::Session game{{.veteran = true}};
};

TEST_F(ArenaScreen, AShakeOfThreeGSearchesAfterTheSearchFigureHasPlayed) {
    const int searches = timesSent(game, Command::ArenaOpponents);
    // Neither of these samples may start a search. The axes of the second add up to 4.81, so a
    // check on their sum instead of the strength of the shake would fail here.
    feel(2.99, 0, 0);
    feel(1.2, 1.2, 2.41);  // 2.9993 g
    // Longer than the 3.4 seconds a search needs below, so a search started by mistake would have
    // been sent by now.
    game.advance(4);
    EXPECT_EQ(timesSent(game, Command::ArenaOpponents), searches);

    // Exactly 3 g is enough. The request goes out between 3.3 and 3.4 seconds after the shake,
    // which the two counts below enclose.
    feel(0, 3.0, 0);
    game.advance(3.3f);
    EXPECT_EQ(timesSent(game, Command::ArenaOpponents), searches);
    game.advance(0.1f);
    EXPECT_EQ(timesSent(game, Command::ArenaOpponents), searches + 1);
    EXPECT_FALSE(json::getBool(game.request(Command::ArenaOpponents), "refresh"));

    // While a search runs, samples are not felt.
    feel(5, 5, 5);
    // The first search has been sent but not yet settled. Four seconds would be enough for a
    // second one to go out, so an unchanged count shows that the strong sample was ignored.
    game.advance(4);
    game.settle();
    EXPECT_EQ(timesSent(game, Command::ArenaOpponents), searches + 1);
}

TEST_F(ArenaScreen, TwoRivalsMakeTwoCardsAndTheThirdSelectorChoosesNobody) {
    script(Command::ArenaOpponents, R"({"ret": 0, "pvp_user": [
        {"pos": 0, "user_id": "3", "nick_name": "Ash", "level": 4, "ranking": 2, "beat_flag": 0, "battle_index": [10]},
        {"pos": 1, "user_id": "4", "nick_name": "Birch", "level": 5, "ranking": 3, "beat_flag": 0}]})");
    // A tap on the content starts the same search as a shake, hence the same 3.4 seconds before
    // the answer can be shown.
    game.tap("content");
    game.advance(3.4f);
    game.settle();
    EXPECT_EQ(game.text("ChallengePanel/head/name"), "Ash");
    game.advance(1);
    EXPECT_TRUE(game.visible("matchedList/#1"));
    game.advance(2);
    game.settle();
    // The selectors count from 0: avatar1 belongs to Birch, the second rival, and avatar2 would
    // belong to a third, whom the answer does not have.
    EXPECT_TRUE(game.visible("ChallengePanel/bottom/avatar1/:VNPanelCircle"));
    EXPECT_FALSE(game.visible("ChallengePanel/bottom/avatar2/:VNPanelCircle"));

    // The empty selector is tapped while Ash is shown, so the name must not change. The tap on
    // lighting1 then proves that selectors do respond.
    game.tap("ChallengePanel/bottom/lighting2");
    game.advance(1);
    EXPECT_EQ(game.text("ChallengePanel/head/name"), "Ash");
    game.tap("ChallengePanel/bottom/lighting1");
    game.advance(1);
    EXPECT_EQ(game.text("ChallengePanel/head/name"), "Birch");
}

TEST_F(ArenaScreen, ASeriesThatRunsWithoutRivalsAsksForItsSet) {
    // The fixture has already opened the arena with an ordinary state. Leaving and coming back
    // makes the screen ask for its state again, this time getting the scripted promotion without
    // rivals.
    game.open(ModuleName::MODULE_HOME_PAGE);
    script(Command::ArenaState, R"({"ret": 0, "promotion": true, "pvp_user": []})");
    game.open(ModuleName::MODULE_ARENA);
    game.settle();
    EXPECT_TRUE(SinglePVPModule::getInstance()->getPromotion());
    const json::Value asked = game.request(Command::ArenaOpponents);
    EXPECT_TRUE(json::getBool(asked, "promotion"));
    EXPECT_FALSE(json::getBool(asked, "refresh"));
}

TEST_F(ArenaScreen, TheWinRateIsWholePercentsAndAFullOneBeforeTheFirstBattle) {
    // Each pair is battles fought, then battles won. The rate is cut, not rounded: 3 of 7 is 42.86
    // and shows 42%, 2 of 3 is 66.67 and shows 66%. With no battles there is nothing to divide by,
    // and 100% is shown.
    const std::pair<unsigned, unsigned> cases[] = {{0, 0}, {7, 3}, {3, 2}, {1, 0}};
    const char* const rates[] = {"100%", "42%", "66%", "0%"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        UserInfo::getInstance()->setPlayArenaGradeTimes(cases[i].first);
        UserInfo::getInstance()->setPlayArenaGradeWinTimes(cases[i].second);
        // The setters run first because the head is checked right after this event, with no frame
        // in between.
        post(Event::PrestigeChanged);
        EXPECT_EQ(game.text("headInfo/VP"), rates[i]);
    }
}

TEST_F(ArenaScreen, TheWheelStopsOnTheSectorOfThePrize) {
    struct Case {
        int gain;
        float restsAt;  // degrees, clockwise
        Color3 tint;
    };
    // The gains 2000 and 150 share a sector, so the angle and tint follow a range of prizes, while
    // the text must still name the exact gain.
    const Case cases[] = {
        {6000, 126, {50, 157, 66}}, {2000, 54, {237, 133, 70}}, {21999, 18, {227, 69, 69}}, {150, 54, {237, 133, 70}}};
    for (const Case& each : cases) {
        openPopup(BigWheelUI::create());
        game.settle();
        // The answer carries the new total, not the prize, so the wheel has to work out the gain
        // as the difference. The total is read again for each case, since earlier spins may have
        // changed it.
        const int total = SkillModule::getInstance()->getTotalPotionNum();
        script(Command::SpinRewardWheel,
               json::write(json::object({{"remain_times", 0}, {"skill_potion", total + each.gain}})));
        game.tap("startBtn");
        EXPECT_FALSE(game.canTap("startBtn"));
        game.advance(5.2f);
        const float rotation = game.get(":BigWheelUI/wheel")->rotation();
        // The rotation is not reduced to one turn, so it proves the spinning as well: a rest at 20
        // turns and 126 degrees reads 7326, which is above 6840 and leaves 126 after fmod.
        EXPECT_GT(rotation, 19 * 360) << each.gain;  // after many turns
        EXPECT_NEAR(std::fmod(rotation, 360.0f), each.restsAt, 0.01) << each.gain;
        EXPECT_EQ(game.get(":BigWheelUI/color")->color(), each.tint) << each.gain;
        EXPECT_NE(game.text(":BigWheelUI/text").find(std::to_string(each.gain)), std::string::npos);

        // Counted just before the tap, so that only the event posted by closing the wheel is
        // measured.
        const int redraws = game.posted(Event::MatchStateChanged);
        game.tap(":BigWheelUI/text");
        EXPECT_EQ(game.posted(Event::MatchStateChanged), redraws + 1);
        EXPECT_FALSE(game.visible(":BigWheelUI"));
    }
}

TEST_F(ArenaScreen, ARefusedSpinClosesTheWheel) {
    openPopup(BigWheelUI::create());
    game.settle();
    game.tap("startBtn");  // no spin has been won
    game.settle();
    EXPECT_FALSE(game.visible(":BigWheelUI"));
}

}  // namespace

// Two lists in quick succession open two panels, and the second list replaces the module's entries: the cells of the
// first panel still work once the second is closed.
TEST_F(ArenaScreen, AnExchangePanelKeepsItsEntriesWhenANewerListArrives) {
    // The button asks for the list once and the next line asks again before anything settles, so
    // both answers arrive and each opens a panel.
    game.tap("content/rightBtn");
    SinglePVPModule::getInstance()->getPrestigeAwardListRequest();
    game.settle();
    game.tap(":ExchangeUI[1]/topListContainer/closeOverBtn");
    game.advance(0.5f);

    // The second cell must still send its own award id, 2, although the list it was built from has
    // been replaced in the module.
    game.tap(":CPrestigeAwardCell[2]/exchangeBtn");
    EXPECT_EQ(json::getInt(game.request(Command::ExchangePrestige), "award_id"), 2);
}
