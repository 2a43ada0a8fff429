// Who may fight, and who may be linked to whom.

#include "data/tables/HeroTables.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr int elderhart = 9400007;  // epic, with two rare companions
constexpr int gorrak = 9300001;

// The test cases address heroes by bag position, so the order of adding matters: the starter is at
// 0, elderhart at 1, and the two companions at 2 and 3.
class HeroLinks : public SandboxTest {
protected:
    // The base class has already made and logged in the player. Level 20 is enough for the second
    // place to open, so refusals before the level is lowered have other causes.
    HeroLinks() {
        const auto* link = HeroLinkConfigManager::getInstance()->getHeroLinkConfigByHeroID(elderhart);
        first = link->requireLinkHeroes.at(0);
        second = link->requireLinkHeroes.at(1);
        arrange([&](Player& player) {
            player.setLevel(20);
            for (const int id : {elderhart, first, second}) player.roster.add(id);
        });
    }

    // Reads the roster at the moment of the call, so the same position names another hero once a
    // swap has changed what lies there. A position past the end throws from at().
    json::Value named(int position) {
        const auto& hero = me().roster.heroes.at(position);
        return json::object({{"pro_id", hero.id}, {"bp_pos", position}});
    }
    RetCode field(int stagePos, int position) {
        return resultOf(Command::ChangeLineUp, json::object({{"pos", stagePos}, {"new_hero", named(position)}}));
    }
    // Each place on stage has two link slots, so the place follows from the slot: slots 0 and 1
    // give place 0, slots 2 and 3 give place 1.
    RetCode link(int linkPos, const json::Value& hero) {
        return resultOf(
            Command::SelectLinkHero,
            json::object({{"link_hero", json::object({{"pos", linkPos}, {"hero", hero}})}, {"play_pos", linkPos / 2}}));
    }

    int first = 0;
    int second = 0;
};

TEST_F(HeroLinks, APlaceTakesABenchedHeroInItsTurn) {
    EXPECT_EQ(field(2, 1), RetCode::E_INVALID_OP) << "the third place waits for the second";
    EXPECT_EQ(field(1, 0), RetCode::E_INVALID_OP) << "the starter fights already";
    EXPECT_EQ(field(3, 1), RetCode::E_INVALID_OP);

    // Sent by hand because field() names no hero to replace and drops the body, which is checked
    // here.
    const auto answer =
        ask(Command::ChangeLineUp, json::object({{"pos", 0}, {"new_hero", named(1)}, {"ori_hero", named(0)}}));
    EXPECT_EQ(answer["pos"], 0);
    EXPECT_EQ(answer["hero"]["pos"], 0);
    EXPECT_EQ(answer["hero"]["bp_pos"], 1);
    EXPECT_EQ(me().roster.heroes[0].stagePos, OwnedHero::nowhere);

    arrange([](Player& player) { player.setLevel(1); });
    // The starter left the stage above, so the call that was refused as invalid is now stopped by
    // the level alone.
    EXPECT_EQ(field(1, 0), RetCode::E_COND_NOT_REACHED) << "the second place opens with the level";
}

TEST_F(HeroLinks, ALinkPlaceTakesOnlyTheHeroThatTheFighterNames) {
    ASSERT_EQ(field(0, 1), RetCode::OK);
    EXPECT_EQ(link(0, named(3)), RetCode::E_INVALID_OP) << "the second companion belongs to the second place";
    EXPECT_EQ(link(0, named(1)), RetCode::E_INVALID_OP) << "the fighter itself";
    // Slot 2 belongs to place 1, which is empty, and that gives a different code from a wrong
    // hero.
    EXPECT_EQ(link(2, named(2)), RetCode::E_COND_NOT_REACHED) << "no one fights in the second place";

    const auto answer =
        ask(Command::SelectLinkHero,
            json::object({{"link_hero", json::object({{"pos", 1}, {"hero", named(3)}})}, {"play_pos", 0}}));
    EXPECT_EQ(answer["link_hero"]["pos"], 1);
    EXPECT_EQ(answer["link_hero"]["hero"]["pro_id"], second);
    EXPECT_EQ(me().roster.linkedIn(1)->id, second);
    EXPECT_EQ(field(1, 3), RetCode::E_INVALID_OP) << "a linked hero may not fight";

    // Emptying names no hero.
    ASSERT_EQ(link(1, json::object({{"pro_id", 0}, {"bp_pos", 0}})), RetCode::OK);
    EXPECT_EQ(me().roster.linkedIn(1), nullptr);
}

TEST_F(HeroLinks, AChurchSwapLeavesTheLinkAtItsBagPosition) {
    ASSERT_EQ(field(0, 1), RetCode::OK);
    ASSERT_EQ(link(0, named(2)), RetCode::OK);
    // Taken before the swap, which exchanges the heroes at positions 0 and 2 and leaves the link
    // on position 2.
    const int starter = me().roster.heroes[0].id;

    // The client keeps its link slots by bag position, and this answer tells it of no link.
    ASSERT_EQ(resultOf(Command::ChangeChurchHero, json::object({{"hero", named(2)}})), RetCode::OK);
    EXPECT_EQ(me().roster.heroes[0].id, first);
    const OwnedHero* linked = me().roster.linkedIn(0);
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(me().roster.positionOf(*linked), 2);
    EXPECT_EQ(linked->id, starter);
}

TEST_F(HeroLinks, ANewFighterEmptiesBothLinksOfItsPlace) {
    ASSERT_EQ(field(0, 1), RetCode::OK);
    ASSERT_EQ(link(0, named(2)), RetCode::OK);
    ASSERT_EQ(link(1, named(3)), RetCode::OK);
    // The starter was benched by the first line-up change, so it may take place 0 again.
    ASSERT_EQ(field(0, 0), RetCode::OK);
    EXPECT_EQ(me().roster.linkedIn(0), nullptr);
    EXPECT_EQ(me().roster.linkedIn(1), nullptr);
    for (const auto& slot : ask(Command::LinkHeroList)["link_hero"]) EXPECT_FALSE(slot.isMember("hero"));
}

TEST_F(HeroLinks, AHeroWithoutALinkSkillCannotBeLinked) {
    // A rare fighter names fine companions, who have no link bonuses of their own.
    arrange([](Player& player) { player.roster.add(gorrak); });
    // Gorrak was added fifth and so lies at position 4; the companion added below gets position 5.
    ASSERT_EQ(field(0, 4), RetCode::OK);
    // Taking a companion that gorrak itself names rules out a refusal for a hero the fighter does
    // not ask for.
    const int companion =
        HeroLinkConfigManager::getInstance()->getHeroLinkConfigByHeroID(gorrak)->requireLinkHeroes.at(0);
    arrange([&](Player& player) { player.roster.add(companion); });
    EXPECT_EQ(link(0, named(5)), RetCode::E_COND_NOT_REACHED);
}

}  // namespace
}  // namespace sandbox
