#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

// A battle must come out the same on every processor. So each float step is single precision and rounds in the order
// written, and overflow, which C++ leaves to the hardware, goes through these helpers.
namespace exact {

/// Chances and proportions count in ten-thousandths.
constexpr int kWhole = 10000;

constexpr float toFloat(int value) {
    return static_cast<float>(value);
}

/// Truncates toward zero and saturates; NaN gives 0.
constexpr int toInt(float value) {
    constexpr float kLimit = 2147483648.0F;
    if (value != value) return 0;
    if (value >= kLimit) return std::numeric_limits<int>::max();
    if (value <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

constexpr float fraction(int tenThousandths) {
    return toFloat(tenThousandths) / kWhole;
}

/// For the numbers that carry one digit more.
constexpr float fineFraction(int hundredThousandths) {
    return toFloat(hundredThousandths) / 10 / kWhole;
}

constexpr int scaled(int value, float factor) {
    return toInt(toFloat(value) * factor);
}

constexpr int share(int value, int tenThousandths) {
    return scaled(value, fraction(tenThousandths));
}

// These wrap around.

constexpr int sum(std::same_as<int> auto... terms) {
    return static_cast<int>((static_cast<std::uint32_t>(terms) + ...));
}

constexpr int difference(int left, int right) {
    return static_cast<int>(static_cast<std::uint32_t>(left) - static_cast<std::uint32_t>(right));
}

constexpr int negated(int value) {
    return difference(0, value);
}

constexpr int product(int left, int right) {
    return static_cast<int>(static_cast<std::uint32_t>(left) * static_cast<std::uint32_t>(right));
}

}  // namespace exact
