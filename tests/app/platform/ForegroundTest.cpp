#include <gmock/gmock.h>

#include "data/player/UserInfo.h"
#include "tools/drive/Session.h"

namespace {

// In the background nothing ticks while the clock runs on, as for a phone that slept. Back in the foreground, the
// first frame already shows the stamina and energy that the server holds, with the same last credits, before the
// game's own tick has come round.
TEST(Foreground, TheFirstFrameBackShowsTheMetersThatTheServerHolds) {
    drive::Session game;
    game.login();
    game.control("player", json::object({{"stamina", 10}, {"energy", 1}}));
    UserInfo* user = UserInfo::getInstance();
    user->getUserInfo();
    game.settle();
    ASSERT_EQ(user->getCurStamina(), 10);

    constexpr std::int64_t kDay = 86'400;
    const std::pair<const char*, std::int64_t> cases[] = {
        {"a second", 1}, {"a stamina point's period", 300},          {"a period and a half", 450}, {"an hour", 3'600},
        {"a day", kDay}, {"three days, past both limits", 3 * kDay},
    };
    for (const auto& [what, away] : cases) {
        game.pause();
        game.skipTime(away);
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
