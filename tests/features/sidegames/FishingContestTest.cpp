#include <gtest/gtest.h>

#include "features/sidegames/model/FishModule.h"
#include "tools/drive/Session.h"

namespace {

// A real server's ids may need all 64 bits; the seat's holder must come back as it went out.
TEST(FishingContest, NamesTheHolderByAll64BitsInBothRequests) {
    drive::Session game({.veteran = true});
    game.login();
    auto& fishing = *FishModule::getInstance();
    fishing.m_fgIdx = 3;
    game.open(ModuleName::MODULE_FISH);

    const std::uint64_t holder = (std::uint64_t{1} << 32) + 5;
    const auto seat = json::object({{"empty", false}, {"user_id", std::to_string(holder)}});
    post(Command::FisheryState,
         json::write(json::object({{"ret", 0}, {"fishing_seat", json::array(std::vector<json::Value>{seat})}})));
    fishing.grabFishingSeat(0);
    game.settle();
    const auto contest = game.request(Command::FishingBattle);
    EXPECT_TRUE(json::member(contest, "dest_user_id").isUInt64());
    EXPECT_EQ(json::getUInt64(contest, "dest_user_id"), holder);

    fishing.sendBattleOver(true, 7);
    game.settle();
    EXPECT_EQ(json::member(game.request(Command::FishingBattleResult), "dest_user_id"),
              json::member(contest, "dest_user_id"));
}

}  // namespace

namespace {

// The shore has fifteen seats, whatever the list says.
TEST(FishingShore, DrawsNoSeatBeyondItsButtons) {
    drive::Session game({.veteran = true});
    game.login();
    FishModule::getInstance()->m_fgIdx = 1;
    game.open(ModuleName::MODULE_FISH);

    std::vector<json::Value> seats;
    for (int i = 0; i < 17; ++i) {
        const auto id = std::to_string(900 + i);
        seats.push_back(json::object(
            {{"empty", false}, {"user_id", id}, {"avatar", json::object({{"user_id", id}, {"sex", i % 2}})}}));
    }
    post(Command::FisheryState, json::write(json::object({{"ret", 0}, {"fishing_seat", json::array(seats)}})));
    game.frame();
    EXPECT_TRUE(game.visible("914"));
    EXPECT_FALSE(game.visible("915"));
    EXPECT_FALSE(game.visible("916"));
}

}  // namespace
