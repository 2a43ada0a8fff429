#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "tools/drive/Session.h"

namespace drive {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A server that pushes for a while and answers at some time, or never; what the wait then says, or nothing when it
// returns.
struct Server {
    const char* name;
    std::chrono::milliseconds pushesFor;
    std::optional<std::chrono::milliseconds> answersAfter;
    std::string failure;
};

TEST(AwaitAnswerTest, WaitsThroughPushesButNotForEver) {
    const AnswerBounds bounds{.silence = 300ms, .whole = 2s};
    const Server servers[] = {
        {"answers behind pushes that last longer than a silence", 1s, 1s, ""},
        {"says nothing", 0ms, std::nullopt, "The server does not answer 7"},
        {"falls silent after its pushes", 500ms, std::nullopt, "The server does not answer 7"},
        // Until long after the whole bound, then silent: a wait that only silence ends would say so only then.
        {"pushes without end", 30s, std::nullopt,
         "The server does not answer 7: it has kept pushing for 2 s without answering"},
    };
    for (const Server& server : servers) {
        SCOPED_TRACE(server.name);
        const auto start = Clock::now();
        const auto since = [&] { return Clock::now() - start; };
        int turns = 0;
        std::string failure;
        try {
            awaitAnswer([&] { return !server.answersAfter || since() < *server.answersAfter; },
                        [&] { return since() < server.pushesFor; }, [&] { ++turns; }, [] { return 7; }, bounds);
        } catch (const Failure& error) {
            failure = error.what();
        }
        EXPECT_EQ(failure, server.failure);
        EXPECT_GT(turns, 0);
    }
}

}  // namespace
}  // namespace drive
