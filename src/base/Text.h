#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::string num_to_str(int value);
std::string int_to_string(int value);
// Decimal whatever the radix; `out` holds 12 bytes.
char* vorn_itoa(int value, char* out, int radix);

std::string covertInt64ToString(std::uint64_t value);
// For text of decimal digits only; empty text gives 0.
std::uint64_t converStringToInt64(std::string_view text);

// URL-escapes every byte but letters, digits and "-._~".
std::string stringEscape(std::string_view text);

// The number of characters. Stray continuation bytes do not count.
int GetUtf8StrLen(std::string_view text);
// The first `count` characters, and at least one.
std::string CutUtf8StrByLen(std::string_view text, int count);
