#include "tools/drive/Watchdog.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>

namespace drive {
namespace {

// Real faults, in functions of their own so that the stack names them. The first page is never mapped; a null
// pointer would be caught before the write by the undefined-behaviour sanitizer.
[[gnu::noinline]] void writeThroughNothing() {
    int* volatile nowhere = reinterpret_cast<int*>(64);
    *nowhere = 1;
}

[[gnu::noinline]] void giveUp() {
    std::abort();
}

#if defined(__x86_64__)
// Its unwinding table does not fit its code, as none fits code made at run time: it puts the caller's return address
// on the first page, which is never mapped, so that reading the stack through it faults. It ends on an illegal
// instruction, which no sanitizer handles.
extern "C" [[noreturn]] void crashWhereTheStackCannotBeRead();
asm(R"(
    .text
    .type crashWhereTheStackCannotBeRead, @function
crashWhereTheStackCannotBeRead:
    .cfi_startproc
    .cfi_def_cfa %rax, 8
    movl $64, %eax
    ud2
    .cfi_endproc
    .size crashWhereTheStackCannotBeRead, . - crashWhereTheStackCannotBeRead
)");
#endif

// Only the sanitizers' allocator calls back on each allocation, so the tests that hold it up are built with it alone.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));

// Once it is set, an allocation never returns, as when a thread has crashed inside the allocator holding its lock.
std::atomic<bool> allocatorLocked;

void waitForTheAllocator(const volatile void* /*block*/, std::size_t /*size*/) {
    while (allocatorLocked) pause();
}

// Both hooks or none.
void freed(const volatile void* /*block*/) {}

// Until then, an allocation waits, as on a machine that is busy with other work.
std::atomic<std::chrono::steady_clock::rep> slowUntil;

void takeAWhile(const volatile void* /*block*/, std::size_t /*size*/) {
    while (std::chrono::steady_clock::now().time_since_epoch().count() < slowUntil) usleep(10'000);
}
#endif

// A main thread that never answers the watchdog, as when it stopped holding the allocator's lock: the line that
// repeats the run still comes out, first, and the process still ends.
TEST(WatchdogTest, EndsTheProcessWhenTheStuckThreadCannotReport) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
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

// How to play the run again comes first; then the stack of the thread that crashed, which is this report's own, or
// the sanitizer's for the faults that a sanitizer handles.
TEST(CrashReportTest, SaysHowToRepeatTheRunAndWhereTheCrashedThreadIs) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto crash = [](void (*fault)()) {
        const CrashReport report("To repeat: again");
        fault();
    };
    // Ours, or the sanitizer's report and then the repeat line.
    EXPECT_DEATH(crash(writeThroughNothing),
                 "To repeat: again\n(.|\n)*writeThroughNothing|writeThroughNothing(.|\n)*\nTo repeat: again\n");
    EXPECT_DEATH(crash(giveUp),
                 "The driver crashed: SIGABRT.\nTo repeat: again\nWhere the thread that crashed "
                 "is:\n(.|\n)*giveUp");
    // On another thread as well.
    EXPECT_DEATH(
        {
            const CrashReport report("To repeat: again");
            std::thread(giveUp).join();
        },
        "To repeat: again\n(.|\n)*giveUp");
}

// A sum that leaves its type, which the undefined-behaviour sanitizer reports.
[[gnu::noinline]] int overflowAnInt(int largest) {
    volatile int sum = largest;
    return sum + 1;
}

// The undefined-behaviour sanitizer's report shows the stack, and the repeat line follows it, as it follows the address
// sanitizer's.
void followsTheUndefinedBehavioursReportWithTheRepeatLine() {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            const CrashReport report("To repeat: again");
            std::printf("%d\n", overflowAnInt(std::numeric_limits<int>::max()));
        },
        "runtime error: signed integer overflow(.|\n)*#[0-9]+ [^\n]*overflowAnInt(.|\n)*\nTo repeat: again\n");
}

// Only a build with that sanitizer has the case: without it the sum wraps, and there is no report to follow.
class UndefinedBehavioursReport : public testing::Test {
    void TestBody() override { followsTheUndefinedBehavioursReportWithTheRepeatLine(); }
};
[[maybe_unused]] const bool undefinedBehavioursReportIsTried =
    dlsym(RTLD_DEFAULT, "__ubsan_handle_add_overflow_abort") &&
    testing::RegisterTest("CrashReportTest", "FollowsTheUndefinedBehavioursReportWithTheRepeatLine", nullptr, nullptr,
                          __FILE__, __LINE__, []() -> testing::Test* { return new UndefinedBehavioursReport; });

#if defined(__x86_64__)
// A fault while the stack is read cuts the stack short, and the process still ends by the crash's own signal.
TEST(CrashReportTest, EndsAsTheCrashWouldHaveWhenTheStackCannotBeRead) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const CrashReport report("To repeat: again");
            crashWhereTheStackCannotBeRead();
        },
        testing::KilledBySignal(SIGILL),
        "^The driver crashed: SIGILL.\nTo repeat: again\nWhere the thread that crashed is:\n(.|\n)*"
        "\\(the rest cannot be read\\)\n$");
}
#endif

#if defined(__SANITIZE_ADDRESS__)
// Reading the stack allocates, to demangle the names: when that deadlocks, the process ends all the same, in time and
// by the crash's own signal.
TEST(CrashReportTest, EndsAsTheCrashWouldHaveWhenReadingTheStackDeadlocks) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const CrashReport report("To repeat: again");
            __sanitizer_install_malloc_and_free_hooks(waitForTheAllocator, freed);
            allocatorLocked = true;
            giveUp();
        },
        testing::KilledBySignal(SIGABRT),
        "^The driver crashed: SIGABRT.\nTo repeat: again\nWhere the thread that crashed is:\n(.|\n)*"
        "\\(the rest took too long to read\\)\n$");
}
#endif

// Stderr as a pipe that nobody reads and that is full already, as a log that a parent stopped reading.
void fillTheErrorOutput() {
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    dup2(ends[1], STDERR_FILENO);
    fcntl(STDERR_FILENO, F_SETFL, fcntl(STDERR_FILENO, F_GETFL) | O_NONBLOCK);
    const char block[4096] = {};
    while (write(STDERR_FILENO, block, sizeof block) > 0) {
    }
    fcntl(STDERR_FILENO, F_SETFL, fcntl(STDERR_FILENO, F_GETFL) & ~O_NONBLOCK);
}

// Ends the process in a way of its own if it is still there by then, as a process that hangs would be; deaf to the
// signals meant for others.
void endLater(std::chrono::seconds after) {
    std::thread([after] {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, nullptr);
        std::this_thread::sleep_for(after);
        _exit(2);
    }).detach();
}

// Nothing that the watchdog says can go out: the process still ends, as a hang.
TEST(WatchdogTest, EndsTheProcessWhenNothingCanBeSaid) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            endLater(std::chrono::seconds(30));
            fillTheErrorOutput();
            const Watchdog watchdog(std::chrono::seconds(1), "To repeat: again");
            for (;;) pause();
        },
        testing::ExitedWithCode(1), "");
}

// Neither the report nor the line that says it was cut short can go out: the process still ends, by the crash's own
// signal.
TEST(CrashReportTest, EndsAsTheCrashWouldHaveWhenNothingCanBeSaid) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // A report that hangs ends the process in some other way than the crash's signal.
            endLater(std::chrono::seconds(25));
            fillTheErrorOutput();
            const CrashReport report("To repeat: again");
            giveUp();
        },
        testing::KilledBySignal(SIGABRT), "");
}

#if defined(__SANITIZE_ADDRESS__)
// A crash on the watched thread whose report outlasts the watchdog's bound still ends by its own signal, with its own
// report: the watchdog's does not take the thread over half way.
TEST(CrashReportTest, KeepsTheCrashedThreadFromTheWatchdog) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const Watchdog watchdog(std::chrono::seconds(1), "To repeat: again");
            const CrashReport report("To repeat: again");
            slowUntil = (std::chrono::steady_clock::now() + std::chrono::seconds(4)).time_since_epoch().count();
            __sanitizer_install_malloc_and_free_hooks(takeAWhile, freed);
            giveUp();
        },
        testing::KilledBySignal(SIGABRT),
        "^The driver crashed: SIGABRT.\nTo repeat: again\nWhere the thread that crashed is:\n(.|\n)*giveUp");
}
#endif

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
