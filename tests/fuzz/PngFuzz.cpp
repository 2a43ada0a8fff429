#include <SDL_image.h>
#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/io/Png.h"

namespace {

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed +
           bigEndian(libdeflate_crc32(0, typed.data(), typed.size()));
}

// A sound file round the input: three bytes choose the size and kind, the rest, repeated, are the filtered rows,
// filter bytes and all.
std::string wrapped(std::string_view input) {
    if (input.size() < 4) return {};
    const std::uint32_t width = 1 + static_cast<unsigned char>(input[0]) % 48;
    const std::uint32_t height = 1 + static_cast<unsigned char>(input[1]) % 48;
    const bool rgba = (input[2] & 1) != 0;
    const std::string_view rows = input.substr(3);
    std::string filtered(height * (width * (rgba ? 4 : 3) + 1), '\0');
    for (std::size_t i = 0; i < filtered.size(); ++i) filtered[i] = rows[i % rows.size()];

    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(1), libdeflate_free_compressor);
    std::string packed(libdeflate_zlib_compress_bound(compressor.get(), filtered.size()), '\0');
    packed.resize(
        libdeflate_zlib_compress(compressor.get(), filtered.data(), filtered.size(), packed.data(), packed.size()));
    const std::string header = bigEndian(width) + bigEndian(height) + std::string{8, rgba ? '\6' : '\2', 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

std::optional<engine::Image> readBySdlImage(const std::string& file) {
    SDL_Surface* read = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
    if (!read) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    engine::Image image(rgba->w, rgba->h);
    std::memcpy(image.pixels().data(), rgba->pixels, image.pixels().size() * sizeof(engine::Color4));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(read);
    return image;
}

}  // namespace

// Any bytes are safe to read. A sound file of any rows reads as SDL_image reads it, or, when a filter byte is
// unknown, is refused by both.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    engine::png::decode({data, size});

    const std::string file = wrapped({data, size});
    if (file.empty()) return 0;
    const auto ours = engine::png::decode(file);
    const auto theirs = readBySdlImage(file);
    if (ours.has_value() != theirs.has_value()) std::abort();
    if (ours && (ours->size() != theirs->size() || ours->pixels() != theirs->pixels())) std::abort();
    return 0;
}
