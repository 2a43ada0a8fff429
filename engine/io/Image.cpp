/*
 * Loads, measures, saves and combines pictures held as rows of four-byte pixels. decode() tries
 * the engine's own PNG reader on plain PNGs and leaves the rest to SDL_image, after reading the
 * declared size from the header. measure() uses that same header check without decoding. The pixel
 * list is kept at width times height, which at(), paste() and savePng() rely on.
 */
#include "engine/io/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"

namespace engine {
namespace {

constexpr int kBitsPerPixel = 32;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

std::optional<Size> plausibleSize(std::uint32_t width, std::uint32_t height) {
    constexpr auto kLargest = static_cast<std::uint32_t>(Image::kLargestSide);
    // Compared while still unsigned, so that a huge declared side cannot turn negative and slip
    // under the limit.
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
    return Size{width, height};
}

std::optional<Size> pngSize(SDL_RWops* stream) {
    // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type;
    // 8 + 4 + 4 = 16 is where the width begins, with the height after it.
    constexpr int kWidthOffset = 16;
    SDL_RWseek(stream, kWidthOffset, RW_SEEK_SET);
    // Read in its own statement because the order in which arguments are evaluated is not fixed.
    const std::uint32_t width = SDL_ReadBE32(stream);
    return plausibleSize(width, SDL_ReadBE32(stream));
}

// Walks the segments as far as the "start of frame", of which there is one kind for each way of coding.
std::optional<Size> jpegSize(SDL_RWops* stream) {
    const auto isStartOfFrame = [](int marker) {
        // Start-of-frame markers run from 0xFFC0 to 0xFFCF, but C4, C8 and CC in that range mean
        // other things. A progressive picture's 0xFFC2 masks to 0xFFC0 and counts.
        return (marker & 0xFFF0) == 0xFFC0 && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
    };
    // Skips the two-byte start-of-image marker, which has no length.
    SDL_RWseek(stream, 2, RW_SEEK_SET);
    while (true) {
        const int marker = SDL_ReadBE16(stream);
        const int length = SDL_ReadBE16(stream);
        // A segment's length counts its own two bytes, so less than 2 is damage. For the same
        // reason a length of 16 leaves 14 bytes to skip below.
        if (marker < 0xFF00 || length < 2) return std::nullopt;
        if (isStartOfFrame(marker)) break;
        SDL_RWseek(stream, length - 2, RW_SEEK_CUR);
    }
    SDL_ReadU8(stream);  // bits a sample
    // The height comes before the width here, unlike in a PNG.
    const std::uint32_t height = SDL_ReadBE16(stream);
    return plausibleSize(SDL_ReadBE16(stream), height);
}

std::optional<Size> declaredSize(SDL_RWops* stream) {
    if (!stream) return std::nullopt;
    if (IMG_isPNG(stream)) return pngSize(stream);
    if (IMG_isJPG(stream)) return jpegSize(stream);
    // Other formats are refused, even those that SDL_image could decode.
    return std::nullopt;
}

}  // namespace

Image::Image(int width, int height, Color4 fill)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill) {}

Image::Image(int width, int height, std::vector<Color4> pixels)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(std::move(pixels)) {
    // Pads a short list with default pixels and cuts a long one, so that the list fits the size.
    // The cast comes before the product, which then cannot overflow an int.
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height);
}

std::optional<Image> Image::load(const std::string& name) {
    const auto bytes = files::read(name);
    if (!bytes) return std::nullopt;
    auto image = decode(*bytes);
    if (!image) log::warn("The picture {} is damaged", name);
    return image;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    // If the engine's own reader fails, SDL_image still gets its turn.
    if (png::isPlain(bytes)) {
        if (auto image = png::decode(bytes)) return image;
    }
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // Checked before decoding, so that a small file declaring enormous sides is refused before
    // memory is taken for its pixels.
    if (!declaredSize(stream.get())) return std::nullopt;
    // Reading the size moved the stream, and the decoder starts from the current position.
    SDL_RWseek(stream.get(), 0, RW_SEEK_SET);

    // SDL_FALSE leaves the stream open for its owner above to close; closing it here too would
    // free it twice.
    const Surface decoded(IMG_Load_RW(stream.get(), SDL_FALSE), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Color4*>(rgba->pixels);
    Image image;
    image.m_width = rgba->w;
    image.m_height = rgba->h;
    image.m_pixels.assign(first, first + rgba->w * rgba->h);
    return image;
}

std::optional<Size> Image::measure(const std::string& fullPath) {
    // The temporary stream lives until the end of the statement, so it is still open while the
    // header is read. A file that cannot be opened gives a null stream and no size.
    return declaredSize(Stream(SDL_RWFromFile(fullPath.c_str(), "rb"), SDL_RWclose).get());
}

bool Image::savePng(const std::string& fullPath) const {
    // The surface borrows the pixels instead of copying them, so it must not outlive this image.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(m_pixels.data()), m_width, m_height, kBitsPerPixel,
                                           m_width * static_cast<int>(sizeof(Color4)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), fullPath.c_str()) == 0) return true;
    log::warn("Cannot write {}: {}", fullPath, SDL_GetError());
    return false;
}

void Image::paste(int x, int y, const Image& patch) {
    // Clips the patch to this image. Five columns at x = -2 on a width of 10 give left 0 and count
    // min(3, 10) - 0 = 3, copied from patch column 2; at x = 12 the count is 10 - 12 = -2 and
    // nothing is pasted.
    const int left = std::max(x, 0);
    const int count = std::min(x + patch.width(), m_width) - left;
    if (count <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + patch.height(), m_height); ++row) {
        // Pixels are replaced, alpha included, and not blended.
        std::copy_n(&patch.at(left - x, row - y), count, &at(left, row));
    }
}

}  // namespace engine
