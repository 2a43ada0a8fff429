/*
 * Derives a fixed-length key text from a seed by drawing one character at a time from rand_r_ex.
 */
#include "net/wire/Random.h"

#include <string_view>

namespace tarvel {

std::string GenKeyt(std::uint32_t seed) {
    constexpr std::size_t kLength = 128;
    constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$&()*+,-.:;<=>?";
    static_assert(kAlphabet.size() == 79);

    std::string key(kLength, '\0');
    // Each draw advances `seed`, which is this function's own copy, so the caller's value stays
    // unchanged.
    for (char& character : key) character = kAlphabet[rand_r_ex(&seed) % kAlphabet.size()];
    return key;
}

}  // namespace tarvel
