/*
 * Challenges another player through a simulated session and checks the request, the battle that
 * follows and the friend request after it. OtherInfoModule is at once the sender of the challenge
 * and the delegate of the battle, so it must remember the rival between the two. The same module
 * also serves player profiles, and the player's own is answered without the server.
 */
#include <gtest/gtest.h>

#include "features/battle/sim/BattleModule.h"
#include "features/social/model/OtherInfoModule.h"
#include "tools/drive/Session.h"

namespace {

// Logs in and picks a simulated player as the rival. If there were several, the last one listed
// would be taken; the id stays 0 if there were none.
class Challenge : public testing::Test {
protected:
    Challenge() {
        game.login();
        const json::Value everyone = game.control("players");
        for (const auto& player : json::elements(everyone, "players")) {
            if (json::getBool(player, "simulated")) rival = json::getUInt64(player, "user_id");
        }
    }

    static OtherInfoModule& challenges() { return *OtherInfoModule::getInstance(); }

    drive::Session game{{.veteran = true}};
    UserId rival = 0;
};

TEST_F(Challenge, TheBattleSeesTypeZeroAndAsksTheRivalToBeAFriend) {
    challenges().getPubBattleDataRequest(rival, OtherInfoModule::BattleType::TavernBrawl);
    game.settle();
    EXPECT_EQ(json::getUInt64(game.request(Command::ChallengeBattle), "dest_user_id"), rival);
    ASSERT_EQ(game.posted(Event::BattleDataReady), 1);
    BattleDelegate* owner = BattleModule::getInstance()->getBattleOverDelegate();
    // Asserted before the calls below, which would otherwise go to some other battle's owner or to
    // none.
    ASSERT_EQ(owner, static_cast<BattleDelegate*>(&challenges()));
    EXPECT_EQ(owner->getBattleType(), 0) << "the module's own type travels only in the result";
    EXPECT_TRUE(owner->isPVP());

    // The rival is not passed along, so the id in the request has to be the one kept from the
    // challenge. The false comes out as arena_win.
    owner->sendFriendRequest(false);
    game.settle();
    const json::Value asked = game.request(Command::RequestFriend);
    EXPECT_EQ(json::getUInt64(asked, "dest_user_id"), rival);
    EXPECT_TRUE(asked["dest_user_id"].isIntegral()) << "a number, in this request";
    EXPECT_EQ(json::getInt(asked, "action_src"), 2);
    EXPECT_FALSE(json::getBool(asked, "arena_win"));
}

TEST_F(Challenge, ALimitIsExplainedInTheServersOwnWords) {
    // The fault has to be set before the challenge, as it replaces the server's answer to that
    // command. The refusal carries its own text, which is shown in place of the general error tip.
    game.control("fault", json::object({{"command", static_cast<int>(Command::ChallengeBattle)},
                                        {"text", R"({"ret": 339, "limit_tips": "Enough for today."})"}}));
    challenges().getPubBattleDataRequest(rival, OtherInfoModule::BattleType::Tavern);
    game.settle();
    EXPECT_EQ(game.lastPayload(Event::TextTip), "Enough for today.");
    EXPECT_EQ(game.posted(Event::ErrorTip), 0);
    EXPECT_EQ(game.posted(Event::BattleDataReady), 0);
}

TEST_F(Challenge, TheOwnProfileIsReadyAtOnceAndAsksNothing) {
    const auto sentBefore = game.sent().size();
    const int readyBefore = game.posted(Event::ProfileReady);
    challenges().getOtherUserInfo(ownUserId());
    // Checked before settle(), which shows that the event is posted inside the call. Settling
    // afterwards gives a stray request the time to appear in the sent list.
    EXPECT_EQ(game.posted(Event::ProfileReady), readyBefore + 1) << "before it returns";
    game.settle();
    EXPECT_EQ(game.sent().size(), sentBefore);
    EXPECT_EQ(challenges().getSumHeroMsg().size(), 3u);
    EXPECT_GT(challenges().getSumHeroMsg()[0].fighting, 0) << "from the bag's attributes";
}

}  // namespace
