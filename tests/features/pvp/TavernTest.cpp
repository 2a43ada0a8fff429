/*
 * Drives the tavern from the model up to its screens, with a logged-in session in place of a
 * player. Requests go out through the session and are answered when it settles, while pushes are
 * posted by hand; both end in TavernModule, whose getters and events are then checked. The later
 * tests open the tavern page, the ranking popup and the walking map, and look at the widgets that
 * the same data produces. The module and the player's data are reached as singletons, so the pages
 * and the tests see the same state.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "data/player/UserInfo.h"
#include "engine/core/Values.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "features/common/ui/AvatarBase.h"
#include "features/pvp/model/TavernModule.h"
#include "features/pvp/ui/TavernRank.h"
#include "features/pvp/ui/TavernUI.h"
#include "scene/SceneController.h"
#include "tools/drive/Session.h"

namespace {

// One player's figure as the server describes it. The nickname follows from the id, so 5 gives
// "P5", and the streak is what a figure on the screen returns from getPubConWin.
json::Value figureRecord(std::uint64_t userId, int streak = 0) {
    return json::object({{"sex", 1},
                         {"user_id", json::decimal(userId)},
                         {"nick_name", "P" + std::to_string(userId)},
                         {"pub_con_win", streak}});
}

// Posts a floor push as if it came from the server. The floor here counts from 1 and the model's
// from 0, so a push for the model's floor 2 has to say 3.
void push(int floor, const json::Value& figures, int brawlState = 4) {
    post(Command::TavernFloorPush,
         json::write(json::object({{"floor", floor}, {"brawl_state", brawlState}, {"avatar", figures}})));
}

class TavernTest : public testing::Test {
protected:
    TavernTest() { game.login(); }

    // Null when the layer on top is not the tavern, so a test that uses the pointer should assert
    // on it first.
    TavernUI* openTavern() {
        game.open(ModuleName::MODULE_TAVERN);
        return dynamic_cast<TavernUI*>(SceneController::getInstance()->getModuleLayer());
    }

    drive::Session game{{.veteran = true}};
};

TEST_F(TavernTest, TheModelFollowsTheFloorItIsOn) {
    auto* tavern = TavernModule::getInstance();
    tavern->enterTaven(-1);
    game.settle();
    EXPECT_EQ(json::getInt(game.request(Command::EnterTavern), "spec_floor"), -1);

    tavern->enterTaven(2);
    EXPECT_EQ(tavern->getNowFloor(), 2) << "at once, before the answer";
    game.settle();
    EXPECT_EQ(json::getInt(game.request(Command::EnterTavern), "spec_floor"), 2);
    EXPECT_EQ(tavern->getNowFloor(), 2);

    // The push names floors from 1, and only the one of the current floor is shown.
    int pushes = 0;
    // The callback writes into locals of this test. It refills ids on each event, so ids holds
    // only the keys of the last payload, in the dictionary's order.
    const RefPtr<Observer> screen = engine::makeRef<Observer>();
    std::vector<std::string> ids;
    screen->observe(Event::TavernFloorUpdated, [&](engine::Object* payload) {
        ++pushes;
        ids.clear();
        for (const auto& [id, figure] : *dynamic_cast<engine::Dictionary*>(payload)) ids.push_back(id);
    });
    // The model is on floor 2, so a push for 3 is shown. Of the players 5, 6, 5 the first record
    // is dropped, and the order left is 6, 5: a repeated player stands where the last record
    // stood.
    push(3, json::array(std::vector{figureRecord(5), figureRecord(6), figureRecord(5, 9)}), 3);
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(ids, (std::vector<std::string>{"6", "5"})) << "the later record of one player wins";
    // Neither push posts an update: 4 is another floor, and the next one is for the current floor
    // but has no figures. The brawl state is taken from both all the same, going from 3 to 2 to 1.
    push(4, json::array(std::vector{figureRecord(5)}), 2);
    push(3, json::array(std::vector<json::Value>{}), 1);
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(tavern->getEBrawlState(), 1) << "whatever the floor";

    // Somebody attacked the player, then the player looked.
    post(Event::BeingBattled);
    EXPECT_EQ(tavern->getNewBattle(), true);
    post(Event::ClearRevengeMark);
    EXPECT_EQ(tavern->getNewBattle(), false);
    EXPECT_EQ(game.posted(Event::HideBeingBattledNotice), 2);

    // Ending the module is what sends the leave request. The old pointer must not be used after
    // this, so the checks below ask for the instance again and get a fresh one, on floor -1 and
    // without figures.
    TavernModule::destroyInstance();
    game.settle();
    EXPECT_EQ(game.sent().back(), Command::LeaveTavern);
    EXPECT_EQ(TavernModule::getInstance()->getNowFloor(), -1);
    EXPECT_TRUE(TavernModule::getInstance()->getfloorArray().empty());
}

TEST_F(TavernTest, RankingsCountFromOne) {
    auto* tavern = TavernModule::getInstance();
    tavern->getTaskRankingRequest();
    game.settle();
    const auto answer = game.answer(Command::TavernTaskRanking);
    const auto& ranking = *tavern->getTaskUserRank();
    // The server counts places from 0 and the model from 1, so place 0 reads as 1. Only the place
    // is shifted; the task counts are passed on as they are.
    EXPECT_EQ(ranking.getRanking(), json::getInt(answer, "ranking") + 1);
    EXPECT_EQ(ranking.getFinishedTasks(), json::getInt(answer, "finished_tasks"));
    const auto& users = ranking.getUserArra();
    // Asserted, since users[3] below would otherwise read past the end.
    ASSERT_GT(users.size(), 3u);
    EXPECT_EQ(users[0].getRanking(), 1);
    EXPECT_EQ(users[3].getRanking(), 4);
    EXPECT_EQ(users[3].getTaskCount(), json::getInt(json::at(answer["top_task_user"], 3), "task_count"));

    tavern->getPubConWinRankingRequest();
    game.settle();
    const auto streaks = game.answer(Command::TavernStreakRanking);
    const auto& streakRanking = *tavern->getPubUserRank();
    EXPECT_EQ(streakRanking.getRanking(), json::getInt(streaks, "ranking") + 1);
    EXPECT_EQ(streakRanking.getPubConWin(), json::getInt(streaks, "pub_con_win"));
    ASSERT_FALSE(streakRanking.getTopPubUser().empty());
    EXPECT_EQ(streakRanking.getTopPubUser()[0].getPubConWinCount(),
              json::getInt(json::at(streaks["top_pub_user"], 0), "pub_con_win_count"));
}

TEST_F(TavernTest, TheRankingListsStartAtTheTop) {
    // Writes a ranking answer with places from 0 and task counts falling from 40. The finished
    // tasks are 3 in every answer, which the check after the loop relies on.
    const auto answer = [](int entries, int ownRanking) {
        json::Value top(Json::arrayValue);
        for (int place = 0; place < entries; ++place) {
            top.append(json::object({{"level", 10},
                                     {"nick_name", "N" + std::to_string(place)},
                                     {"task_count", 40 - place},
                                     {"ranking", place},
                                     {"avatar", figureRecord(100 + place)}}));
        }
        return json::write(
            json::object({{"ret", 0}, {"ranking", ownRanking}, {"finished_tasks", 3}, {"top_task_user", top}}));
    };
    openTavern();
    openPopup(TavernRank::create());
    game.settle();
    auto* list = static_cast<ScrollView*>(game.get("ranklist"));

    // An entry is 145 high, so 20 entries need 2900 and 10 need 1450. Three need only 435, and the
    // inner height then stays at 622. The player's own place is shown one higher than sent: 9
    // reads "10", while 10 in a list of ten reads "Not ranked".
    const struct {
        int entries, ownRanking;
        float height;
        const char* own;
    } cases[] = {{3, 2, 622, "3"}, {20, 0, 2900, "1"}, {10, 9, 1450, "10"}, {10, 10, 1450, "Not ranked"}};
    for (const auto& [entries, ownRanking, height, own] : cases) {
        post(Command::TavernTaskRanking, answer(entries, ownRanking));
        EXPECT_EQ(list->innerSize(), Size(500, height)) << entries;
        ASSERT_EQ(list->widgets().size(), static_cast<std::size_t>(entries));
        // Heights count from the bottom, so the first entry lies 145 below the top and the last at
        // height - 145 * entries. With three entries that is 477 and 187: a short list hangs from
        // the top and leaves its gap below. With ten the last one lies at 0.
        EXPECT_EQ(list->widgets().front()->position(), Vec2(5, height - 145));
        EXPECT_EQ(list->widgets().back()->position(), Vec2(5, height - 145 * entries));
        EXPECT_EQ(game.text("myValue"), own);
    }
    EXPECT_EQ(game.text("renwuLabel/value"), "3");
}

TEST_F(TavernTest, FiguresComeAndGoWithTheFloor) {
    TavernUI* screen = openTavern();
    ASSERT_NE(screen, nullptr);
    const int floor = TavernModule::getInstance()->getNowFloor();
    const std::string mine = covertInt64ToString(UserInfo::getInstance()->getUserId());
    // The player and at least two others are needed, so that both names below get filled.
    ASSERT_GT(screen->getPeopleInTavern()->size(), 2u);

    // A bubble over one of them; then a push that no longer lists that player.
    std::string other, kept;
    for (const auto& [id, figure] : *screen->getPeopleInTavern()) {
        // The first stranger becomes the one who leaves; each later one overwrites the one who
        // stays, so the two are never the same.
        if (id == mine) continue;
        (other.empty() ? other : kept) = id;
    }
    auto* figure = screen->getPeopleInTavern()->get<AvatarBase>(other);
    post(Event::FigureTapped, figure->getShowBtn());
    game.frame();
    EXPECT_TRUE(game.visible("Sword"));

    AvatarBase* stays = screen->getPeopleInTavern()->get<AvatarBase>(kept);
    // Taken before the push. The old pointer is read again afterwards, which shows that a player
    // who stays keeps the same figure and place and only has the streak updated.
    const Vec2 standing = stays->position();
    json::Value record = figureRecord(converStringToInt64(kept), 12);
    // The player's own record is not in this push, yet the own figure must remain: the three left
    // are the player, the kept one and 7.
    push(floor + 1, json::array(std::vector{figureRecord(7), record}));
    game.frame();
    EXPECT_FALSE(game.visible("Sword")) << "the bubble's player left";
    EXPECT_EQ(screen->getPeopleInTavern()->get(other), nullptr);
    EXPECT_EQ(screen->getPeopleInTavern()->size(), 3u) << "the player, the one who stayed, and one who came";
    EXPECT_EQ(stays->getPubConWin(), 12);
    EXPECT_EQ(stays->position(), standing);
    EXPECT_NE(screen->getPeopleInTavern()->get(mine), nullptr);

    // Tapping one's own figure opens nothing.
    post(Event::FigureTapped, screen->getPeopleInTavern()->get<AvatarBase>(mine)->getShowBtn());
    game.frame();
    EXPECT_FALSE(game.visible("Sword"));
}

TEST_F(TavernTest, ThePlayerWalksWithinTheFloorAndTheBarShowsEnergy) {
    openTavern();
    auto* map = static_cast<ScrollView*>(game.get("TavernMap"));
    // Scrolls the map to its right end, for a view 640 wide, so that the point tapped next is on
    // the screen.
    map->setInnerPosition({640 - map->innerSize().width, 0});
    game.frame();
    // Map point (1900, 100), beyond both edges of the walk.
    game.tapAt(Vec2(1900, 100) + map->innerPosition() + map->position());
    // Time for the walk to end. The target (1900, 100) is pulled in on both axes, to 1800 across
    // and up to 155.
    game.advance(25);
    const std::string mine = covertInt64ToString(UserInfo::getInstance()->getUserId());
    auto* screen = dynamic_cast<TavernUI*>(SceneController::getInstance()->getModuleLayer());
    EXPECT_EQ(screen->getPeopleInTavern()->get<AvatarBase>(mine)->position(), Vec2(1800, 155));

    auto* player = UserInfo::getInstance();
    // 25 of 50 fills half the bar. 60 of 50 would be 120 percent, so the bar stops at 100 while
    // the text still says 60/50.
    for (const auto& [current, percent] : {std::pair(25, 50), {60, 100}}) {
        player->setTotalEnergy(50);
        player->setCurEnergy(current);
        EXPECT_EQ(game.text("stillinPanel/energy/process/value"), std::to_string(current) + "/50");
        EXPECT_EQ(static_cast<engine::ui::LoadingBar*>(game.get("stillinPanel/energy/process"))->percent(), percent);
    }
}

}  // namespace
