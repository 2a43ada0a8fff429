/*
 * Keeps colours as one byte per channel and does the arithmetic for tinting them and preparing
 * them for blending. Whole numbers are clamped as a colour is built, so 300 becomes 255 and does
 * not wrap. A Color3 turns into an opaque Color4 without a cast; the way back through rgb() drops
 * the alpha.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A whole number held to 0..255.
constexpr std::uint8_t toByte(int value) {
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

/// An opaque colour. As a node's colour it multiplies the picture, so white changes nothing.
struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color3() = default;
    constexpr Color3(int red, int green, int blue) : r(toByte(red)), g(toByte(green)), b(toByte(blue)) {}
    // Takes red from the high byte: 0xFF8000 gives 255, 128, 0. Bits above the lowest 24 are
    // ignored.
    static constexpr Color3 fromHex(int rgb) { return {rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255}; }

    constexpr bool operator==(const Color3&) const = default;
};

/// A colour with straight (not premultiplied) alpha.
struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color4() = default;
    constexpr Color4(int red, int green, int blue, int alpha)
        : r(toByte(red)), g(toByte(green)), b(toByte(blue)), a(toByte(alpha)) {}
    constexpr Color4(Color3 color, int alpha = 255) : r(color.r), g(color.g), b(color.b), a(toByte(alpha)) {}

    constexpr bool operator==(const Color4&) const = default;
    constexpr Color4 operator*(Color4 other) const {
        return {scale(r, other.r), scale(g, other.g), scale(b, other.b), scale(a, other.a)};
    }

    constexpr Color3 rgb() const { return {r, g, b}; }
    // To be done once, after all tinting: a second time would darken the colour again.
    constexpr Color4 premultiplied() const { return {scale(r, a), scale(g, a), scale(b, a), a}; }

private:
    // Rounds to the nearest: 129 * 130 / 255 is 65.8 and gives 66. A factor of 255 changes
    // nothing.
    static constexpr int scale(int channel, int factor) { return (channel * factor + 127) / 255; }
};

namespace colors {
inline constexpr Color3 White{255, 255, 255};
inline constexpr Color3 Black{0, 0, 0};
inline constexpr Color3 Red{255, 0, 0};
inline constexpr Color3 Green{0, 255, 0};
inline constexpr Color3 Blue{0, 0, 255};
inline constexpr Color3 Yellow{255, 255, 0};
inline constexpr Color4 Transparent{0, 0, 0, 0};
}  // namespace colors

}  // namespace engine
