#pragma once

#include <cstddef>
#include <cstdint>

// The low byte of CRC-16/XMODEM: a package's check byte.
std::uint8_t CRC16Hash8(const void* data, std::size_t length);

// Steps the reflected CRC-32. For the usual checksum start from 0xFFFFFFFF and invert the result.
std::uint32_t UpdateCRC32(const void* data, std::size_t length, std::uint32_t crc);
