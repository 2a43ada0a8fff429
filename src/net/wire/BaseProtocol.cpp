/*
 * Converts package headers and item numbers between host and wire byte order.
 */
#include "net/wire/BaseProtocol.h"

#include <endian.h>

#include <algorithm>
#include <cstring>

void BaseProtocolHeader::ToNetOrder() {
    // Swapping twice restores the value, so ToHostOrder() can use the same code.
    totalLength = htobe32(totalLength);
    options = htobe32(options);
    sequence = htobe32(sequence);
    blockType = htobe16(blockType);
    headerLength = htobe16(headerLength);
}

bool BaseProtocolHeader::fitsIn(std::size_t available) const {
    // Callers can then subtract these lengths without wrapping below zero.
    return kPackageHeaderSize <= headerLength && headerLength <= totalLength && totalLength <= available;
}

void copyNumber(void* to, const void* from, std::size_t width, bool networkOrder) {
    // memcpy allows unaligned addresses; with networkOrder, the 16-bit 100 is stored as 00 64.
    std::memcpy(to, from, width);
    if (networkOrder) std::reverse(static_cast<char*>(to), static_cast<char*>(to) + width);
}

std::uint64_t BaseProtocolH2N64(std::uint64_t value) {
    return htobe64(value);
}

std::uint64_t BaseProtocolN2H64(std::uint64_t value) {
    return be64toh(value);
}

std::uint32_t BaseProtocolStrLen(const char* text) {
    return text ? static_cast<std::uint32_t>(std::strlen(text)) : 0;
}
