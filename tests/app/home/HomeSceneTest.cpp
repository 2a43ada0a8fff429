/*
 * Drives a logged-in player's home scene through the offer of an unfinished purchase, the shop
 * animation and calls that find nothing to act on, then checks the lines the statistics send. The
 * tests act through taps, posted events and direct calls, and read back the settings, the open
 * module, event counts and the server's reports.
 */
#include <gmock/gmock.h>

#include "app/home/HomeScene.h"
#include "app/login/Login.h"
#include "data/player/Statistics.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/io/Settings.h"
#include "tools/drive/Session.h"

namespace {

TEST(HomeScene, AnUnfinishedPurchaseIsKeptUntilThePlayerDeletesIt) {
    drive::Session game({.veteran = true});
    auto& settings = engine::Settings::instance();
    // 0 stands for a purchase still to be finished and -1 for none, so a check for zero would lose
    // this one. It is set before the login, which brings up the question.
    settings.setInt("SavedPaySuccessDiamondIDKey", 0);
    game.login();

    game.wait("=" + localized("shop_unfinishedTrade"));
    game.tap(":VNAlertView/cancelButton");
    game.wait("=" + localized("shop_deleteUnfinishTrade"));
    game.tap(":VNAlertView/cancelButton");
    EXPECT_EQ(settings.getInt("SavedPaySuccessDiamondIDKey"), 0);

    dynamic_cast<HomeScene*>(game.get(":HomeScene"))->openLoading();
    game.tap(":VNAlertView/cancelButton");
    game.tap(":VNAlertView/okButton");
    EXPECT_EQ(settings.getInt("SavedPaySuccessDiamondIDKey"), -1);
}

TEST(HomeScene, TheShopLightsEndInAGuideStep) {
    drive::Session game({.veteran = true});
    game.login();

    post(Event::ShowShopAnimation);
    // The store is open by 6.4 seconds, but the guide may go on only once the lights end, between
    // 6.4 and 6.8.
    game.advance(6.4f);
    EXPECT_EQ(game.module(), ModuleName::MODULE_STORE_SUMMON);
    EXPECT_EQ(game.posted(Event::GuideShopAnimationEnded), 0);
    game.advance(0.4f);
    EXPECT_EQ(game.posted(Event::GuideShopAnimationEnded), 1);
}

TEST(HomeScene, WhatNothingFillsIsPassedOver) {
    drive::Session game({.veteran = true});
    game.wait("selectedServer");
    dynamic_cast<Login*>(game.get(":Login"))->startAnimation();

    game.login();
    auto* home = dynamic_cast<HomeScene*>(game.get(":HomeScene"));
    home->UIButtonPress(Widget::create());
    home->CallbackResetLeftAnimationPos("RightImgAnimation");
    home->hideAllTxtImg();
    EXPECT_TRUE(game.visible(":HomeScene"));
}

TEST(Statistics, LinesAreEscapedAndFollowOnlyBeginners) {
    drive::Session game;
    // Level 7 leaves no line, so the level 6 battle below comes second. Its player id, 2 to the
    // power of 40, would not fit in 32 bits.
    selfBuildStaticsBattle(1, 2, BattlePhase::GaveUp, 7);
    selfBuildStaticsBattle(1ULL << 40, 101, BattlePhase::WinShown, 6);
    selfBuildStaticsPhone(9, "A&B", "os=1");

    // The first line is the login scene's.
    std::vector<std::string> lines;
    while (lines.size() < 3) lines = json::getStrings(game.control("reports"), "reports");
    EXPECT_EQ(lines[1], "cmd=2&uid=1099511627776&mission=101&type=11&level=6&ver=2.0.0&sub_ver=0&debug=0");
    EXPECT_EQ(lines[2], "cmd=1&uid=9&phone=A%26B&os=os%3D1&ver=2.0.0&debug=0");
}

}  // namespace
