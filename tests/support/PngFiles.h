#pragma once

#include <SDL_image.h>
#include <libdeflate.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Image.h"

/// PNG files made byte by byte, for the tests and the fuzzer of the PNG reader, and SDL_image's reading of them.
namespace test::png {

inline std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

/// Length, type, data and CRC.
inline std::string chunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed +
           bigEndian(libdeflate_crc32(0, typed.data(), typed.size()));
}

inline std::string zlib(std::string_view data) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(6), libdeflate_free_compressor);
    std::string packed(libdeflate_zlib_compress_bound(compressor.get(), data.size()), '\0');
    packed.resize(libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), packed.data(), packed.size()));
    return packed;
}

inline constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

/// The header chunk of an eight-bit RGB or RGBA picture.
inline std::string header(std::uint32_t width, std::uint32_t height, int channels) {
    return chunk("IHDR", bigEndian(width) + bigEndian(height) + std::string{8, channels == 4 ? '\6' : '\2', 0, 0, 0});
}

/// A whole file of filtered rows, in one IDAT chunk.
inline std::string file(std::uint32_t width, std::uint32_t height, int channels, std::string_view filteredRows) {
    return std::string(kSignature) + header(width, height, channels) + chunk("IDAT", zlib(filteredRows)) +
           chunk("IEND", "");
}

inline std::optional<engine::Image> readBySdlImage(std::string_view file) {
    SDL_Surface* read = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
    if (!read) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    engine::Image image(rgba->w, rgba->h);
    std::memcpy(image.pixels().data(), rgba->pixels, image.pixels().size() * sizeof(engine::Color4));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(read);
    return image;
}

}  // namespace test::png
