#include "tools/drive/Session.h"

#include <gtest/gtest.h>

#include <chrono>

#include "base/TarvelTime.h"
#include "engine/core/Clock.h"

namespace drive {
namespace {

// A session stands the clock at its start time; what comes after it, a game against a server on the real clock among
// them, finds the real clock running again.
TEST(SessionTest, LeavesTheClockRunningOnRealTime) {
    {
        Session game;
        game.advance(1);
    }
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    EXPECT_NEAR(static_cast<double>(engine::clock::seconds()), static_cast<double>(now.count()), 5);
}

// A session is a new world: the game reads its server's clock, not the clock of a world before it that skipped days.
TEST(SessionTest, EachSessionReadsItsOwnServersClock) {
    {
        Session first;
        first.login();
        ASSERT_TRUE(first.skipTime(2 * 86'400));
        EXPECT_EQ(serverTime(), first.serverClock());
    }
    Session second;
    second.login();
    EXPECT_EQ(serverTime(), second.serverClock());
}

}  // namespace
}  // namespace drive
