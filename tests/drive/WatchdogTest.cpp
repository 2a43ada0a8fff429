#include "tools/drive/Watchdog.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <csignal>

namespace drive {
namespace {

// A main thread that never answers the watchdog, as when it stopped holding the allocator's lock: the line that
// repeats the run still comes out, first, and the process still ends.
TEST(WatchdogTest, EndsTheProcessWhenTheStuckThreadCannotReport) {
    EXPECT_EXIT(
        {
            sigset_t deaf;
            sigemptyset(&deaf);
            sigaddset(&deaf, SIGUSR2);
            pthread_sigmask(SIG_BLOCK, &deaf, nullptr);
            const Watchdog watchdog(std::chrono::seconds(1), "To repeat: again");
            for (;;) pause();
        },
        testing::ExitedWithCode(1),
        "^A frame has taken more than 1 s of real time.\nTo repeat: again\n\\(the main thread did not answer");
}

TEST(WatchdogTest, LeavesAThreadThatComesBackAlone) {
    {
        Watchdog watchdog(std::chrono::seconds(1), "To repeat: again");
        for (int step = 0; step < 30; ++step) {
            usleep(100'000);
            watchdog.pet();
        }
    }
}

}  // namespace
}  // namespace drive
