/*
 * Checks closures, the life cycle of a thread from start to join or detach, and the helpers that
 * turn pthread error codes into a result or a fatal exit. Worker provides the bodies that the
 * threads run through permanent closures. Promises and joins order the steps between the test and
 * its threads.
 */
#include "net/thread/Thread.h"

#include <gtest/gtest.h>

#include <future>

#include "net/thread/BaseThread.h"
#include "net/thread/FatalError.h"
#include "net/thread/ThisThread.h"

namespace {

struct Worker {
    std::string join(const std::string& first, int second, const char* third) {
        return first + std::to_string(second) + third;
    }
    void runUntilStopped() {
        // Written on the new thread and read by the test only after StopAndWaitForExit, so it
        // needs no lock.
        id = ThisThread::GetId();
        while (!BaseThread::GetCurrent()->IsStopRequested()) ThisThread::Yield();
    }
    // The second parameter is unused; binding it makes the closure an owner of the pointer, which
    // shows when the closure is destroyed.
    void waitFor(std::shared_future<void> signal, std::shared_ptr<int> /*held*/) { signal.wait(); }

    int id = 0;
};

TEST(Closure, PassesBoundValuesBeforeArguments) {
    Worker worker;
    const auto closure = NewPermanentClosure(&worker, &Worker::join, std::string("a"), 1);
    EXPECT_EQ(closure->Run("b"), "a1b");
    EXPECT_EQ(closure->Run("c"), "a1c");
}

TEST(Thread, RunsUntilStoppedAndCanStartAgain) {
    Worker worker;
    Thread thread(NewPermanentClosure(&worker, &Worker::runUntilStopped));
    // The second round shows that a stopped thread is back at id -1 and that its closure can run
    // again.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(thread.GetId(), -1);
        EXPECT_FALSE(thread.StopAndWaitForExit());
        ASSERT_TRUE(thread.Start());
        const int id = thread.GetId();
        EXPECT_TRUE(thread.IsAlive());
        EXPECT_TRUE(thread.StopAndWaitForExit());
        EXPECT_EQ(worker.id, id);
        EXPECT_FALSE(thread.IsAlive());
    }
    EXPECT_EQ(BaseThread::GetCurrent(), nullptr);
    EXPECT_TRUE(ThisThread::IsMain());
}

TEST(Thread, EndsCleanlyThroughExit) {
    std::uint64_t seen = 0;
    const auto body = [](void* context, std::uint64_t parameter) {
        *static_cast<std::uint64_t*>(context) = parameter;
        ThisThread::Exit();
    };
    Thread thread(body, &seen, 7);
    thread.Start();
    thread.Join();
    EXPECT_EQ(seen, 7U);
    EXPECT_FALSE(thread.IsAlive());
}

TEST(Thread, LeavesNothingBehindWhetherDetachedBeforeOrAfterItsEnd) {
    Worker worker;
    for (const bool endsFirst : {true, false}) {
        std::promise<void> end;
        std::promise<void> freed;
        // A shared_ptr calls its deleter even for a null pointer, so freed is set once the last
        // owner is gone.
        std::shared_ptr<int> token(nullptr, [&freed](int*) { freed.set_value(); });
        Thread thread(NewPermanentClosure(&worker, &Worker::waitFor, end.get_future().share(), std::move(token)));
        thread.Start();
        thread.GetId();
        if (endsFirst) {
            end.set_value();
            while (thread.IsAlive()) ThisThread::Yield();
        }
        thread.Detach();
        EXPECT_FALSE(thread.IsJoinable());
        // Here the body is still blocked when the thread is detached, so the cleanup has to happen
        // without any further call on the object.
        if (!endsFirst) end.set_value();
        EXPECT_EQ(freed.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    }
}

TEST(ThreadDeathTest, MisuseIsFatal) {
    EXPECT_DEATH(Thread().Start(), R"(bool Thread::Start\(\): Fatal error, Invalid argument)");
    EXPECT_DEATH(HandlePthreadTimedError("wait", EPERM), "wait: Fatal error, Operation not permitted");
    // A timeout and a busy lock are ordinary outcomes and come back as false, while EPERM above
    // ends the process.
    EXPECT_FALSE(HandlePthreadTimedError("wait", ETIMEDOUT));
    EXPECT_FALSE(HandlePthreadTryLockError("lock", EBUSY));
}

}  // namespace
