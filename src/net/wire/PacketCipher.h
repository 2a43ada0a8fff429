#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Enciphered content is 16 zero bytes, the package's length (little-endian), then the package compressed with snappy
// and enciphered with RC4. Nothing authenticates it.
namespace tarvel {

// Both give nothing for an empty key.
std::optional<std::string> EncryptPacket(std::string_view key, std::string_view package);
std::optional<std::string> DecryptPacket(std::string_view key, std::string_view content);

// Content that is not enciphered is a bare package.
bool isEnciphered(std::string_view content);
// The package in either kind of content.
std::optional<std::string> openContent(std::string_view key, std::string_view content);

// RC4 in place, from the start of the keystream of a key that is not empty.
void applyRc4(std::string_view key, char* data, std::size_t length);

}  // namespace tarvel
