/*
 * Follows the line-up guide for a level 3 player from the camp to the level rewards, claims the
 * first one, and checks that the claim brings a hero, completes the guide and lets the windows
 * close.
 */
#include "tests/features/home/Newcomer.h"

namespace {

using LineUpReward = Newcomer;

TEST_F(LineUpReward, TheGuideLeadsToTheFirstLevelRewardWhichIsAHero) {
    constexpr int kBackInCamp = 2;
    reachLevel(3);
    guides().startGuide(Guide::LineUp);
    guides().jumpToStep(Guide::LineUp, kBackInCamp);

    game.tap("awardsBox");
    game.advance(0.5f);
    game.tap("dengjiBtn");
    game.advance(0.6f);
    // While the guide is running the page cannot be closed, so the player cannot leave it before
    // claiming.
    EXPECT_FALSE(game.canTap("mainBackFrame/closeBtn"));
    game.tap("award1/recieveBtn");
    game.advance(1);

    EXPECT_EQ(game.answer(Command::ClaimLevelAward)["award"]["hero"].size(), 1u);
    EXPECT_FALSE(guides().isUnfinishedById(Guide::LineUp));
    game.tapAt({320, 200});
    game.tap("nextButton");
    EXPECT_FALSE(game.visible(":AwardPopUI"));
    EXPECT_FALSE(game.visible(":ActivitieRewardUI"));
}

}  // namespace
