#include "base/TarvelTime.h"
#include "data/player/UserInfo.h"
#include "data/tables/PlayerTables.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// The game's copy of the player, fed with this server's answers, on a clock that reads as the server's.
class MetersTest : public SandboxTest {
protected:
    MetersTest() {
        arrange([](Player& player) {
            player.spend(Balance::Stamina, player.balance(Balance::Stamina) - 10);
            player.spend(Balance::Energy, player.balance(Balance::Energy) - 1);
        });
        logIn();
    }
    ~MetersTest() override { engine::clock::useSystemTime(); }

    static UserInfo& game() { return *UserInfo::getInstance(); }

    // As after a login into a new world: the game's clock takes the server's time, and its copy the user info.
    void logIn() {
        engine::clock::freeze(world().now() * 1000);
        TarvelTime::getInstance()->forget();
        TarvelTime::getInstance()->updateTime(world().now());
        game().initUserInfo(ask(Command::UserInfo));
    }

    // Both clocks move on, and the game's meters tick.
    void jump(Seconds seconds) {
        if (seconds > 0) advance(seconds);
        engine::clock::advance(static_cast<double>(seconds));
        engine::Scheduler::instance().update(1);
    }

    // What the server holds now, and what the game shows.
    void expectTheSame(const std::string& what) {
        arrange([](Player&) {});  // brings the meters up to now
        EXPECT_EQ(game().getCurStamina(), me().balance(Balance::Stamina)) << what;
        EXPECT_EQ(game().getCurEnergy(), me().balance(Balance::Energy)) << what;
        if (game().getCurStamina() < me().limit(Balance::Stamina)) {
            EXPECT_EQ(game().getLastCalcStaminaTime(), me().lastCredited(Balance::Stamina)) << what;
        }
    }
};

// Between answers the game counts stamina and energy as the server does, so that its header shows what the server
// holds, however the clock jumps.
TEST_F(MetersTest, TheGameCountsTheMetersAsTheServerDoes) {
    const std::pair<const char*, Seconds> jumps[] = {
        {"a second", 1}, {"an interval", STAMINA_RECOVER},        {"less than an interval", STAMINA_RECOVER - 7},
        {"a day", day},  {"three days, past the limit", 3 * day},
    };
    expectTheSame("at the login");
    for (const auto& [what, seconds] : jumps) {
        jump(seconds);
        expectTheSame(what);
    }

    // Spent from full, as a battle takes it; the award tells the game the new total.
    arrange([](Player& player) { player.spend(Balance::Stamina, 10); });
    game().setCurStamina(static_cast<int>(me().balance(Balance::Stamina)));
    for (const Seconds seconds : {Seconds{1}, Seconds{STAMINA_RECOVER} - 1, Seconds{1}}) {
        jump(seconds);
        expectTheSame("after a battle from full");
    }

    // A phone's clock set back an hour, and then right again: the server's never goes back.
    arrange([](Player& player) { player.spend(Balance::Stamina, 10); });
    game().setCurStamina(static_cast<int>(me().balance(Balance::Stamina)));
    jump(STAMINA_RECOVER / 2);
    engine::clock::setTimeOfDayBy(-hour);
    for (int tick = 0; tick < 3; ++tick) engine::Scheduler::instance().update(1);
    expectTheSame("the game's clock an hour behind");
    engine::clock::setTimeOfDayBy(hour);
    engine::Scheduler::instance().update(1);
    expectTheSame("the game's clock right again");
    jump(STAMINA_RECOVER);
    expectTheSame("an interval later");

    // Set forward an hour alone, and then right again: the server's does not follow.
    engine::clock::setTimeOfDayBy(hour);
    for (int tick = 0; tick < 3; ++tick) engine::Scheduler::instance().update(1);
    expectTheSame("the game's clock an hour ahead");
    engine::clock::setTimeOfDayBy(-hour);
    jump(STAMINA_RECOVER);
    expectTheSame("the game's clock right again, an interval later");
}

// Times pass 2^31 in 2038, and the server's must all reach the game whole.
TEST_F(MetersTest, AfterTwentyThirtyEightTheGameShowsWhatTheServerHolds) {
    // Unless an earlier test has already taken the clocks past it.
    if (const Seconds pastThe32BitEnd = (Seconds{1} << 31) + 1000 - world().now(); pastThe32BitEnd > 0) {
        advance(pastThe32BitEnd);
    }
    arrange([](Player& player) {
        player.spend(Balance::Stamina, player.balance(Balance::Stamina) - 10);
        player.spend(Balance::Energy, player.balance(Balance::Energy) - 1);
    });
    logIn();
    jump(1);
    expectTheSame("right after a login");
    EXPECT_GT(game().getLastCalcStaminaTime(), Seconds{1} << 31);
    jump(STAMINA_RECOVER);
    expectTheSame("an interval later");
}

}  // namespace
}  // namespace sandbox
