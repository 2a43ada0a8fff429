/*
 * Drives the fishing screens through a simulated session: the tests post server answers as JSON,
 * tap the scene, and then read back the requests that went out or what is on show. Most shore
 * tests log in, set m_fgIdx and only then open the fishing module, since the scene is built for
 * the fishery chosen beforehand. Seats and onlookers arrive in FisheryState answers, while the
 * award popup is fed its bill directly. FishModule, UserInfo and the bag are singletons, so the
 * tests reach into the same objects that the screens use.
 */
#include <gtest/gtest.h>

#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/sidegames/model/FishModule.h"
#include "features/sidegames/ui/FishAwardUI.h"
#include "toolkit/Ui.h"
#include "tools/drive/Session.h"

namespace {

// A real server's ids may need all 64 bits; the seat's holder must come back as it went out.
TEST(FishingContest, NamesTheHolderByAll64BitsInBothRequests) {
    drive::Session game({.veteran = true});
    game.login();
    auto& fishing = *FishModule::getInstance();
    fishing.m_fgIdx = 3;
    game.open(ModuleName::MODULE_FISH);

    // 4294967301, whose low 32 bits are just 5, so an id cut to 32 bits anywhere on the way would
    // come back as a different number.
    const std::uint64_t holder = (std::uint64_t{1} << 32) + 5;
    // The id comes in as a decimal string, while the battle request has to carry it as an unsigned
    // 64-bit number.
    const auto seat = json::object({{"empty", false}, {"user_id", std::to_string(holder)}});
    post(Command::FisheryState,
         json::write(json::object({{"ret", 0}, {"fishing_seat", json::array(std::vector<json::Value>{seat})}})));
    fishing.grabFishingSeat(0);
    game.settle();
    const auto contest = game.request(Command::FishingBattle);
    EXPECT_TRUE(json::member(contest, "dest_user_id").isUInt64());
    EXPECT_EQ(json::getUInt64(contest, "dest_user_id"), holder);

    // No holder is passed here, so the module has to remember the one from the grab. The members
    // are compared as JSON values, so the same digits sent as a string would not match.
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
    // Ids 900 to 916 for seats 0 to 16. Seat 14 is the fifteenth and last one drawn, so 914 is the
    // edge that must show, and 915 and 916 must not.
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

namespace {

// Shows award bills to a logged-in veteran. The session is a member, so it is already built when
// the constructor body logs in, and each test gets a new one.
class FishingBill : public ::testing::Test {
protected:
    FishingBill() { game.login(); }

    // Leaves the popup open, so a test that shows several bills taps okButton before the next one.
    void show(const json::Value& bill) {
        auto* popup = FishAwardUI::create();
        popup->showWithJson(json::write(bill));
        game.settle();
    }
    // The rod as the bill reports it, where a duration of 0 means the one in use is spent.
    static json::Value rod(int count, int minutes) {
        return json::object({{"id", 400020}, {"pos", 1000}, {"overlap_count", count}, {"duration", minutes}});
    }

    drive::Session game{{.veteran = true}};
};

TEST_F(FishingBill, ASpentRodOrALostSeatEndsTheFishing) {
    auto* user = UserInfo::getInstance();
    // Rod, seat lost, and the fishery index left afterwards. A spent rod or a grabbed seat alone
    // is enough to reset the index to 0; with 30 minutes left and the seat kept, it stays 3.
    const std::tuple<json::Value, bool, int> cases[] = {
        {rod(1, 0), false, 0}, {rod(2, 30), true, 0}, {rod(2, 30), false, 3}};
    for (const auto& [pole, grabbed, fishing] : cases) {
        // Set anew on each pass, because the cases before may have reset it to 0 and the last one
        // must start from 3.
        user->setFgIdx(3);
        show(json::object({{"grabed", grabbed}, {"consume_time", 30}, {"bill_fg_idx", 3}, {"fish_pole", pole}}));
        EXPECT_EQ(user->getFgIdx(), fishing);
        game.tap("okButton");
    }
}

TEST_F(FishingBill, AMailedCatchStaysOutOfTheBagAndAKeptOneCountsWhatIsNew) {
    auto* bag = EquipmentsBagModule::getInstance();
    const int place = 1170;  // beyond the veteran's things
    const auto perch = [&](int count) {
        return json::object({{"id", 400110}, {"pos", place}, {"overlap_count", count}});
    };
    // The bag starts with two perch, the figure that both bills below are measured against.
    bag->addNewEquip(perch(2));

    // A bill counts as mailed when its mail_id list has an entry; the empty list stands for a
    // catch that goes into the bag.
    const auto catchOf = [&](int count, bool mailed) {
        return json::object({{"consume_time", 30},
                             {"bill_fg_idx", 1},
                             {"fish_pole", rod(1, 20)},
                             {"mail_id", mailed ? json::array(std::vector<json::Value>{json::Value(7)})
                                                : json::Value(Json::arrayValue)},
                             {"award", json::object({{"item", json::array(std::vector<json::Value>{perch(count)})}})}});
    };
    // The mailed bill goes first: had it touched the bag, the count would no longer be 2 and the
    // kept bill below would show a wrong gain.
    show(catchOf(5, true));
    EXPECT_TRUE(game.visible("mailLabel"));
    EXPECT_EQ(bag->getAllProps().at(place)->getNum(), 2);
    game.tap("okButton");

    // The count in an award is the new total of the stack, not an increase. With 2 in the bag and
    // 5 in the bill, the panel shows *3 and the bag ends at 5, not 7.
    show(catchOf(5, false));
    EXPECT_FALSE(game.visible("mailLabel"));
    EXPECT_NE(game.text("awardPanel").find("*3"), std::string::npos) << game.text("awardPanel");
    EXPECT_EQ(bag->getAllProps().at(place)->getNum(), 5);
}

}  // namespace

namespace {

TEST(FishingShore, NineteenRodsFillTwoPagesOfTheBag) {
    drive::Session game({.veteran = true});
    game.login();
    auto* bag = EquipmentsBagModule::getInstance();
    // An entry with id 0 empties its place. The veteran's own rods have to go first, or the pages
    // would hold more than the nineteen added below.
    for (const auto& rod : bag->getFishingRod()) bag->addNewEquip(json::object({{"id", 0}, {"pos", rod->place}}));
    for (int i = 0; i < 19; ++i) {
        bag->addNewEquip(json::object({{"id", 400020}, {"pos", 1100 + i}, {"overlap_count", 1}, {"duration", 60}}));
    }
    FishModule::getInstance()->m_fgIdx = 1;
    game.open(ModuleName::MODULE_FISH);
    game.tap("fishingItemButton");
    game.advance(0.3f);

    // An arrow with no page to turn to stays on screen but takes no touch, so touchability is what
    // tells the two states apart.
    const auto bright = [&](const char* button) { return dynamic_cast<Widget*>(game.get(button))->isTouchable(); };
    // Rods are numbered from 0 and a page holds eighteen: rod0 to rod17 fill the first, and rod18
    // is alone on the second.
    EXPECT_TRUE(game.canTap("rod17"));
    EXPECT_FALSE(bright("leftButton"));
    EXPECT_TRUE(bright("rightButton"));
    game.tap("rightButton");
    game.advance(1);
    EXPECT_TRUE(game.canTap("rod18"));
    EXPECT_TRUE(bright("leftButton"));
    EXPECT_FALSE(bright("rightButton"));
}

}  // namespace

namespace {

// A held seat asks before anything goes out: refused in the pond and the noble lake, a fight in the great fisheries.
// The player's own seat answers nothing at all.
TEST(FishingShore, AHeldSeatIsFoughtForOnlyInTheGreatFisheries) {
    drive::Session game({.veteran = true});
    game.login();
    const auto own = std::to_string(UserInfo::getInstance()->getUserId());
    const auto held = [](const std::string& id) { return json::object({{"empty", false}, {"user_id", id}}); };
    // Fishery index and the alert expected when seat 0, held by another player, is tapped.
    const std::pair<int, const char*> cases[] = {
        {1, "Fish_notEmptyAlert"}, {2, "Fish_notEmptyAlert"}, {4, "Fish_battleAlert"}};
    for (const auto& [fishery, alert] : cases) {
        FishModule::getInstance()->m_fgIdx = fishery;
        game.open(ModuleName::MODULE_FISH);
        game.settle();
        post(Command::FisheryState,
             json::write(json::object(
                 {{"ret", 0}, {"fishing_seat", json::array(std::vector<json::Value>{held("777"), held(own)})}})));
        game.frame();

        // Counted before the taps, so a request sent by either tap, and not only by the
        // confirmation, would show.
        const auto before = game.sent().size();
        // The end of the seat, beside the figure that sits on its middle.
        const auto tapSeat = [&](int seat) {
            game.tapAt(game.get("seat" + std::to_string(seat))->worldPosition() + engine::Vec2{80, 10});
            game.settle();
        };
        // The own seat is tapped while no alert is up. After seat 0 its alert would still be on
        // screen and the check for silence would mean nothing.
        tapSeat(1);
        EXPECT_FALSE(game.visible(":VNAlertView")) << "own seat, fishery " << fishery;
        tapSeat(0);
        EXPECT_EQ(game.text(":VNAlertView/infoTextArea"), localized(alert)) << "fishery " << fishery;
        EXPECT_EQ(game.sent().size(), before) << "fishery " << fishery;
        game.tap(":VNAlertView/okButton");
        game.settle();
        const bool fights = fishery >= 3;
        // The size check matters as much as the command: without it, a battle request sent earlier
        // could pass for a new one.
        EXPECT_EQ(game.sent().size() > before && game.sent().back() == Command::FishingBattle, fights)
            << "fishery " << fishery;
    }
}

}  // namespace

namespace {

// Onlookers come down anywhere on the shore but on the hut's block behind the seats.
TEST(FishingShore, OnlookersKeepClearOfTheHut) {
    drive::Session game({.veteran = true});
    game.login();
    FishModule::getInstance()->m_fgIdx = 4;
    game.open(ModuleName::MODULE_FISH);
    game.settle();

    std::vector<json::Value> onlookers;
    // Two hundred figures give enough landing places to test both the outer bounds and the block
    // in the middle.
    for (int i = 0; i < 200; ++i) {
        onlookers.push_back(json::object({{"user_id", std::to_string(5000 + i)}, {"sex", i % 2}}));
    }
    post(Command::FisheryState, json::write(json::object({{"ret", 0}, {"onlooker", json::array(onlookers)}})));
    const Size floor = game.get("floor")->size();
    int behind = 0;
    for (int i = 0; i < 200; ++i) {
        // The figure's button carries the name; the figure itself stands on the floor.
        const Vec2 at = game.get(std::to_string(5000 + i))->parent()->position();
        // The bounds are half open: 200 is a valid x, but floor.width - 200 is not.
        EXPECT_TRUE(at.x >= 200 && at.x < floor.width - 200 && at.y >= 70 && at.y < floor.height)
            << at.x << "," << at.y;
        // The hut only matters above y 120; in front of that line the x range from 381 to 539 is
        // allowed.
        if (at.y > 120) {
            ++behind;
            EXPECT_FALSE(at.x >= 381 && at.x <= 539) << at.x << "," << at.y;
        }
    }
    // Without a figure in the back part, the hut check above would never have run and the test
    // would pass for nothing.
    EXPECT_GT(behind, 0);
}

}  // namespace
