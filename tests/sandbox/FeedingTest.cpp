// Food for the heroes who fight.

#include <algorithm>

#include "data/tables/ItemKinds.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr int cake = 400043;  // 300 love
constexpr int commonHero = 9100001;

class Feeding : public SandboxTest {
protected:
    Feeding() {
        // Two cakes, so that one feeding leaves a stack to look at and a second one empties it.
        arrange([](Player& player) { player.bag.add(Item{.id = cake, .count = 2}); });
    }

    // Looks the place up anew for each request, so call it only while the bag holds a cake. The
    // count of 99 is far above the two in the bag, to show that the server does not go by it.
    json::Value food() {
        const int place =
            std::ranges::find_if(me().bag.items, [](const auto& entry) { return entry.second.id == cake; })->first;
        return json::object({{"id", cake}, {"pos", place}, {"overlap_count", 99}});
    }
    json::Value feed(int stagePos = 0) {
        auto body = json::object({{"play_pos", stagePos}});
        body["item"].append(food());
        return ask(Command::FeedHero, body);
    }
};

TEST_F(Feeding, OneFoodRaisesTheLoveOfTheHeroWhoFights) {
    const auto answer = feed();
    EXPECT_EQ(answer["play_pos"], 0);
    EXPECT_GT(answer["heart_count"].asInt(), 1);
    const auto& hero = *me().roster.onStage(0);
    EXPECT_EQ(answer["heart_count"], hero.loveLevel);
    // The experience travels as a decimal string, the level as a number.
    EXPECT_EQ(answer["exp"], json::decimal(hero.loveExp));
    // The total leaves out the level that a hero starts with: a hero at level 3 adds 2 and one at
    // level 1 adds nothing.
    EXPECT_EQ(answer["total_heart_count"], hero.loveLevel - 1);
    EXPECT_EQ(answer["del_item"][0]["overlap_count"], 1) << "one of the stack, whatever the request says";

    feed();
    EXPECT_EQ(me().bag.count(cake), 0);
    // The level is read again, as the second cake may have raised it since the first answer.
    EXPECT_EQ(ask(Command::UserInfo)["total_hearts"], me().roster.onStage(0)->loveLevel - 1);
}

TEST_F(Feeding, OnlyFoodFeedsOnlyAFineHeroInTheLineUp) {
    auto body = json::object({{"play_pos", 1}});
    body["item"].append(food());
    EXPECT_EQ(resultOf(Command::FeedHero, body), RetCode::E_INVALID_OP) << "no one fights there";

    arrange([](Player& player) {
        // The hero in place 0 has to step out first, or two heroes would claim the same place and
        // the common one might not be the one found.
        player.roster.onStage(0)->stagePos = OwnedHero::nowhere;
        player.roster.add(commonHero).stagePos = 0;
    });
    body["play_pos"] = 0;
    EXPECT_EQ(resultOf(Command::FeedHero, body), RetCode::E_INVALID_OP) << "a common hero is not fed";
    // Neither refusal may cost a cake.
    EXPECT_EQ(me().bag.count(cake), 2);
}

}  // namespace
}  // namespace sandbox
