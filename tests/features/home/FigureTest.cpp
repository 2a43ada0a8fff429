/*
 * Tests the walking figures of the home page, the grid that gives them places and the panel that
 * sells their parts. The first test uses the grid singleton alone. The others run in a session
 * that the fixture logs in as a veteran: they put figures straight into the running scene or open
 * the sale page, move time on by hand, and then read the figure's state or what the screen shows.
 */
#include <gtest/gtest.h>

#include "base/TextColour.h"
#include "data/player/UserInfo.h"
#include "data/tables/AvatarConfigManager.h"
#include "engine/scene/Director.h"
#include "features/common/ui/AvatarBase.h"
#include "features/home/model/AvatarModule.h"
#include "features/home/model/avatarPosition.h"
#include "features/home/ui/AvatarSaleUI.h"
#include "scene/SceneController.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Session.h"

namespace {

TEST(WalkGrid, HandsOutEachPointOnceAndThenAnyPoint) {
    auto* grid = avatarPosition::getInstance();
    grid->setTarvernRect();
    std::set<std::pair<float, float>> points;
    for (int i = 0; i < 120; ++i) {
        const Vec2 point = grid->getNewPosition();
        points.emplace(point.x, point.y);
    }
    EXPECT_EQ(points.size(), 120);
    // All 120 points are taken by now, so this call has to give one out a second time.
    const Vec2 shared = grid->getNewPosition();
    EXPECT_TRUE(points.contains({shared.x, shared.y}));

    // One point given back is then the one free place, so it must come next; giving back {5, 5} as
    // well must not disturb that.
    grid->deletePosition({1720, 855});
    grid->deletePosition({5, 5});
    EXPECT_EQ(grid->getNewPosition(), Vec2(1720, 855));
}

class FigureTest : public testing::Test {
protected:
    FigureTest() { game.login(); }

    static AvatarBase* add(json::Value record, bool mine = false) {
        // The bool counts as 0 or 1: a stranger gets the player's id plus one, the player's own
        // figure the id itself.
        record["user_id"] = json::decimal(UserInfo::getInstance()->getUserId() + !mine);
        auto* figure = AvatarFactory::createAvatar(record);
        engine::Director::instance().runningScene()->addChild(figure);
        return figure;
    }

    drive::Session game{{.veteran = true}};
};

TEST_F(FigureTest, WalksFacingItsWayAndSpeaks) {
    EXPECT_EQ(add(json::object({{"sex", 2}})), nullptr);

    auto* figure = add(json::object({{"sex", 1}}));
    figure->scheduleUpdate();
    figure->setPosition({100, 155});
    // The way is 300 long and ends between 2.9 and 3.1 seconds, so a figure walks about 100 a
    // second.
    figure->walkToPosition({400, 155});
    game.advance(2.9f);
    EXPECT_EQ(figure->motion(), AvatarBase::Motion::Walking);
    EXPECT_EQ(figure->body()->scaleX(), -1);
    game.advance(0.2f);
    EXPECT_EQ(figure->motion(), AvatarBase::Motion::Standing);
    EXPECT_EQ(figure->position(), Vec2(400, 155));
    EXPECT_EQ(figure->zOrder(), 342);

    // Nine characters are one too many: eight stay, followed by dots.
    figure->speak("123456789");
    EXPECT_TRUE(game.visible("=12345678..."));
    game.advance(2.1f);
    EXPECT_FALSE(game.visible("=12345678..."));
}

TEST_F(FigureTest, ShowsStreaksAndThreat) {
    // A stranger's 7 is shown as 5 and crowned, the player's own 7 as it is without a crown. The
    // crown is the badge's second child, and a streak of 1 may leave no badge at all.
    const struct {
        bool mine;
        int streak;
        const char* shown;
        bool crowned;
    } streaks[] = {{false, 7, "5", true},
                   {false, 4, "4", false},
                   {true, 7, "7", false},
                   {true, 10, "10", true},
                   {true, 1, "", false}};
    for (const auto& [mine, streak, shown, crowned] : streaks) {
        auto* figure = add(json::object({{"pub_con_win", streak}}), mine);
        figure->addContKillIcon();
        const Node* badge = figure->childByName("ConKillPanel");
        EXPECT_EQ(badge ? drive::textOf(badge) : "", shown);
        EXPECT_EQ(badge && badge->children().size() == 2, crowned) << streak;
    }

    for (int place = 0; place < 3; ++place) UserInfo::getInstance()->setFighting(place, place == 0 ? 100 : 0);
    for (const auto& [power, colour] :
         {std::pair(150, TextColour::RED), {101, TextColour::YELLOW}, {100, TextColour::WHITE}}) {
        // The power is split over two places: 101 is sent as 100 and 1, so it beats the player's
        // 100 only if both are added up.
        auto* figure = add(json::object({{"battle_index", json::array(std::vector{power - 1, 1})}}));
        figure->showThread();
        EXPECT_EQ(figure->namePlate()->color(), TextColour::getColour(colour)) << power;
    }
}

TEST_F(FigureTest, ThePurchasePanelBuysWhatIsTicked) {
    auto* wardrobe = AvatarModule::getInstance();
    const AvatarBaseProp* hat = avatarPartsOf(wardrobe->getSex(), kAvatarHead).back();
    const int diamonds = UserInfo::getInstance()->getDiamond();
    game.open(ModuleName::MODULE_AVATAR_SALE);
    static_cast<ScrollView*>(game.get("ScrollView"))->scrollToRight();
    game.tap("ScrollView/#" + std::to_string(hat->ID));

    static_cast<AvatarSaleUI*>(SceneController::getInstance()->getModuleLayer())->sureBuyBtnCall();
    // The first tap takes the tick away, which blocks the purchase; the second sets it again.
    game.tap("tick");
    EXPECT_FALSE(game.canTap("buyButton"));
    game.tap("tick");
    game.shot("");
    game.tap("buyButton");

    EXPECT_TRUE(wardrobe->getAllHaveAvatar().contains(hat->ID));
    EXPECT_EQ(game.text("diamondnumLabel"), std::to_string(diamonds - hat->buyCostDiamond));
    EXPECT_TRUE(game.canTap("buySureBtn"));
}

}  // namespace
