/*
 * Checks two daily screens, a box bought with diamonds and a timed gift, through commands given by
 * number. Both tests learn the price or the wait from the state command first, then move the
 * balance or the clock to just short of the condition and past it.
 */
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr Command soulBoxState{246};
constexpr Command openSoulBox{247};
constexpr Command starWatchState{248};
constexpr Command claimStarWatch{249};

class ScriptedScreens : public SandboxTest {
protected:
    std::int64_t diamonds() { return me().balance(Balance::Diamond); }
};

TEST_F(ScriptedScreens, TheSoulBoxOpensFromItsVipLevelForItsPrice) {
    const auto box = ask(soulBoxState);
    ASSERT_EQ(json::size(box["heroes"]), 3);
    EXPECT_EQ(box["seconds_left"].asInt64(), day / 2) << "the heroes change at midnight";
    const int price = box["price"].asInt();

    arrange([price](Player& player) {
        // The charge goes first, so the difference computed next brings the balance to exactly the
        // price whatever the charge did to it. The refusal below is then about the VIP level
        // alone.
        player.addCharge(2000);
        player.give(Balance::Diamond, price - player.balance(Balance::Diamond));
    });
    EXPECT_EQ(resultOf(openSoulBox), RetCode::E_VIP_LIMIT);

    arrange([](Player& player) { player.addCharge(3000); });
    const auto opened = ask(openSoulBox);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_FALSE(opened["award"].empty());
    EXPECT_EQ(resultOf(openSoulBox), RetCode::E_NOT_ENOUGH_DIAMOND);

    advance(day);
    EXPECT_NE(ask(soulBoxState)["heroes"], box["heroes"]);
}

TEST_F(ScriptedScreens, TheStarWatchGivesOnceADayAfterItsWait) {
    EXPECT_EQ(resultOf(claimStarWatch), RetCode::E_TIME_NOT_REACHED) << "not before the player has looked";
    const Seconds wait = ask(starWatchState)["seconds_left"].asInt64();
    ASSERT_GT(wait, 0);
    // One second short of the wait, which pins the limit exactly.
    advance(wait - 1);
    EXPECT_EQ(resultOf(claimStarWatch), RetCode::E_TIME_NOT_REACHED);

    advance(1);
    const auto before = diamonds();
    ask(claimStarWatch);
    EXPECT_EQ(diamonds(), before + 50);
    EXPECT_TRUE(ask(starWatchState)["claimed"].asBool());
    EXPECT_EQ(resultOf(claimStarWatch), RetCode::E_REDEEMED);

    advance(day);
    EXPECT_FALSE(ask(starWatchState)["claimed"].asBool());
}

}  // namespace
}  // namespace sandbox
