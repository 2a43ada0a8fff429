#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

// Sums of the server's numbers stop at the ends of their type instead of wrapping around: a server can send any
// number at all.

template <std::integral T>
T clampedTo(std::int64_t value) {
    using Limits = std::numeric_limits<T>;
    return static_cast<T>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

template <std::integral T>
T saturatingAdd(T a, T b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}
