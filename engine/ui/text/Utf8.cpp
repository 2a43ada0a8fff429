/*
 * Converts between UTF-8 and UTF-32 with the utf8 library, checking the input only when decoding.
 */
#include "engine/ui/text/Utf8.h"

#include <utf8.h>

#include <iterator>

namespace engine::ui {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string characters;
    for (auto next = text.begin(); next != text.end();) {
        const auto damage = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, damage, std::back_inserter(characters));
        if (damage == text.end()) break;
        characters.push_back(kReplacement);
        // Stepping over the leftover continuation bytes gives one replacement for the whole
        // sequence: the bytes E2 82 followed by b become U+FFFD and b.
        next = damage + 1;
        while (next != text.end() && (static_cast<unsigned char>(*next) & 0xC0) == 0x80) ++next;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

}  // namespace engine::ui
