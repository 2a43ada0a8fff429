#pragma once

#include <cstdint>

namespace engine {

enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    SourceAlpha,
    OneMinusSourceAlpha,
    OneMinusSourceColor,
    DestinationColor,
    DestinationAlpha,
    OneMinusDestinationAlpha,
};

/// How a drawn pixel is mixed with the one beneath it. Both have premultiplied alpha.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;

    static constexpr Blend normal() { return {}; }
    static constexpr Blend additive() { return {BlendFactor::One, BlendFactor::One}; }
};

}  // namespace engine
