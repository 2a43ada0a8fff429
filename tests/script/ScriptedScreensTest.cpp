#include <gmock/gmock.h>

#include "base/ScriptCommands.h"
#include "data/player/UserInfo.h"
#include "features/home/model/ActivityScripts.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Session.h"

namespace {

using scripted::kOpenSoulBox;

TEST(SoulBox, WithTooFewDiamondsItOpensTheRechargeScreenAndSendsNothing) {
    drive::Session game({.veteran = true});
    game.login();
    runScriptFile("res/lua_script/SoulBox/SoulBoxUI.lua");
    game.wait("=Open");
    // Where the button stands, at once: the cover of the state's request takes the tap, or the button does.
    game.tapAt(drive::centerOf(game.get("buyButton")));
    EXPECT_EQ(std::ranges::count(game.sent(), kOpenSoulBox), 0) << "not before the price is known";
    game.settle();
    ASSERT_EQ(game.text("priceLabel"), "280");

    UserInfo::getInstance()->setDiamond(279);
    game.tap("buyButton");
    EXPECT_TRUE(game.visible(":ShopChargeUI"));
    EXPECT_EQ(std::ranges::count(game.sent(), kOpenSoulBox), 0);
}

// A script hears only its own request's answer under observeOwnAnswers: an opening pushed while the box is up gives
// nothing, and the box still opens when the player buys.
TEST(SoulBox, AnOpeningThatNobodyAskedForGivesNothing) {
    drive::Session game({.veteran = true});
    game.login();
    runScriptFile("res/lua_script/SoulBox/SoulBoxUI.lua");
    game.wait("=Open");
    game.settle();
    const UserInfo& user = *UserInfo::getInstance();
    const auto gold = user.getUserGold();
    const auto award = json::object({{"gold", "5000"}});
    game.control("push", json::object({{"command", static_cast<int>(kOpenSoulBox)},
                                       {"body", json::object({{"ret", 0}, {"award", award}})}}));
    game.settle();
    EXPECT_EQ(user.getUserGold(), gold);
    EXPECT_FALSE(game.visible(":AwardPopUI"));

    game.tap("buyButton");
    game.settle();
    EXPECT_EQ(std::ranges::count(game.sent(), kOpenSoulBox), 1);
    EXPECT_TRUE(game.visible(":AwardPopUI"));
}

}  // namespace
