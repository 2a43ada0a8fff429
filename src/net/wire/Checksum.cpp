/*
 * Computes two CRCs a byte at a time from tables built at compile time: a 16-bit one that works
 * from the high bit down, and a reflected 32-bit one that works from the low bit up.
 */
#include "net/wire/Checksum.h"

#include <array>
#include <span>

namespace {

constexpr auto kCrc16Table = [] {
    std::array<std::uint16_t, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        unsigned crc = byte << 8;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1;
        // Bits shifted past bit 15 stay in the wider `crc` until this cast drops them; the test of
        // 0x8000 never looks at them.
        table[byte] = static_cast<std::uint16_t>(crc);
    }
    return table;
}();

constexpr auto kCrc32Table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
        table[byte] = crc;
    }
    return table;
}();

std::span<const std::uint8_t> bytesOf(const void* data, std::size_t length) {
    return {static_cast<const std::uint8_t*>(data), length};
}

}  // namespace

std::uint8_t CRC16Hash8(const void* data, std::size_t length) {
    std::uint16_t crc = 0;
    for (const auto byte : bytesOf(data, length)) {
        crc = static_cast<std::uint16_t>((crc << 8) ^ kCrc16Table[(crc >> 8) ^ byte]);
    }
    return static_cast<std::uint8_t>(crc);
}

// Nothing is inverted here, so one call's result can be passed as `crc` for the next piece of
// data.
std::uint32_t UpdateCRC32(const void* data, std::size_t length, std::uint32_t crc) {
    for (const auto byte : bytesOf(data, length)) crc = (crc >> 8) ^ kCrc32Table[(crc ^ byte) & 0xFF];
    return crc;
}
