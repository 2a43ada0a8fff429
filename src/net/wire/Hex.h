/*
 * Turns bytes into hexadecimal text through an iterator template, on which the string functions
 * build.
 */
#pragma once

#include <cstddef>
#include <string>

// Two digits for each byte, the high nibble first.
template <class Input, class Output>
Output HexEncode(Input begin, Input end, Output output, bool upperCase = false) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    for (; begin != end; ++begin) {
        // The cast keeps a negative char from becoming a negative index: 0xAB picks digits 10 and
        // 11, giving "ab".
        const auto byte = static_cast<unsigned char>(*begin);
        *output++ = digits[byte >> 4];
        *output++ = digits[byte & 0xF];
    }
    // Points just past the last digit; no terminator is written.
    return output;
}

void HexEncodeAppend(const void* data, std::size_t length, std::string* text, bool upperCase = false);
void HexEncodeTo(const void* data, std::size_t length, std::string* text, bool upperCase = false);
std::string HexEncodeString(const void* data, std::size_t length, bool upperCase = false);
