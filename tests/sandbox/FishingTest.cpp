/*
 * Follows fishing from taking a rod in hand, through holding a seat while time passes, to the bill
 * that pays out the catch. The order matters: a seat needs a rod in hand, and a bill exists only
 * once the fishing has ended, be it by the player's wish, by the last rod running out or by a lost
 * battle. Seats of the great fisheries can also be fought for, which takes a battle request and
 * then a result with the battle's random_factor.
 */
#include <algorithm>

#include "data/tables/EquipmentsConfigManager.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// The first of the three great fisheries, which the list numbers 3, 4 and 5.
constexpr int great = 3;

class FishingRules : public SandboxTest {
protected:
    // The rod is found by its ability, so the tests hold whichever id the item tables give it.
    FishingRules() : rod(itemWith(AbilityType::FishingRod)) {}

    // Hands back the whole answer, so that a test can read the code of a refusal together with the
    // seat that comes with it.
    json::Value answerOf(PlayerId player, Command command, const json::Value& body = json::object()) {
        return m_game->handle(command, player, body);
    }
    // Player 0 stands for the test's own player.
    json::Value lake(int fishery, PlayerId player = 0) {
        return askAs(player ? player : m_me, Command::FisheryState, json::object({{"fg_idx", fishery}}));
    }
    // A holder of 0 is for taking a seat; a battle has to name the player who sits there. The cast
    // picks the library's own 64-bit type, since std::uint64_t may be another integer type and
    // leave the choice of constructor ambiguous.
    static json::Value at(int fishery, int pos, std::uint64_t holder = 0) {
        return json::object({{"fg_idx", fishery}, {"pos", pos}, {"dest_user_id", Json::Value::UInt64(holder)}});
    }
    // Gives the player rods and puts them in hand.
    void equip(PlayerId player, int count) {
        world().transact([&] { world().edit(player).give(Goods::item(rod, count)); });
        const auto& bag = world().find(player)->bag;
        // The bag chooses the place, so it is looked up after the gift. The whole stack then goes
        // into the hand, not a single rod.
        const auto stack = std::ranges::find_if(bag.items, [&](const auto& entry) { return entry.second.id == rod; });
        askAs(player, Command::UseFishingRod,
              json::object({{"consume_item", json::object({{"id", rod}, {"pos", stack->first}})}}));
    }
    // Gives the first free position, or -1 if the fishery is full.
    int freeSeat(int fishery) {
        const auto seats = lake(fishery)["fishing_seat"];
        for (int pos = 0; pos < static_cast<int>(seats.size()); ++pos) {
            if (seats[pos]["empty"].asBool()) return pos;
        }
        return -1;
    }
    int rodMinutes() { return EquipmentsConfigManager::getInstance()->getTimeDurationByID(rod); }

    const int rod;
};

TEST_F(FishingRules, EverySeatSaysWhetherItIsFreeAndTheWatcherStandsAmongTheOnlookers) {
    const auto seats = lake(great)["fishing_seat"];
    ASSERT_EQ(seats.size(), 15u);
    for (const auto& seat : seats) {
        // A seat that is taken must name its holder, and as a string, since ids are sent in
        // decimal.
        ASSERT_TRUE(seat.isMember("empty"));
        EXPECT_TRUE(seat["empty"].asBool() || seat["user_id"].isString());
    }
    // Having asked for the fishery is enough to be listed there; the player has no rod and no
    // seat.
    const auto onlookers = lake(great)["onlooker"];
    EXPECT_TRUE(
        std::ranges::any_of(onlookers, [&](const auto& figure) { return figure["user_id"] == json::decimal(m_me); }));

    const auto list = ask(Command::FisheryList)["fg_info"];
    ASSERT_EQ(list.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list[i]["no"], great + i);
}

TEST_F(FishingRules, ARodInHandGoesOutOfTheBagAndTheOneBeforeComesBackToItsPlace) {
    // Has to come before equip, while the hand is still empty.
    EXPECT_EQ(resultOf(Command::TakeFishingSeat, at(1, freeSeat(1))), RetCode::E_NO_FISHING_POLE);
    equip(m_me, 3);
    EXPECT_EQ(world().find(m_me)->bag.count(rod), 0);
    EXPECT_EQ(ask(Command::FishingRod)["consume_item"]["overlap_count"], 3);

    // One rod in the bag against three in hand, so the counts tell which stack ended up where
    // after the swap.
    arrange([&](Player& player) { player.give(Goods::item(rod, 1)); });
    const auto& bag = me().bag;
    const int place = std::ranges::find_if(bag.items, [&](const auto& entry) { return entry.second.id == rod; })->first;
    const auto swap =
        ask(Command::UseFishingRod, json::object({{"consume_item", json::object({{"id", rod}, {"pos", place}})}}));
    // The stack from the hand takes the very cell that the new rod left.
    EXPECT_EQ(swap["replaced_item"]["pos"], place);
    EXPECT_EQ(swap["replaced_item"]["overlap_count"], 3);
    EXPECT_EQ(me().bag.find(place)->count, 3);

    // An item that is really in the bag, so that its kind is the only reason to refuse it.
    const int notARod = itemWith(AbilityType::Stamina);
    arrange([&](Player& player) { player.give(Goods::item(notARod, 1)); });
    const int other =
        std::ranges::find_if(bag.items, [&](const auto& entry) { return entry.second.id == notARod; })->first;
    EXPECT_EQ(resultOf(Command::UseFishingRod,
                       json::object({{"consume_item", json::object({{"id", notARod}, {"pos", other}})}})),
              RetCode::E_INVALID_ITEM);
}

TEST_F(FishingRules, RodsBurnWhileTheirHolderFishesAndTheBillBringsTheCatchToTheBag) {
    equip(m_me, 3);
    const int seat = freeSeat(1);
    EXPECT_EQ(ask(Command::TakeFishingSeat, at(1, seat))["fishing_seat"]["user_id"], json::decimal(m_me));
    EXPECT_EQ(ask(Command::UserInfo)["fg_idx"], 1);
    // The player already sits at fishery 1, and a second seat elsewhere is refused.
    EXPECT_EQ(answerOf(m_me, Command::TakeFishingSeat, at(2, 0))["ret"], static_cast<int>(RetCode::E_VIP_LIMIT));

    // Shorter than the life of one rod, so the count stays at 3 and only the duration goes down: a
    // rod of 60 minutes would show 20.
    advance(40 * minute);
    const auto inHand = ask(Command::FishingRod)["consume_item"];
    EXPECT_EQ(inHand["overlap_count"], 3);
    EXPECT_EQ(inHand["duration"].asInt(), rodMinutes() - 40);
    EXPECT_FALSE(ask(Command::FishingAward).isMember("award")) << "no bill while fishing";

    // Stopping makes the bill, and the next request for the award collects it.
    ask(Command::StopFishing);
    const auto bill = ask(Command::FishingAward);
    EXPECT_EQ(bill["consume_time"], 40);
    EXPECT_EQ(bill["bill_fg_idx"], 1);
    EXPECT_FALSE(bill["grabed"].asBool());
    EXPECT_EQ(bill["fish_pole"]["id"], rod);
    ASSERT_GT(bill["award"]["item"].size(), 0u);
    // The answer gives the count of the stack after the catch was added, not the number caught, so
    // it must match the bag.
    for (const auto& caught : bill["award"]["item"]) {
        EXPECT_EQ(me().bag.find(caught["pos"].asInt())->count, caught["overlap_count"].asInt()) << "the whole stack";
    }
    EXPECT_FALSE(ask(Command::FishingAward).isMember("award")) << "a bill comes once";
}

TEST_F(FishingRules, ARodThatRunsOutEndsTheFishing) {
    equip(m_me, 1);
    ask(Command::TakeFishingSeat, at(1, freeSeat(1)));
    // One minute more than the only rod lasts. The bill must still show the life of the rod and
    // not the extra minute.
    advance(rodMinutes() * minute + minute);
    // Fishery 0 means that the player fishes nowhere.
    EXPECT_EQ(ask(Command::UserInfo)["fg_idx"], 0);
    const auto bill = ask(Command::FishingAward);
    EXPECT_EQ(bill["consume_time"], rodMinutes());
    EXPECT_EQ(bill["fish_pole"]["id"], 0);
}

TEST_F(FishingRules, AGreatSeatIsWonByBattleFromWhoeverHoldsIt) {
    const PlayerId rival = login("Rival");
    equip(rival, 5);
    const int seat = freeSeat(great);
    askAs(rival, Command::TakeFishingSeat, at(great, seat));
    equip(m_me, 5);

    // The rival has only just sat down and cannot be challenged yet. The refusal still brings the
    // seat, as does the next one.
    auto refused = answerOf(m_me, Command::FishingBattle, at(great, seat, rival));
    EXPECT_EQ(refused["ret"], static_cast<int>(RetCode::E_IMMUNE_STATE));
    EXPECT_EQ(refused["fishing_seat"]["user_id"], json::decimal(rival));
    // Ends the protection, so that the next refusal can only come from the wrong holder.
    advance(10 * minute);
    // Names a player who does not hold the seat, as a client with an old view of the fishery
    // would.
    refused = answerOf(m_me, Command::FishingBattle, at(great, seat, rival + 1));
    EXPECT_EQ(refused["ret"], static_cast<int>(RetCode::E_GRABED_SEAT));
    EXPECT_EQ(refused["fishing_seat"]["user_id"], json::decimal(rival));

    const auto battle = ask(Command::FishingBattle, at(great, seat, rival));
    // The result has to repeat the seat and the holder of the battle along with its factor.
    auto result = at(great, seat, rival);
    result["random_factor"] = battle["random_factor"];
    result["win"] = true;
    const auto won = ask(Command::FishingBattleResult, result);
    EXPECT_TRUE(won["kick"].asBool());
    EXPECT_EQ(won["fishing_seat"]["user_id"], json::decimal(m_me));
    EXPECT_EQ(resultOf(Command::FishingBattleResult, result), RetCode::E_BATTLE_REJECTED) << "once";

    const auto bill = askAs(rival, Command::FishingAward);
    EXPECT_TRUE(bill["grabed"].asBool());
    EXPECT_EQ(bill["kick_nick_name"], "Tester");
    // The rival pays for the ten minutes between sitting down and losing the seat.
    EXPECT_EQ(bill["consume_time"], 10);
}

TEST_F(FishingRules, ALostBattleLeavesTheSeatWithItsHolder) {
    const PlayerId rival = login("Rival");
    equip(rival, 2);
    const int seat = freeSeat(great);
    askAs(rival, Command::TakeFishingSeat, at(great, seat));
    equip(m_me, 2);
    // Waits out the protection of a new holder, or the battle would be refused.
    advance(10 * minute);

    auto result = at(great, seat, rival);
    result["random_factor"] = ask(Command::FishingBattle, at(great, seat, rival))["random_factor"];
    result["win"] = false;
    const auto lost = ask(Command::FishingBattleResult, result);
    // The result is accepted although the battle was lost; only the seat does not change hands.
    EXPECT_FALSE(lost["kick"].asBool());
    EXPECT_EQ(lost["fishing_seat"]["user_id"], json::decimal(rival));
}

TEST_F(FishingRules, ACatchForAFullBagComesByMail) {
    equip(m_me, 2);
    ask(Command::TakeFishingSeat, at(1, freeSeat(1)));
    advance(30 * minute);
    ask(Command::StopFishing);
    // Filled after the fishing but before the bill is asked for, because that request is what puts
    // the catch away.
    arrange([&](Player& player) {
        while (player.bag.freeCells() > 0) player.bag.addToFreeCell({.id = rod, .count = 1});
    });
    const auto bill = ask(Command::FishingAward);
    ASSERT_EQ(bill["mail_id"].size(), 1u);
    // A place of -1 tells the client that the item is not in the bag; one mail carries the catch
    // instead.
    for (const auto& caught : bill["award"]["item"]) EXPECT_EQ(caught["pos"], -1);
}

}  // namespace
}  // namespace sandbox
