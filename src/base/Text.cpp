/*
 * Converts numbers to and from decimal text, escapes text for URLs, and counts or cuts UTF-8 by
 * characters. Counting and cutting share skipCharacter, so they agree on what a character is.
 */
#include "base/Text.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Steps over the character at the start of `text`, as far as it is there, and says whether it counts as one.
bool skipCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A character cut off at the end of the text takes what bytes remain and still counts as one.
    text.remove_prefix(std::min(length, text.size()));
    return lead < 0x80 || lead >= 0xC0;
}

}  // namespace

std::string num_to_str(int value) {
    return int_to_string(value);
}

std::string int_to_string(int value) {
    return std::to_string(value);
}

char* vorn_itoa(int value, char* out, int /*radix*/) {
    return std::strcpy(out, int_to_string(value).c_str());
}

std::string covertInt64ToString(std::uint64_t value) {
    return std::to_string(value);
}

std::uint64_t converStringToInt64(std::string_view text) {
    std::uint64_t value = 0;
    for (const char digit : text) value = value * 10 + (digit - '0');
    return value;
}

std::string stringEscape(std::string_view text) {
    // Curl takes a length of 0 as a request to call strlen, and a string_view need not end with a
    // null.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

int GetUtf8StrLen(std::string_view text) {
    int count = 0;
    while (!text.empty()) count += skipCharacter(text);
    return count;
}

std::string CutUtf8StrByLen(std::string_view text, int count) {
    auto rest = text;
    // For "aéb" and a count of 2, it steps over 1 byte and then 2, so the first 3 of 4 bytes are
    // returned.
    for (int taken = 0; !rest.empty() && taken < std::max(count, 1);) taken += skipCharacter(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}
