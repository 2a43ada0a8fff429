#include <gtest/gtest.h>

#include "base/TarvelTime.h"
#include "engine/core/Clock.h"

namespace {

TEST(TarvelTime, RunsWithTheLocalClockAndNeverBackwards) {
    engine::clock::freeze(5'000'000);
    TarvelTime time;
    engine::clock::advance(10);
    EXPECT_EQ(time.getTime(), 9);

    time.updateTime(1000);
    engine::clock::advance(10);
    for (const std::uint32_t stale : {0, 900, 1005}) time.updateTime(stale);
    EXPECT_EQ(time.getTime(), 1010);
    time.updateTime(1011);
    EXPECT_EQ(time.getTime(), 1011);

    // Past 2038, on 64 bits.
    time.updateTime(5'000'000'000);
    engine::clock::advance(1);
    EXPECT_EQ(time.getTime(), 5'000'000'001);

    // After a time of 0 the clock reads as the local one, and a time behind that must not set it back.
    TarvelTime zeroed;
    zeroed.updateTime(0);
    zeroed.updateTime(getNowTime() - 10);
    EXPECT_EQ(zeroed.getTime(), getNowTime());
    engine::clock::useSystemTime();
}

// It runs with the time passed: the phone's clock set forward or back by hand, which the server's does not follow,
// moves it neither way, and the server's next time is still taken.
TEST(TarvelTime, APhonesClockSetByHandDoesNotMoveIt) {
    engine::clock::freeze(5'000'000);
    TarvelTime time;
    time.updateTime(1000);
    engine::clock::setTimeOfDayBy(3600);
    EXPECT_EQ(time.getTime(), 1000);
    engine::clock::advance(5);
    time.updateTime(1006);
    EXPECT_EQ(time.getTime(), 1006);
    engine::clock::setTimeOfDayBy(-7200);
    engine::clock::advance(1);
    EXPECT_EQ(time.getTime(), 1007);
    engine::clock::useSystemTime();
}

// On a stopped clock the time passed steps its seconds with the time of day, so that the server's clock, taken in the
// middle of a second, reads the same as the time of day on every run.
TEST(TarvelTime, OnAStoppedClockItStepsWithTheTimeOfDay) {
    for (const std::int64_t start : {5'000'000, 5'000'250, 5'000'999}) {
        engine::clock::freeze(start);
        EXPECT_EQ(engine::clock::steadyMilliseconds() % 1000, engine::clock::milliseconds() % 1000) << start;
        TarvelTime time;
        engine::clock::advance(0.5);
        time.updateTime(getNowTime());
        for (int step = 0; step < 20; ++step) {
            engine::clock::advance(0.1);
            EXPECT_EQ(time.getTime(), getNowTime()) << start << " ms, then " << step;
        }
        engine::clock::useSystemTime();
    }
}

TEST(TarvelTime, TextIsInLocalTime) {
    setenv("TZ", "UTC0", 1);
    EXPECT_EQ(getTimeString(86400), "1970/01/02 00:00");
    setenv("TZ", "EAST-8", 1);
    EXPECT_EQ(getTimeString(86400), "1970/01/02 08:00");
    unsetenv("TZ");
}

}  // namespace
