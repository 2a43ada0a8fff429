#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "tools/drive/Monkey.h"
#include "tools/drive/Session.h"

namespace drive {
namespace {

constexpr float kForEver = std::numeric_limits<float>::infinity();

// A stretch of game time in which the game either works at the barrage's requests or stands still with them queued.
struct Stretch {
    bool still;
    float seconds;
};

// A game that goes through its stretches a frame at a time, and has sent and been answered everything once they are
// over; or never, when the last lasts for ever.
struct Game {
    std::vector<Stretch> stretches;
    int frames = 0;

    const Stretch* now() const {
        float start = 0;
        for (const Stretch& stretch : stretches) {
            if (static_cast<float>(frames) * Session::kFrame < start + stretch.seconds) return &stretch;
            start += stretch.seconds;
        }
        return nullptr;
    }
};

// Far past any bound of the wait: a wait that would go on for ever stops here, and fails the test.
struct NeverEnded {};
constexpr int kLastFrame = 30 * 600;

struct Case {
    const char* name;
    std::vector<Stretch> stretches;
    std::string failure;
    BarrageTime time;  // counted, when the wait ends on its own
};

TEST(BarrageWaitTest, TheGameMayStandStillBetweenItsTriesButNotHoldItsRequestsForEver) {
    const BarrageBounds bounds{.working = 20, .longestStillness = 40};
    const Case cases[] = {
        {"answers in its time", {{false, 10}}, "", {.working = 10}},
        {"holds its queue and never sends",
         {{false, 1}, {true, kForEver}},
         "The game held 5 of the barrage's requests for 40 s without sending",
         {}},
        // Between the tries of a key exchange: longer in all than the time for working, each pause shorter than the
        // bound.
        {"stands still between its tries",
         {{false, 5}, {true, 30}, {false, 5}, {true, 39}, {false, 5}},
         "",
         {.working = 15, .stillInAll = 69, .longestStill = 39}},
        {"works without end",
         {{true, 30}, {false, kForEver}},
         "Waited 20 s for the barrage's requests to be answered, and 30 s more while the game stood still between its "
         "tries",
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Game game{test.stretches};
        BarrageTime time;
        std::string failure;
        try {
            awaitRequests([&] { return game.now() == nullptr; }, [&] { return game.now()->still; },
                          [] { return std::size_t{5}; },
                          [&] {
                              if (++game.frames == kLastFrame) throw NeverEnded();
                          },
                          bounds, time);
        } catch (const Failure& error) {
            failure = error.what();
        } catch (const NeverEnded&) {
            failure = "the wait was still going on after 600 s";
        }
        EXPECT_EQ(failure, test.failure);
        if (!test.failure.empty()) continue;
        constexpr float kAFrame = Session::kFrame * 1.5f;
        EXPECT_NEAR(time.working, test.time.working, kAFrame);
        EXPECT_NEAR(time.stillInAll, test.time.stillInAll, kAFrame);
        EXPECT_NEAR(time.longestStill, test.time.longestStill, kAFrame);
    }
}

}  // namespace
}  // namespace drive
