#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine::clock {
namespace {

std::atomic<bool> frozen{false};
std::atomic<std::int64_t> frozenMicroseconds{0};
std::atomic<std::int64_t> frozenSteadyMicroseconds{0};
// Added to the system's steady clock, so that the steady one never steps when the clocks run again.
std::atomic<std::int64_t> steadyOffsetMicroseconds{0};

// A clock that counts while the system is suspended, where there is one.
std::int64_t systemSteadyMicroseconds() {
#if defined(__linux__)
    timespec boot{};
    if (clock_gettime(CLOCK_BOOTTIME, &boot) == 0) return std::int64_t{boot.tv_sec} * 1'000'000 + boot.tv_nsec / 1000;
#elif defined(__APPLE__)
    // There the monotonic clock counts sleep, and the standard library's steady one does not.
    timespec monotonic{};
    if (clock_gettime(CLOCK_MONOTONIC, &monotonic) == 0) {
        return std::int64_t{monotonic.tv_sec} * 1'000'000 + monotonic.tv_nsec / 1000;
    }
#endif
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

std::int64_t steadyMicroseconds() {
    return frozen ? frozenSteadyMicroseconds.load() : systemSteadyMicroseconds() + steadyOffsetMicroseconds;
}

std::int64_t toMicroseconds(double seconds) {
    return static_cast<std::int64_t>(std::ceil(seconds * 1e6));
}

}  // namespace

std::int64_t milliseconds() {
    if (frozen) return (frozenMicroseconds + 500) / 1000;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::int64_t seconds() {
    return milliseconds() / 1000;
}

std::int64_t steadyMilliseconds() {
    return (steadyMicroseconds() + 500) / 1000;
}

std::int64_t steadySeconds() {
    return steadyMilliseconds() / 1000;
}

void freeze(std::int64_t epochMilliseconds) {
    // The steady clock stands at the same fraction of a second as the time of day, the first moment ahead of where it
    // is, so that the two step their seconds together and a run on a stopped clock is the same run every time.
    const std::int64_t steady = steadyMicroseconds();
    const std::int64_t phase = (epochMilliseconds * 1000 % 1'000'000 + 1'000'000) % 1'000'000;
    std::int64_t inPhase = steady - (steady % 1'000'000 + 1'000'000) % 1'000'000 + phase;
    if (inPhase < steady) inPhase += 1'000'000;
    frozenSteadyMicroseconds = inPhase;
    frozenMicroseconds = epochMilliseconds * 1000;
    frozen = true;
}

void advance(double seconds) {
    const std::int64_t passed = toMicroseconds(seconds);
    frozenMicroseconds += passed;
    frozenSteadyMicroseconds += passed;
}

void setTimeOfDayBy(double seconds) {
    frozenMicroseconds += toMicroseconds(seconds);
}

void useSystemTime() {
    if (frozen) steadyOffsetMicroseconds = frozenSteadyMicroseconds - systemSteadyMicroseconds();
    frozen = false;
}

}  // namespace engine::clock
