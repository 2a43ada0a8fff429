/*
 * Drives the mission select screen and the panels around it through a logged-in session, and
 * judges them by the texts shown, the widgets that can be tapped and the events posted. Which
 * dungeon and mission the screen opens at is passed in static members of MissionSelectUI, so they
 * have to be set before the module is opened. Time is advanced by hand, because cards appear and
 * vanish over several frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/Format.h"
#include "data/player/UserInfo.h"
#include "features/campaign/ui/ColletItemsPanel.h"
#include "features/campaign/ui/HexWidgetUI.h"
#include "features/campaign/ui/MissionSelectUI.h"
#include "scene/SceneController.h"
#include "tools/drive/Session.h"

namespace {

StageSlot* slot(const std::string& text) {
    return StageSlot::create(json::parse(text).value());
}

class MissionScreen : public ::testing::Test {
protected:
    MissionScreen() { game.login(); }

    void openAt(int missionId) {
        game.open(ModuleName::MODULE_HOME_PAGE);
        // goToMission answers false for a mission that is not open yet, so this helper suits open
        // missions alone; openDungeon sets the target without that check.
        EXPECT_TRUE(MissionSelectUI::goToMission(missionId));
        game.settle();
    }

    // As the world map does: whatever is open there, the screen decides where it stands.
    void openDungeon(int dungeon, int mission) {
        game.open(ModuleName::MODULE_HOME_PAGE);
        // Both members count from 0, so dungeon 12, mission 6 is stored as 11 and 5.
        MissionSelectUI::m_iInstanceId = dungeon - 1;
        MissionSelectUI::m_iTargetMissionId = mission - 1;
        SceneController::getInstance()->reopenModule(ModuleName::MODULE_MISSION_SELECT);
        game.settle();
    }

    drive::Session game{{.veteran = true}};
};

TEST_F(MissionScreen, OpensAtTheWantedMissionOrTheLastThatIsOpenBeforeIt) {
    openAt(2031);
    EXPECT_TRUE(game.text("detail/name").starts_with("2-3 "));
    // The wanted mission is used up by the opening, so it cannot steer a later one.
    EXPECT_EQ(MissionSelectUI::m_iTargetMissionId, -1);
    EXPECT_EQ(MissionSelectUI::getBackgroundImgName(), "MissionSelect_jungleWater.jpg");

    // The veteran has gone as far as 12-4: a later mission is named, and the screen stops at the last open one.
    game.open(ModuleName::MODULE_HOME_PAGE);
    EXPECT_FALSE(MissionSelectUI::goToMission(12061));
    openDungeon(12, 6);
    EXPECT_TRUE(game.text("detail/name").starts_with("12-4 "));

    // Dungeon 30 has index 29, so this index is one past the last, and a picture is still named
    // for it.
    MissionSelectUI::m_iInstanceId = 30;
    EXPECT_EQ(MissionSelectUI::getBackgroundImgName(), "MissionSelect_inner.jpg");
}

TEST_F(MissionScreen, OutlivesItsProgressRecords) {
    openAt(1011);
    campaign().setAllStarsState({});
    game.tap("rightBtn");
    // Without records the next dungeon has no first mission to tap, while the first dungeon still
    // offers its own.
    EXPECT_FALSE(game.canTap("beignner/btn1"));
    game.tap("leftBtn");
    EXPECT_TRUE(game.canTap("beignner/btn1"));
}

TEST_F(MissionScreen, EveryDungeonCanBeShown) {
    game.control("campaign", json::object({{"cleared", json::array(std::vector{180})}}));
    // The progress was changed on the server's side, so the client has to ask for its records
    // again before later dungeons open.
    campaign().getStarsSummaryRequest();
    game.settle();
    for (int dungeon = 1; dungeon <= 30; ++dungeon) {
        openAt(dungeon * 1000 + 11);
        EXPECT_TRUE(game.text("detail/name").starts_with(formatText("%d-1 ", dungeon)));
    }
    game.checkWarnings();
}

TEST_F(MissionScreen, TooManyDropsWithOddIdsCanStillBeCollected) {
    openAt(1011);
    StageSlots drops{slot(R"({"id": 0})"), slot(R"({"id": 99, "done": true, "gold": 1, "drop_hero_id": 9100001})")};
    for (int id = 1; id <= 16; ++id) drops.push_back(slot(formatText(R"({"id": %d, "done": true, "jade": 2})", id)));
    dynamic_cast<ColletItemsPanel*>(game.get(":ColletItemsPanel"))->collectStart(drops);
    game.advance(4);

    for (int card = 0; card < ColletItemsPanel::kMostCards; ++card) {
        // The event must wait for the last card: it is still absent before each slot is taken.
        // There are 18 drops, and taking the first kMostCards of them is enough.
        EXPECT_EQ(game.posted(Event::DropsCollected), 0);
        post(Event::StageSlotTaken, drops[card]->ID);
        game.advance(0.4f);
    }
    EXPECT_EQ(game.posted(Event::DropsCollected), 1);
}

TEST_F(MissionScreen, ABeatenMonsterCardDiesAndFreesTheOthers) {
    openAt(1011);
    // The test holds the slot itself, so that Done can still be read after the card has vanished.
    const RefPtr monster = slot(R"({"id": 3, "monster_id": 1141})");
    std::vector<HexWidgetUI*> cards;
    for (StageSlot* each : {monster.get(), slot(R"({"id": 4, "done": true, "energy": 1})")}) {
        cards.push_back(HexWidgetUI::create());
        cards.back()->initWithSlot(1, 1, 1, each);
        game.get("storyPanel")->addChild(cards.back());
    }

    post(Event::StageMonsterDefeated, 3);
    game.advance(3);
    EXPECT_EQ(game.posted(Event::StageMonsterVanished), 1);
    EXPECT_TRUE(monster->Done);
    EXPECT_TRUE(cards[0]->isGray());
    EXPECT_FALSE(cards[1]->isGray());
    game.checkWarnings();
}

TEST_F(MissionScreen, ASweepShowsACardOfEachKind) {
    openAt(1011);
    game.tap("OutBtn");
    const std::string more = std::to_string(UserInfo::getInstance()->getDiamond() + 4);
    // An award's diamond figure is the player's new total, so the amount held plus 4 is shown as
    // "Found 4".
    post(Command::Sweep, R"({"ret": 0, "each_award": [
        {"unexpected_inc_gold": 5},
        {"unexpected_award": {"avatar": {"sex": 1, "clothes": 1}}},
        {"treasure_award": {"diamond": )" +
                             more + "}}]}");
    game.advance(4);

    for (const char* text : {"=Sweep 1", "=Nothing found", "=New outfit!", "=Found 4"})
        EXPECT_TRUE(game.visible(text)) << text;
    EXPECT_FALSE(game.visible("=Sweep 2"));
}

// The server's rows always carry a figure; an odd one must not open somebody's profile from a blank place.
TEST_F(MissionScreen, ARankedPlayerWithoutAFigureHasNoHeadToTap) {
    game.open(ModuleName::MODULE_INSTANCE_SELECT);
    game.tap("ranklistInstance");
    post(Command::StarRanking, R"({"ret": 0, "ranking": 0, "star_count": 9, "top_dungeon_user": [
        {"ranking": 0, "nick_name": "Nobody", "level": 3, "star_count": 9, "avatar": {"sex": 2, "user_id": 7}}]})");
    game.settle();

    // Without this row on the screen the tap below would hit nothing and the test would pass for
    // the wrong reason. The tap goes to a position, so it lands there whether or not the head
    // accepts it.
    ASSERT_EQ(game.text(":TopStarRankCell/name"), "Nobody");
    game.tapAt(game.get(":TopStarRankCell/head")->worldPosition());
    game.settle();
    EXPECT_FALSE(game.visible(":OtherInfoUI"));
}

}  // namespace
