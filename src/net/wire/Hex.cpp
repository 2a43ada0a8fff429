/*
 * Gives the HexEncode template a plain interface for raw memory, with the result appended,
 * assigned or returned.
 */
#include "net/wire/Hex.h"

#include <iterator>

void HexEncodeAppend(const void* data, std::size_t length, std::string* text, bool upperCase) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    HexEncode(bytes, bytes + length, std::back_inserter(*text), upperCase);
}

// The new string is complete before the assignment, so `data` may point into `*text` itself.
void HexEncodeTo(const void* data, std::size_t length, std::string* text, bool upperCase) {
    *text = HexEncodeString(data, length, upperCase);
}

std::string HexEncodeString(const void* data, std::size_t length, bool upperCase) {
    std::string text;
    HexEncodeAppend(data, length, &text, upperCase);
    return text;
}
