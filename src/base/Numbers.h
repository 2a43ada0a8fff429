#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// Sums, differences and products of the server's numbers stop at the ends of their type instead of wrapping around:
// a server can send any number at all.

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

template <std::integral T>
T saturatingSub(T a, T b) {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
T saturatingMul(T a, T b) {
    T product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// The whole part of a number worked out in floating point, such as a share of two of the server's numbers.
template <std::integral T>
T clampedWhole(double value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(value);
}

// A part of a whole as a whole percent: part × 100 / whole, truncated as integer division truncates. It is worked out
// wide enough for any part and whole of 64 bits, and stops at the ends of T. The whole is not 0.
template <std::integral T>
T wholePercent(__int128 part, std::int64_t whole) {
    using Limits = std::numeric_limits<T>;
    const __int128 percent = part * 100 / whole;
    return static_cast<T>(std::clamp<__int128>(percent, Limits::min(), Limits::max()));
}
