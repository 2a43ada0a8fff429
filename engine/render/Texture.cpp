/*
 * Brings pictures to the GPU with premultiplied alpha, at the first bind() and again in a new GL
 * context. A texture made from an Image keeps it in memory, while one made from a file keeps only
 * the path and reads the file at each full upload. paste() changes the Image alone and notes the
 * rows, which the next bind() sends.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <atomic>

#include "engine/core/RefPtr.h"
#include "engine/render/Gl.h"

namespace engine {
namespace {

std::atomic<std::size_t> liveTextures = 0;

// Some rows of the image, as the GPU wants them.
std::vector<Color4> premultipliedRows(const Image& image, int first, int count) {
    // A copy, because the Image must keep its straight alpha for later pastes and uploads.
    const Color4* start = image.pixels().data() + first * image.width();
    std::vector<Color4> rows(start, start + count * image.width());
    premultiplyAlpha(rows);
    return rows;
}

void uploadWhole(int width, int height, const Color4* premultiplied) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied);
}

// A picture read for the upload alone is premultiplied where it lies: a large sheet is not copied once more.
void uploadRead(Image image) {
    premultiplyAlpha(image.pixels());
    uploadWhole(image.width(), image.height(), image.pixels().data());
}

}  // namespace

// colour * alpha / 255, rounded down, is (colour * alpha + 1) * 257 / 65536 for every colour and alpha; a sheet has
// millions of pixels, so they go four at a time where the CPU can.
void premultiplyAlpha(std::span<Color4> pixels) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i scale = _mm_set1_epi16(257);
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000U));  // the fourth byte of each pixel
    const auto scaled = [&](__m128i twoPixels) {
        // Copies each pixel's alpha, its fourth 16-bit lane, over all four of its lanes.
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(twoPixels, 0xFF), 0xFF);
        // The high half of the product is the division by 65536. Colour 200 at alpha 128 gives
        // 25601 * 257 = 6579457, whose high half is 100. The largest sum, 255 * 255 + 1 = 65026,
        // still fits 16 bits.
        return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(twoPixels, alpha), one), scale);
    };
    for (; i + 4 <= pixels.size(); i += 4) {
        auto* at = reinterpret_cast<__m128i*>(pixels.data() + i);
        const __m128i four = _mm_loadu_si128(at);
        const __m128i colours =
            _mm_packus_epi16(scaled(_mm_unpacklo_epi8(four, zero)), scaled(_mm_unpackhi_epi8(four, zero)));
        // Alpha was multiplied by itself as well, 128 becoming 64, so the original is put back.
        _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(alphas, four), _mm_andnot_si128(alphas, colours)));
    }
#endif
    // The up to three pixels left over, or all of them without SSE2, with the same results.
    for (; i < pixels.size(); ++i) {
        Color4& pixel = pixels[i];
        const auto times = [alpha = pixel.a](std::uint8_t colour) {
            return static_cast<std::uint8_t>(colour * alpha / 255);
        };
        pixel = {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
    }
}

Texture* Texture::create(Image image) {
    return make<Texture>(std::move(image));
}

Texture* Texture::createFromFile(const std::string& fullPath) {
    const auto size = Image::measure(fullPath);
    // Only the size is read now; the pixels wait for upload().
    return size ? make<Texture>(fullPath, *size) : nullptr;
}

Texture::Texture(Image image) : m_image(std::move(image)), m_size(m_image.size()) {
    ++liveTextures;
}

Texture::Texture(std::string fullPath, Size size) : m_path(std::move(fullPath)), m_size(size) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
    if (isUploaded()) glDeleteTextures(1, &m_handle);
}

bool Texture::isUploaded() const {
    return gl::isCurrent(m_context);
}

std::size_t Texture::liveCount() {
    return liveTextures;
}

void Texture::paste(int x, int y, const Image& patch) {
    m_image.paste(x, y, patch);
    // A patch may hang over the edge, but only rows within the image can be uploaded.
    const int first = std::clamp(y, 0, m_image.height());
    const int end = std::clamp(y + patch.height(), 0, m_image.height());
    // One range covers all pastes since the last bind: rows 10 to 20 and then 40 to 50 make 10 to
    // 50. An empty range must not take part, or its 0 would pull the start to the top.
    m_firstChangedRow = m_endChangedRow > m_firstChangedRow ? std::min(m_firstChangedRow, first) : first;
    m_endChangedRow = std::max(m_endChangedRow, end);
}

void Texture::bind() {
    if (isUploaded()) {
        glBindTexture(GL_TEXTURE_2D, m_handle);
        if (m_endChangedRow > m_firstChangedRow) uploadChangedRows();
    } else {
        upload();
    }
    // A full upload carries the pasted rows too, so nothing is waiting after either branch.
    m_firstChangedRow = m_endChangedRow = 0;
}

void Texture::upload() {
    // The old handle is not deleted, as it belonged to a context that is no longer current.
    m_context = gl::currentContext();
    glGenTextures(1, &m_handle);
    glBindTexture(GL_TEXTURE_2D, m_handle);
    // GL's default filter expects mipmaps, and without them the texture would count as incomplete.
    // GLES 2 also wants clamping for sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (m_path.empty()) {
        uploadWhole(m_image.width(), m_image.height(), premultipliedRows(m_image, 0, m_image.height()).data());
    } else {
        // Should the file have become unreadable since it was measured, a 1 by 1 image takes its
        // place.
        uploadRead(Image::load(m_path).value_or(Image(1, 1)));
    }
}

void Texture::uploadChangedRows() {
    const int count = m_endChangedRow - m_firstChangedRow;
    // Whole rows go out because GLES 2 cannot skip pixels between the rows of its source. The
    // temporary lives until the call returns, by when GL has copied it.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_firstChangedRow, m_image.width(), count, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultipliedRows(m_image, m_firstChangedRow, count).data());
}

}  // namespace engine
