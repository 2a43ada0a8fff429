/*
 * Tests how features open as the player's level or missions grow: the alert while locked, the card
 * that announces them, the mark on the buttons that lead there, and the report to the server.
 * Tests raise the level behind the unlock module's back, then call it to look for news, and read
 * the result from the screen, the posted events and the marks sent. The rules come from the shared
 * config table, which one test rewrites.
 */
#include "data/tables/FunctionUnlockConfigManager.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "features/home/model/HomeHooks.h"
#include "tests/features/home/Newcomer.h"

namespace {

class UnlockTest : public Newcomer {
protected:
    // Gives the table's own entry in writable form, so a change made through it is seen by the
    // modules too.
    static FunctionUnlockConfig& rule(Feature id) {
        return const_cast<FunctionUnlockConfig&>(
            *FunctionUnlockConfigManager::getInstance()->getConfigByID(static_cast<int>(id)));
    }

    // So that the feature's own card is the only one.
    void reachLevelOf(Feature id) {
        // One level short, startWork() takes everything open so far as known; the last level then
        // brings just this feature as news.
        reachLevel(rule(id).para1 - 1);
        unlocks().startWork();
        reachLevel(rule(id).para1);
    }
};

TEST_F(UnlockTest, AFeatureIsLockedThenAnnouncedThenMarkedUntilVisited) {
    game.tap("yanjiuBtn");
    game.tap("researchBtn_Exp");
    EXPECT_TRUE(game.visible("=" + rule(Feature::HeroResearch).lockedAlert));
    EXPECT_EQ(game.module(), ModuleName::MODULE_HOME_HERO_RESEARCH);
    game.tap(":VNAlertView/:Button");
    game.tap("closeBtn");

    reachLevelOf(Feature::HeroResearch);
    const NewUnlocks found = unlocks().checkAllFunctionsHaveNewUnlock();
    EXPECT_TRUE(found.anyNew && found.leadsToGuide);
    // The first check has used up the news, so asking again finds none.
    EXPECT_FALSE(unlocks().checkAllFunctionsHaveNewUnlock().anyNew);
    EXPECT_EQ(game.text("textArea"), rule(Feature::HeroResearch).unlockText1);
    EXPECT_FALSE(game.canTap("unlockCover"));
    // Drawing the marks again must not put a second one on the same button.
    post(Event::UnlocksChanged);
    EXPECT_TRUE(game.visible("yanjiuBtn/unlockEffect"));
    EXPECT_FALSE(game.visible("yanjiuBtn/unlockEffect[2]"));

    game.tap("unlockCover");
    game.tap("nextButton");
    game.tap("yanjiuBtn");
    EXPECT_TRUE(game.visible("researchBtn_Exp/unlockEffect"));

    const int marks = marksSent();
    unlocks().enterTheUnlockUI(Feature::HeroResearch);
    // The second visit changes nothing: one mark is sent for both.
    unlocks().enterTheUnlockUI(Feature::HeroResearch);
    EXPECT_EQ(marksSent(), marks + 1);
    EXPECT_FALSE(game.visible("researchBtn_Exp/unlockEffect"));
    game.tap("closeBtn");
    // With the feature visited, the button that leads to its page loses the mark as well.
    EXPECT_FALSE(game.visible("yanjiuBtn/unlockEffect"));
}

TEST_F(UnlockTest, SeveralCardsLeadToTheLastGuide) {
    // The level jumps here without startWork(), so every rule passed on the way is still news.
    reachLevel(rule(Feature::Skills).para1);
    unlocks().checkAllFunctionsHaveNewUnlock();
    int cards = 0;
    for (; game.visible("unlockCover"); ++cards) {
        game.tap("unlockCover");
        game.advance(0.2f);
    }
    EXPECT_EQ(cards, 3);  // the second place, research and skills; double speed opens silently
    EXPECT_EQ(guides().getOnGuidingID(), Guide(rule(Feature::Skills).unlockToGuideID));

    game.tap("nextButton");
    EXPECT_TRUE(game.visible("ShowMainBtn/unlockEffect"));
    // Opening the menu moves the mark on from the menu button to the skill button inside.
    game.tap("ShowMainBtn");
    EXPECT_FALSE(game.visible("ShowMainBtn/unlockEffect"));
    EXPECT_TRUE(game.visible("btn_toSkill/unlockEffect"));
}

TEST_F(UnlockTest, SilentRulesAndAutomaticBattlesShowNoCard) {
    const int changes = game.posted(Event::UnlocksChanged);
    EXPECT_EQ(unlocks().getBattleMaxSpeed(), 0);
    reachLevel(rule(Feature::BattleSpeed2).para1);
    // A silent rule takes effect, as the speed shows, but is neither news nor an event.
    EXPECT_FALSE(unlocks().checkAllFunctionsHaveNewUnlock().anyNew);
    EXPECT_EQ(game.posted(Event::UnlocksChanged), changes);
    EXPECT_EQ(unlocks().getBattleMaxSpeed(), 1);

    // During automatic battles the news is found and posted as usual, but the card is held back.
    homeHooks().isOnHook = [] { return true; };
    reachLevel(rule(Feature::BattleSpeed3).para1);
    EXPECT_TRUE(unlocks().checkAllFunctionsHaveNewUnlock().anyNew);
    EXPECT_EQ(game.posted(Event::UnlocksChanged), changes + 1);
    EXPECT_FALSE(game.visible("unlockCover"));
    EXPECT_EQ(unlocks().getBattleMaxSpeed(), 2);
}

TEST_F(UnlockTest, AClearedMissionIsRememberedAsAGuide) {
    constexpr int kFirstMission = 1011;
    rule(Feature::Arena).conditionType = UnlockCondition::Mission;
    // Under a mission condition para1 is a mission id and no longer a level.
    rule(Feature::Arena).para1 = kFirstMission;
    EXPECT_FALSE(unlocks().functionEnable(Feature::Arena));
    EXPECT_TRUE(guides().haveGuideWhenBattleDone(kFirstMission));

    game.control("campaign", json::object({{"cleared", json::array(std::vector{1})}}));
    // The campaign was changed on the server's side, so the player's data has to be fetched again
    // before the rule can see it.
    UserInfo::getInstance()->getUserInfo();
    game.settle();
    const int marks = marksSent();
    EXPECT_TRUE(unlocks().functionEnable(Feature::Arena));
    EXPECT_FALSE(guides().haveGuideWhenBattleDone(kFirstMission));
    EXPECT_EQ(marksSent(), marks) << "the login has sent it";
    EXPECT_FALSE(unlocks().functionEnable(Feature{99}));
}

}  // namespace
