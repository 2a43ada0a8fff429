/*
 * Checks what a breakthrough does to the links between heroes. The fixture posts the hero list and
 * then the links, and each test answers a breakthrough and reads the heroes, the links left and
 * the two flags that tell which kind of link was lost.
 */
#include "features/heroes/model/ChurchModule.h"

#include "app/wiring/Features.h"
#include "data/player/UserInfo.h"
#include "features/heroes/model/HeroesModule.h"
#include "tests/support/PlayerTest.h"

namespace {

// Hero 0 fights in place 0 with hero 1 linked to it; hero 2 fights in place 1, and hero 3 rests.
class Church : public PlayerTest {
protected:
    Church() {
        wireHeroes();
        answer(Command::HeroList,
               {{"hero", list({hero(Knight, 0, 0), hero(Knight, 1), hero(Mage, 2, 1), hero(Knight, 3)})}});
        answer(Command::LinkHeroList, {{"link_hero", list({json::object({{"pos", 1}, {"hero", hero(Knight, 1)}}),
                                                           json::object({{"pos", 2}, {"hero", hero(Knight, 3)}})})}});
    }

    void brokeThrough(int bagPos, int stagePos) {
        answer(Command::BreakThrough, {{"hero", hero(Mage, bagPos, stagePos)},
                                       {"next_bt_times", 2},
                                       {"next_bt_price", 400},
                                       {"currency", 2},
                                       {"cur_val", "60"}});
    }
    bool linked(int linkPos) const { return heroes.getLinkedHeroByPos(linkPos)->isLinked(); }

    HeroesModule& heroes = *HeroesModule::getInstance();
    ChurchModule& church = *ChurchModule::getInstance();
};

TEST_F(Church, ABreakthroughUnlinksWhatTheNewHeroNoLongerFits) {
    struct Case {
        int bagPos, stagePos;
        bool stageLinksCleared, linkRemoved;
        std::vector<bool> linksLeft;  // places 1 and 2
    };
    // The steps build on each other. Hero 2 fights in place 1, so its breakthrough clears that
    // fighter's link, place 2, and leaves place 1 alone. Hero 1 does not fight but is itself
    // linked in place 1, so its own link is removed and the other flag goes back to false.
    for (const Case& step : {Case{2, 1, true, false, {true, false}}, Case{1, -1, false, true, {false, false}}}) {
        brokeThrough(step.bagPos, step.stagePos);
        EXPECT_EQ(church.stageLinksCleared(), step.stageLinksCleared) << step.bagPos;
        EXPECT_EQ(church.linkRemoved(), step.linkRemoved) << step.bagPos;
        EXPECT_EQ((std::vector<bool>{linked(1), linked(2)}), step.linksLeft) << step.bagPos;
        EXPECT_EQ(heroes.getHeroByIndexPos(step.bagPos)->m_id, Mage);
    }
    EXPECT_EQ(user().getBreakCost(), 400);
    EXPECT_EQ(user().getDiamond(), 60);
}

TEST_F(Church, AResterWithoutLinksSetsNoFlag) {
    brokeThrough(3, -1);
    EXPECT_FALSE(church.stageLinksCleared());
    EXPECT_TRUE(church.linkRemoved()) << "hero 3 held place 2";
    // The first breakthrough already removed the link, so the second finds none: the flag speaks
    // of the latest answer alone.
    brokeThrough(3, -1);
    EXPECT_FALSE(church.linkRemoved());
}

TEST_F(Church, ARefusalChangesNothing) {
    // The refused answer carries a changed hero all the same, to show that its body is not
    // applied.
    answer(Command::BreakThrough, {{"ret", 260}, {"hero", hero(Mage, 0, 0)}});
    EXPECT_EQ(heroes.getHeroByIndexPos(0)->m_id, Knight);
    EXPECT_TRUE(linked(1));
}

}  // namespace
