/*
 * Ends battles with a certain winner and checks the settlement that follows: gains, level-up,
 * advice, ranks and the cards to turn. Each test first puts the gains on the shared user, then
 * ends the battle; the mode's answer stands in for the reply and posts that the rewards are ready.
 * Taps, or the hooks of the idle mode, then lead through the panels and back home. What a panel
 * shows depends on the battle type and on the module the player came from, so those have to be set
 * before it opens.
 */
#include "data/tables/EquipmentsConfigManager.h"
#include "features/battle/view/BattlePVPWin.h"
#include "tests/features/battle/view/BattleScreenTest.h"

namespace test {
namespace {

using testing::ElementsAre;

// A tap here hits no button, which is how the tests dismiss a panel.
constexpr Vec2 kEmptySpot{320, 12};

class BattleResult : public BattleScreenTest {
protected:
    // The index picks a row of the equipment table, so different indices give different items;
    // at() throws beyond its end.
    static PropMes* anItem(int index = 0) {
        const auto rows = EquipmentsConfigManager::getInstance()->all().pointers();
        return PropMes::create(json::object({{"id", rows.at(index)->ID}, {"overlap_count", 1}}));
    }

    // Has to run before the battle ends, because the panel reads the gains from the user. The
    // earlier level is counted back from the present one. Without a level-up the experience goes
    // from 70 to 90, with one from 70 to 25, and the bar ends there. The object is returned so
    // that a test can add gold or items.
    static userChangedInfo* gain(int levels) {
        auto* gains = userChangedInfo::create();
        gains->setExp(120);
        gains->setPreLevel(user().getLevel() - levels);
        gains->setNowLevel(user().getLevel());
        gains->setPreExp(70);
        gains->setNowExp(levels ? 25 : 90);
        user().setChangedInfo(gains);
        return gains;
    }

    static void dropASurprise() {
        auto* drops = userChangedInfo::create();
        drops->setPropList({anItem()});
        user().setunexpectedChangedInfo(drops);
    }

    void winAgainstAPlayer(ModuleName from) {
        mode.pvp = true;
        // The module is set in the answer, after the fight and just before the panel is told to
        // open. It is captured by value because the answer can outlive this call.
        mode.answer = [from] {
            SceneController::getInstance()->setHomeInitModule(from);
            post(Event::BattleRewardsReady);
        };
        finishOneSided(true);
    }
};

TEST_F(BattleResult, AWinShowsTheGainsAndOneTapLeaves) {
    gain(0);
    finishOneSided(true);
    shot("win");
    // The battle's faster clock must be back to normal for the panel.
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_EQ(game.posted(Event::HookSettlementFinished), 1);
    EXPECT_EQ(game.text("expGained"), "120");
    EXPECT_NEAR(static_cast<LoadingBar*>(game.get("LoadingBar"))->percent(), 90, 1);
    EXPECT_FALSE(game.visible("Fight_SettleAccounts"));

    game.tapAt(kEmptySpot);
    // The second tap comes while the first is still taking effect. The screen may be left just
    // once, which the single BattleSceneDestroyed below confirms.
    game.tapAt(kEmptySpot);
    game.advance(0.6f);
    EXPECT_TRUE(inBattle());
    game.advance(0.3f);
    EXPECT_FALSE(inBattle());
    mode.awaitHome();
    EXPECT_EQ(game.posted(Event::BattleSceneDestroyed), 1);
}

TEST_F(BattleResult, ALevelUpWaitsForTheSkillListEvenARefusedOneAndThenShowsTheSurprise) {
    gain(1);
    dropASurprise();
    mode.answer = [this] {
        // The request for the skill list is refused once. The panel must ignore touches until that
        // request has ended, but a refusal may not lock it for good.
        game.control("fault", json::object({{"command", static_cast<int>(Command::SkillList)}, {"refuse", 1}}));
        post(Event::BattleRewardsReady);
        EXPECT_FALSE(static_cast<Widget*>(game.get("Panelbg"))->isTouchable());
    };
    finishOneSided(true);
    shot("level-up");
    EXPECT_TRUE(game.visible("HeroLvUp") && game.visible("Fight_SettleAccounts"));
    EXPECT_NEAR(static_cast<LoadingBar*>(game.get("LoadingBar"))->percent(), 25, 1);

    // The tap that would otherwise leave opens the surprise first; the next one goes home.
    game.tapAt(kEmptySpot);
    game.wait(":AwardPopUI");
    EXPECT_EQ(game.posted(Event::HookAwardShown), 1);
    game.advance(1);
    shot("surprise");
    game.tapAt(kEmptySpot);
    mode.awaitHome();
}

// After a win, one hook stands for the tap. After a defeat that hook has no effect, and leaving
// takes a hook of its own.
TEST_F(BattleResult, TheIdleModeGoesThroughWithoutATap) {
    finishOneSided(true);
    post(Event::HookContinueSettlement);
    mode.awaitHome();

    finishOneSided(false);
    EXPECT_EQ(game.posted(Event::HookBattleLost), 1);
    post(Event::HookContinueSettlement);  // there is nothing to settle
    post(Event::HookLeaveBattle);
    mode.awaitHome();
}

TEST_F(BattleResult, ADefeatOffersAdviceThatLeadsToItsFeature) {
    finishOneSided(false);
    shot("lose");
    EXPECT_NE(game.text("tpsLabel"), "");
    EXPECT_FALSE(game.visible("addFriendBtn") || game.visible("isTimeOutLabel"));

    game.tap("yanjiuBtn1");
    // The advice stores its target and leaves the battle at once, so that home can open the right
    // feature.
    EXPECT_EQ(SceneController::getInstance()->getChangeToTargetModule(), ModuleName::MODULE_HOME_HERO_RESEARCH);
    EXPECT_FALSE(inBattle());
}

// The request carries false after a defeat and true after a win.
TEST_F(BattleResult, ADefeatInTheArenaOffersFriendship) {
    mode.pvp = true;
    startOneSided(false);
    SceneController::getInstance()->setHomeInitModule(ModuleName::MODULE_ARENA);
    game.tap("addFriendBtn");
    EXPECT_THAT(mode.friendRequests, ElementsAre(false));
}

TEST_F(BattleResult, AWinOverAPlayerLetsOneCardBeTurned) {
    userChangedInfo* gains = gain(0);
    gains->setGold(500);
    gains->setDiamond(9);
    gains->setPrestigeChanged(12);
    user().setnotGetReward({anItem(1), anItem(2)});
    // Ranks are stored from 0 and shown from 1, so 999 reads as 1000. The rise is the difference
    // of the stored ranks, 1004 - 999 = 5.
    user().setSPVPOldRank(1004);
    user().setSPVPRank(999);
    winAgainstAPlayer(ModuleName::MODULE_ARENA);
    shot("pvp-win");
    EXPECT_EQ(game.text("nowRankingLabel"), "1000");
    EXPECT_EQ(game.text("riseNumLabel"), "5");
    EXPECT_EQ(game.text("getPrest"), "12");

    // Until a card has been turned, a tap beside the cards must not leave.
    game.tapAt(kEmptySpot);
    EXPECT_TRUE(inBattle());
    game.tap("reportBtn");
    EXPECT_THAT(mode.friendRequests, ElementsAre(true));

    game.tapAt(drive::centerOf(game.get("card2")));
    game.advance(2.6f);
    shot("pvp-cards");
    // The turned card shows what was won. The two rewards not received fill the other cards from
    // left to right, so the second lands on card 3.
    EXPECT_TRUE(game.visible("card2bg/=500") && game.visible("card2bg/=Gold"));
    EXPECT_TRUE(game.visible("card3bg/=" + anItem(2)->getName()));
    EXPECT_FALSE(game.canTap("card1"));
    game.tapAt(kEmptySpot);
    EXPECT_FALSE(inBattle());
}

TEST_F(BattleResult, AMatchIsFreeAndSurvivesAnAnswerWithoutAnAward) {
    mode.setBattleType(kMatchBattleType);
    // Without gains the panel must still open and let a card be turned; the card then stays
    // without text.
    user().setChangedInfo(nullptr);
    user().setSPVPRank(3000);
    winAgainstAPlayer(ModuleName::MODULE_DEFAULT);
    EXPECT_EQ(game.text("nowRankingLabel"), "Unranked");
    for (const char* name : {"riseNumLabel", "costLabel", "reportBtn", "lianzhanImage"})
        EXPECT_FALSE(game.visible(name)) << name;
    game.tapAt(drive::centerOf(game.get("card1")));
    game.advance(2);
    EXPECT_EQ(game.text("card1bg"), "");
}

// Turning a card opens the plunder panel with the gold. A tap on it sends the panel off the top of
// the screen but does not leave the battle.
TEST_F(BattleResult, TheTavernShowsTheStreakAndThePlunder) {
    gain(0)->setGold(2400);
    user().setGrab(true);
    user().setPubConWin(3);
    winAgainstAPlayer(ModuleName::MODULE_TAVERN);
    shot("pvp-tavern");
    EXPECT_EQ(game.text("lianzhanLBMFont"), "3");
    game.tapAt(drive::centerOf(game.get("card3")));
    game.advance(1.3f);
    shot("pvp-plunder");
    EXPECT_EQ(game.text("getGoldLabel"), "2400");

    game.tapAt(drive::centerOf(game.get("plunderBg")));
    game.advance(0.7f);
    EXPECT_TRUE(inBattle());
    EXPECT_GT(game.get("plunderPanel")->positionY(), 2000);
}

TEST_F(BattleResult, FishingShowsUpToFiveOfTheCatch) {
    gain(0)->setPropList({anItem(0), anItem(1), anItem(2), anItem(3), anItem(4), anItem(5)});
    winAgainstAPlayer(ModuleName::MODULE_FISH);
    // The panel has children of its own, so the catch is counted as the increase: six items given,
    // five shown.
    const auto before = game.get("plunderBg")->children().size();
    game.tapAt(drive::centerOf(game.get("card1")));
    game.advance(2);
    shot("pvp-fishing");
    EXPECT_EQ(game.get("plunderBg")->children().size(), before + 5);
    EXPECT_FALSE(game.visible("getGoldLabel"));
}

}  // namespace
}  // namespace test
