/*
 * Checks how gains are reported and which changes to a player's possessions are refused. An Award
 * is created before a change and asked afterwards, and it describes the difference as new totals
 * and whole stacks. The changes run inside arrange, directly on the player, and refusalOf turns a
 * thrown Refusal into a code to compare.
 */
#include <gmock/gmock.h>

#include "data/tables/AvatarConfigManager.h"
#include "engine/io/Files.h"
#include "sandbox/core/Roles.h"
#include "tests/sandbox/SandboxTest.h"
#include "tests/support/Paths.h"

namespace sandbox {
namespace {

using AwardTest = SandboxTest;
using ::testing::ElementsAre;

// OK means that the change went through; exceptions other than Refusal pass on to the test.
RetCode refusalOf(const std::function<void()>& change) {
    try {
        change();
        return RetCode::OK;
    } catch (const Refusal& refusal) {
        return refusal.code;
    }
}

TEST_F(AwardTest, HoldsNewTotalsAndWholeStacksOfWhatGrew) {
    const int stone = itemWith(AbilityType::PowerUpStone);
    const int ticket = itemWith(AbilityType::Sweep);
    const int fragment = itemWith(AbilityType::HeroFragment);
    arrange([&](Player& player) {
        // An empty bag makes the places predictable: the ticket goes to 1000 and the stones to
        // 1001.
        player.bag.items.clear();
        player.give({Goods::item(ticket), Goods::item(stone, 3), Goods::item(fragment, 4)});
        const auto gold = player.balance(Balance::Gold);

        // Created after the first gifts, so that they count as the starting point and not as
        // gains.
        const Award award(player);
        EXPECT_TRUE(award.json().empty());
        player.give({Goods::of(Balance::Gold, 7), Goods::of(Balance::Sword, 1), Goods::item(stone, 2),
                     Goods::item(fragment, 1), Goods::hero(starterHero)});
        // Empties the ticket's stack, which must show up among the spent items and not among the
        // gains.
        player.bag.takeById(ticket, 1);

        const auto written = award.json();
        EXPECT_THAT(json::keys(written), ElementsAre("chip", "gold", "hero", "item", "sword"));
        EXPECT_EQ(written["gold"], std::to_string(gold + 7));
        EXPECT_TRUE(written["sword"].isInt());
        ASSERT_EQ(json::size(written["item"]), 1);
        EXPECT_EQ(written["item"][0]["pos"], 1001);
        // The whole stack, 3 + 2 = 5, not the 2 that were added; the fragments give 4 + 1 = 5
        // under "chip".
        EXPECT_EQ(written["item"][0]["overlap_count"], 5);
        EXPECT_EQ(json::size(written["item"][0]["embed_diamond"]), 3);
        EXPECT_EQ(written["chip"][0]["overlap_count"], 5);
        EXPECT_EQ(written["hero"][0]["bp_pos"], std::ssize(player.roster.heroes) - 1);
        EXPECT_EQ(written["hero"][0]["pos"], -1);

        EXPECT_EQ(award.spentItems(), itemsJson(player, {1000}));
        // Spent places follow the gains, and id 0 marks the cell as empty.
        EXPECT_EQ(award.jsonWithSpentItems()["item"][1]["id"], 0);
    });
}

TEST_F(AwardTest, AnAvatarPartComesWithSexAndClothes) {
    const test::TempFolder folder;
    folder.write("res/Config/AvatarConfig.json", R"([{"sex": 1, "shoes": [{"ID": 77}]}])");
    // Has to come before loadingConfig, which then finds the small table written above.
    engine::files::setResourceRoot(folder.path());
    AvatarConfigManager::GetInstance()->loadingConfig();
    arrange([](Player& player) {
        const Award award(player);
        player.give(Goods::avatarPart(77));
        EXPECT_EQ(award.json()["avatar"],
                  json::object({{"sex", 1}, {"shoes", 77}, {"clothes", player.outfit.clothes}}));
    });
}

TEST_F(AwardTest, AFullBackpackStillTakesWhatStacks) {
    const auto stone = Goods::item(itemWith(AbilityType::PowerUpStone));
    const auto armour = Goods::item(itemWith(AbilityType::SuitPiece));
    arrange([&](Player& player) {
        // One stone has to be in the bag before it fills up, so that later ones have a stack to
        // join.
        player.give(stone);
        player.give(Goods::item(armour.id, player.bag.freeCells()));
        EXPECT_EQ(refusalOf([&] { player.give(armour); }), RetCode::E_BACKPACK_FULL);
        // The return value is what did not fit: the armour needs a cell of its own, while the
        // stone joins its stack.
        EXPECT_THAT(player.giveWhatFits({armour, stone}), ElementsAre(armour));
        EXPECT_EQ(player.bag.count(stone.id), 2);
    });
}

TEST_F(AwardTest, RemovingHeroesClosesTheGaps) {
    arrange([](Player& player) {
        auto& roster = player.roster;
        roster.heroes.resize(1);
        // Hero 0 stays from before, so each added hero has a level equal to its position, 1 to 6.
        for (int level = 1; level <= 6; ++level) roster.add(starterHero).level = level;
        roster.heroes[6].linkSlot = 1;
        // In turn: the hero on stage, the linked one, the same position twice, one past the end,
        // and a negative position.
        for (const auto& bad : std::vector<std::vector<int>>{{0}, {6}, {2, 2}, {7}, {-1}}) {
            EXPECT_NE(refusalOf([&] { roster.remove(bad); }), RetCode::OK) << bad[0];
        }

        roster.remove({3, 5});
        ASSERT_EQ(roster.heroes.size(), 5u);
        // Positions 0, 1, 2, 4 and 6 survive, so level 4 moves to place 3 and the linked hero from
        // 6 to 4, keeping its link.
        EXPECT_EQ(roster.heroes[3].level, 4);
        EXPECT_EQ(roster.positionOf(*roster.linkedIn(1)), 4);
    });
}

}  // namespace
}  // namespace sandbox
