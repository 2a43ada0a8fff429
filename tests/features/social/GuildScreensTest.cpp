/*
 * Checks one row of the guild list on its own, by setting its rank and its application state and
 * reading which of its widgets are shown and can be touched.
 */
#include <gmock/gmock.h>

#include "features/social/ui/GuildExamineUI.h"
#include "tests/support/ScreenTest.h"

namespace {

using GuildScreens = ScreenTest;

TEST_F(GuildScreens, ARowShowsItsRankFromOne) {
    auto* row = add(GuildExamineCell::create());
    struct Case {
        int ranking;
        const char* shown;
        float scale;
        bool head;
    };
    // Rankings count from zero, so 99 is shown as 100 and shrinks to 0.6. Only the first three
    // places carry the image.
    for (const Case& rank : {Case{0, "1", 1, true}, {2, "3", 1, true}, {3, "4", 1, false}, {99, "100", 0.6f, false}}) {
        row->setRank(rank.ranking);
        EXPECT_EQ(row->find("rankAtlas")->text(), rank.shown);
        EXPECT_FLOAT_EQ(row->find("rankAtlas")->scale(), rank.scale) << rank.ranking;
        EXPECT_EQ(row->find("rankImage")->isVisible(), rank.head) << rank.ranking;
        EXPECT_FALSE(row->find("noRank")->isVisible());
    }
    // The row last showed rank 100, so -1 also has to hide what that rank had turned on.
    row->setRank(-1);
    EXPECT_TRUE(row->find("noRank")->isVisible());
    EXPECT_FALSE(row->find("rankAtlas")->isVisible());
    EXPECT_FALSE(row->find("rankImage")->isVisible());
}

TEST_F(GuildScreens, OnlyAPlayerWithoutAGuildMayApply) {
    auto* row = add(GuildExamineCell::create());
    row->setIsHaveApply(false);
    EXPECT_TRUE(row->find("applyBtn")->isTouchable());
    row->setIsHaveApply(true);
    EXPECT_FALSE(row->find("applyBtn")->isTouchable());
    EXPECT_TRUE(row->find("haveApply")->isVisible());

    // Once set, this outweighs the later call, which would otherwise bring the button back.
    row->setNoApply();
    row->setIsHaveApply(false);
    EXPECT_FALSE(row->find("applyBtn")->isVisible());
    EXPECT_FALSE(row->find("applyBtn")->isTouchable());
    EXPECT_FALSE(row->find("haveApply")->isVisible());
}

}  // namespace
