#include <gmock/gmock.h>

#include "data/player/UserInfo.h"
#include "tools/drive/Session.h"

namespace {

// In the background nothing ticks while the clock runs on, as for a phone that slept. Back in the foreground, the
// first frame already shows the stamina and energy that the server holds, with the same last credits, before the
// game's own tick has come round; the phone's clock set forward or back by hand meanwhile changes none of it.
TEST(Foreground, TheFirstFrameBackShowsTheMetersThatTheServerHolds) {
    drive::Session game;
    game.login();
    game.control("player", json::object({{"stamina", 10}, {"energy", 1}}));
    UserInfo* user = UserInfo::getInstance();
    user->getUserInfo();
    game.settle();
    ASSERT_EQ(user->getCurStamina(), 10);

    constexpr std::int64_t kHour = 3'600, kDay = 86'400;
    const struct {
        const char* what;
        std::int64_t away, set;  // the time passed, and the phone's clock set by hand meanwhile
    } cases[] = {
        {"a second", 1, 0},
        {"a stamina point's period", 300, 0},
        {"a period and a half", 450, 0},
        {"an hour", kHour, 0},
        {"an hour, the phone's clock set back an hour meanwhile", kHour, -kHour},
        {"a period, the phone's clock set forward a day alone meanwhile", 300, kDay},
        {"a second, the phone's clock set right meanwhile", 1, kHour - kDay},
        {"a day", kDay, 0},
        {"three days, past both limits", 3 * kDay, 0},
    };
    for (const auto& [what, away, set] : cases) {
        game.pause();
        game.skipTime(away);
        if (set != 0) game.moveGameClock(set);
        game.resume();
        const json::Value held = game.control("player");
        const json::Value& credited = json::member(held, "lastCredited");
        EXPECT_EQ(user->getCurStamina(), json::getInt(held, "stamina")) << what;
        EXPECT_EQ(user->getLastCalcStaminaTime(), json::getInt64(credited, "9")) << what;
        EXPECT_EQ(user->getCurEnergy(), json::getInt(held, "energy")) << what;
        EXPECT_EQ(user->getLastCalcEnergyTime(), json::getInt64(credited, "10")) << what;
        game.settle();
    }
    EXPECT_EQ(user->getCurStamina(), user->getTotalStamina()) << "the limit stops the last case";
}

}  // namespace
