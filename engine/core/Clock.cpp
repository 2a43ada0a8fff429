#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::clock {
namespace {

std::atomic<bool> frozen{false};
std::atomic<std::int64_t> frozenMicroseconds{0};

}  // namespace

std::int64_t milliseconds() {
    if (frozen) return (frozenMicroseconds + 500) / 1000;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::int64_t seconds() {
    return milliseconds() / 1000;
}

void freeze(std::int64_t epochMilliseconds) {
    frozenMicroseconds = epochMilliseconds * 1000;
    frozen = true;
}

void advance(double seconds) {
    frozenMicroseconds += static_cast<std::int64_t>(std::ceil(seconds * 1e6));
}

void useSystemTime() {
    frozen = false;
}

}  // namespace engine::clock
