#pragma once

#include <cstdint>

/// The random source for everything that is only for show. Seeded from the system, unless a test or a journey
/// seeds it. Main thread only. Battles have a generator of their own.
namespace engine::random {

void seed(std::uint64_t value);

/// In [0, 2^31).
int next();

/// In [0, count); 0 when count is not positive.
int below(int count);

/// In [0, 1).
float unit();

/// In [low, high).
float between(float low, float high);

}  // namespace engine::random
