/*
 * Wraps one shared 64-bit Mersenne Twister; each draw advances it, so the same seed and order of
 * calls repeat the same values.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine::random {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 shared{std::random_device{}()};
    return shared;
}

}  // namespace

void seed(std::uint64_t value) {
    generator().seed(value);
}

int next() {
    return static_cast<int>(generator()() >> 33);
}

int below(int count) {
    return count > 0 ? next() % count : 0;
}

float unit() {
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24, not 1.
    return static_cast<float>(generator()() >> 40) / (1 << 24);
}

float between(float low, float high) {
    return low + (high - low) * unit();
}

}  // namespace engine::random
