/*
 * Draws numbers from one 64-bit state that next() advances, so results depend on the order of
 * throws.
 */
#include "sandbox/core/Random.h"

namespace sandbox {

// SplitMix64.
std::uint32_t Random::next() {
    auto bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int Random::between(int low, int high) {
    // A range of one value uses no throw.
    if (high <= low) return low;
    // The 64-bit span keeps the full int range from overflowing.
    return static_cast<int>(low + next() % (std::int64_t{high} - low + 1));
}

bool Random::chance(double probability) {
    // next() stays below 2^32, so 0 never succeeds and 1 always does.
    return next() < probability * 0x1p32;
}

}  // namespace sandbox
