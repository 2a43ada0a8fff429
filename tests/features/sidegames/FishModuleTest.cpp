/*
 * Gives FishModule the answers of the fishing commands and checks the seats, the onlookers, the
 * rod in hand and the events that follow. The module's m_fgIdx says which fishery is shown, while
 * the player's own fgIdx is that number when seated and 0 when not. Answers about a seat do not
 * say which seat it is, so grabFishingSeat has to name it first. Several tests list the posted
 * events exactly, which works because each answer starts that list anew.
 */
#include <gmock/gmock.h>

#include "data/player/UserInfo.h"
#include "engine/core/Values.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/sidegames/model/FishModule.h"
#include "tests/support/PlayerTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class FishModuleTest : public PlayerTest {
protected:
    // Every test starts at fishery 3 with the player not fishing there.
    FishModuleTest() {
        fishing().m_fgIdx = 3;
        user().setFgIdx(0);
        lake({});  // and not the one of a test before this one
    }

    static FishModule& fishing() { return *FishModule::getInstance(); }
    static std::string me() { return std::to_string(user().getUserId()); }

    // A taken seat. The id stands both on the seat and in the figure of the one who sits there.
    static json::Value holder(const std::string& id, int immune = 0) {
        return json::object({{"empty", false},
                             {"user_id", id},
                             {"immune_time", immune},
                             {"avatar", json::object({{"user_id", id}, {"sex", 1}})}});
    }
    static json::Value free() { return json::object({{"empty", true}}); }
    static json::Value figure(const std::string& id) { return json::object({{"user_id", id}, {"sex", 0}}); }

    void lake(std::initializer_list<json::Value> seats, std::initializer_list<json::Value> onlookers = {}) {
        answer(Command::FisheryState, {{"fishing_seat", list(seats)}, {"onlooker", list(onlookers)}});
    }

    // The seat of the event's dictionary.
    int changedSeat() {
        const auto* change = payloadAs<engine::Dictionary>(payloadOf(Event::FishingSeatChanged));
        return change ? payloadInt(change->get("pos"), -1) : -2;
    }
};

TEST_F(FishModuleTest, TheFisheryStateRebuildsSeatsAndOnlookersFromWhatItHas) {
    lake({free(), holder("7"), json::object({{"user_id", "9"}})}, {figure("11")});
    ASSERT_EQ(fishing().seats().size(), 3u);
    EXPECT_TRUE(fishing().seatAt(0)->m_isEmpty);
    EXPECT_EQ(fishing().seatAt(1)->m_userId, 7u);
    EXPECT_FALSE(fishing().seatAt(2)->m_isEmpty) << "a seat that does not say it is free is taken";
    EXPECT_EQ(fishing().onlookers().size(), 1u);

    // An answer without either list empties both and does not keep the old ones. A seat past the
    // end is then null.
    answer(Command::FisheryState, {});
    EXPECT_THAT(fishing().seats(), IsEmpty());
    EXPECT_THAT(fishing().onlookers(), IsEmpty());
    EXPECT_THAT(posted(), ElementsAre(Event::FisheryLoaded));
    EXPECT_EQ(fishing().seatAt(0), nullptr);
}

TEST_F(FishModuleTest, ASeatLostWhileAwayEndsTheFishing) {
    // The player is marked as fishing. The first state still shows the player on a seat and
    // changes nothing; the second gives that seat to somebody else, which sets the mark back to 0.
    user().setFgIdx(3);
    lake({holder(me())});
    EXPECT_EQ(user().getFgIdx(), 3);
    lake({holder("7")});
    EXPECT_EQ(user().getFgIdx(), 0);
}

TEST_F(FishModuleTest, ANewSeatLeavesTheHolderNoOtherPlace) {
    // The player starts out both on seat 0 and among the onlookers. Taking seat 2 must clear both,
    // so that only 11 is left looking on.
    lake({holder(me()), free(), free()}, {figure(me()), figure("11")});
    fishing().grabFishingSeat(2);
    answer(Command::TakeFishingSeat, {{"fishing_seat", holder(me())}});
    EXPECT_EQ(changedSeat(), 2);
    EXPECT_EQ(fishing().seatOf(std::stoull(me())), 2);
    EXPECT_TRUE(fishing().seatAt(0)->m_isEmpty);
    EXPECT_EQ(fishing().onlookers().size(), 1u);
    EXPECT_EQ(user().getFgIdx(), 3);
}

TEST_F(FishModuleTest, OnlyATakenOrShieldedSeatBringsItsStateWithARefusal) {
    lake({free(), holder("7")});
    const std::pair<Command, RetCode> cases[] = {{Command::TakeFishingSeat, RetCode::E_GRABED_SEAT},
                                                 {Command::FishingBattle, RetCode::E_GRABED_SEAT},
                                                 {Command::FishingBattle, RetCode::E_IMMUNE_STATE}};
    for (const auto& [command, code] : cases) {
        // Names the seat that the answer will be written to: 0 when taking a free one, 1 when
        // fighting for a taken one. Player 8 first gets seat 0 and then seat 1, which frees seat 0
        // again.
        fishing().grabFishingSeat(command == Command::TakeFishingSeat ? 0 : 1);
        answer(command, {{"ret", static_cast<int>(code)}, {"fishing_seat", holder("8", 30)}});
        EXPECT_THAT(posted(), ElementsAre(Event::ErrorTip, Event::FishingSeatChanged)) << static_cast<int>(code);
    }
    EXPECT_EQ(fishing().seatAt(1)->m_immuneTime, 30);

    // These refusals also carry a seat, but it must be ignored: seat 1 would otherwise turn free,
    // and here it still belongs to 8.
    answer(Command::TakeFishingSeat, {{"ret", static_cast<int>(RetCode::E_NO_FISHING_POLE)}, {"fishing_seat", free()}});
    answer(Command::FishingBattle, {{"ret", static_cast<int>(RetCode::E_VIP_LIMIT)}, {"fishing_seat", free()}});
    EXPECT_THAT(posted(), ElementsAre(Event::ErrorTip));
    EXPECT_EQ(fishing().seatAt(1)->m_userId, 8u);
    EXPECT_TRUE(fishing().seatAt(0)->m_isEmpty) << "the holder of the last answer's seat keeps no other";
}

TEST_F(FishModuleTest, GettingUpLeavesTheFigureOnTheFloor) {
    answer(Command::StopFishing, {});
    // The event carries the seat that was left, or -1 when the player had none.
    EXPECT_EQ(payloadInt(payloadOf(Event::FishingStopped)), -1);

    user().setFgIdx(3);
    lake({holder("7"), holder(me())});
    answer(Command::StopFishing, {});
    EXPECT_EQ(payloadInt(payloadOf(Event::FishingStopped)), 1);
    EXPECT_EQ(user().getFgIdx(), 0);
    EXPECT_TRUE(fishing().seatAt(1)->m_isEmpty);
    // The player moves from the seat to the onlookers, so the figure does not vanish from the
    // shore.
    ASSERT_EQ(fishing().onlookers().size(), 1u);
    EXPECT_EQ(json::getString(fishing().onlookers()[0], "user_id"), me());
}

TEST_F(FishModuleTest, ABillIsShownOnlyWithACatchOrAMail) {
    answer(Command::FishingAward, {});
    EXPECT_THAT(posted(), IsEmpty());
    // An empty award and an empty list of mails count as nothing, just as when both are absent.
    answer(Command::FishingAward, {{"award", json::object()}, {"mail_id", list({})}});
    EXPECT_THAT(posted(), IsEmpty());
    answer(Command::FishingAward, {{"mail_id", list({5})}});
    EXPECT_THAT(posted(), ElementsAre(Event::FishingAwardArrived));
    answer(Command::FishingAward, {{"award", json::object({{"item", list({item(Potion, 1000, 2)})}})}});
    EXPECT_THAT(posted(), ElementsAre(Event::FishingAwardArrived));
}

TEST_F(FishModuleTest, TheRodInHandGoesAndTheOneReplacedComesBack) {
    // An id of 0 stands for no rod, and the load is still reported.
    answer(Command::FishingRod, {{"consume_item", json::object({{"id", 0}})}});
    EXPECT_EQ(fishing().fishingItem(), nullptr);
    EXPECT_THAT(posted(), ElementsAre(Event::FishingRodLoaded));

    auto* bag = EquipmentsBagModule::getInstance();
    bag->addNewEquip(item(Potion, 1001, 3));
    // The answer names only the item that was replaced, so the new rod and its count of 3 come
    // from what was passed here.
    fishing().useFishingItem(PropMes::create(item(Potion, 1001, 3)));
    answer(Command::UseFishingRod, {{"replaced_item", item(0, 1001)}});
    // The bag may either drop entry 1001 or keep it with id 0; the check accepts both.
    EXPECT_EQ(bag->getAllProps().count(1001) && bag->getAllProps().at(1001)->getId() != 0, false) << "id 0 empties";
    ASSERT_NE(fishing().fishingItem(), nullptr);
    EXPECT_EQ(fishing().fishingItem()->getNum(), 3);
}

TEST_F(FishModuleTest, ABattleResultTakesTheSeatOnlyWhenItWasAccepted) {
    answer(Command::FishingBattleResult, {{"ret", static_cast<int>(RetCode::E_BATTLE_REJECTED)}});
    EXPECT_THAT(posted(), ElementsAre(Event::BattleAborted));

    // An accepted result brings the new seat as well, but only the rewards are announced at this
    // point.
    answer(Command::FishingBattleResult, {{"fishing_seat", holder(me())}, {"kick", true}});
    EXPECT_THAT(posted(), ElementsAre(Event::BattleRewardsReady));
    EXPECT_THAT(posted(), Not(Contains(Event::FishingSeatChanged))) << "not before the battle is left";
}

// Needs no player, as the names come from a static function. 0 and 6 lie just outside the numbers
// 1 to 5 on either side.
TEST(FisheryNames, AreThoseOfTheFiveFisheriesAndNoOther) {
    EXPECT_EQ(FishModule::getFisheryName(0), "");
    EXPECT_EQ(FishModule::getFisheryName(6), "");
    EXPECT_NE(FishModule::getFisheryName(FisheryType::Super3), "");
}

}  // namespace
