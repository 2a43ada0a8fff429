#pragma once

#include <cstdint>
#include <string>

namespace tarvel {

// The generator that client and server must agree on bit for bit: battles and attribute spreads are replayed from a
// seed. Gives 0 to 2,147,483,647; its whole state is the seed.
constexpr int rand_r_ex(std::uint32_t* seed) {
    const auto draw = [seed](std::uint32_t range) {
        *seed = *seed * 1103515245U + 12345U;
        return (*seed >> 16) % range;
    };
    std::uint32_t result = draw(2048);
    result = (result << 10) ^ draw(1024);
    result = (result << 10) ^ draw(1024);
    return static_cast<int>(result);
}

// 128 printable characters that follow from the seed.
std::string GenKeyt(std::uint32_t seed);

}  // namespace tarvel
