#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/io/Png.h"
#include "tests/support/PngFiles.h"

namespace {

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
    return test::png::file(width, height, rgba ? 4 : 3, filtered);
}

// A sound header, then chunks of the input's own kinds, lengths and data, each with its CRC.
std::string chunked(std::string_view input) {
    if (input.size() < 3) return {};
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(input[at]); };
    std::string file = std::string(test::png::kSignature) +
                       test::png::header(1 + byte(0) % 16, 1 + byte(1) % 16, (byte(2) & 1) != 0 ? 4 : 3);
    input.remove_prefix(3);
    while (input.size() >= 5) {
        const std::size_t length = std::min<std::size_t>(byte(4), input.size() - 5);
        file += test::png::chunk(input.substr(0, 4), input.substr(5, length));
        input.remove_prefix(5 + length);
    }
    return file;
}

}  // namespace

// Any bytes, and any chunks after a sound header, are safe to read. A sound file of any rows reads as SDL_image reads
// it, or, when a filter byte is unknown, is refused by both.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    engine::png::decode({data, size});
    engine::png::decode(chunked({data, size}));

    const std::string file = wrapped({data, size});
    if (file.empty()) return 0;
    const auto ours = engine::png::decode(file);
    const auto theirs = test::png::readBySdlImage(file);
    if (ours.has_value() != theirs.has_value()) std::abort();
    if (ours && (ours->size() != theirs->size() || ours->pixels() != theirs->pixels())) std::abort();
    return 0;
}
