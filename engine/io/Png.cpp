#include "engine/io/Png.h"

#include <libdeflate.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace engine::png {
namespace {

using Byte = std::uint8_t;

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kChunkFrame = 12;  // length, type and CRC
constexpr std::size_t kHeaderLength = 13;
constexpr int kRgb = 2;
constexpr int kRgba = 6;
// Deflate turns one byte into 1032 at the most. A file that claims more pixels than its data can hold is damaged,
// and is refused before anything the size of the picture is allocated.
constexpr std::size_t kMostInflation = 1032;

enum Filter : Byte { None, Sub, Up, Average, Paeth };

std::uint32_t bigEndian(const char* at) {
    const auto* byte = reinterpret_cast<const Byte*>(at);
    return std::uint32_t{byte[0]} << 24 | std::uint32_t{byte[1]} << 16 | std::uint32_t{byte[2]} << 8 | byte[3];
}

struct Chunk {
    std::string_view type;
    std::string_view data;
    bool soundCrc = false;
};

// The chunk at `at`, which it moves past; nothing when the file ends inside it.
std::optional<Chunk> nextChunk(std::string_view bytes, std::size_t& at) {
    if (bytes.size() - at < kChunkFrame) return std::nullopt;
    const std::size_t length = bigEndian(bytes.data() + at);
    if (length > bytes.size() - at - kChunkFrame) return std::nullopt;
    const std::string_view typed = bytes.substr(at + 4, 4 + length);
    const std::uint32_t crc = bigEndian(bytes.data() + at + 8 + length);
    at += kChunkFrame + length;
    return Chunk{typed.substr(0, 4), typed.substr(4), libdeflate_crc32(0, typed.data(), typed.size()) == crc};
}

struct Header {
    int width = 0;
    int height = 0;
    int channels = 0;
};

std::optional<Header> plainHeader(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return std::nullopt;
    std::size_t at = kSignature.size();
    const auto chunk = nextChunk(bytes, at);
    if (!chunk || chunk->type != "IHDR" || chunk->data.size() != kHeaderLength || !chunk->soundCrc) return std::nullopt;
    const char* field = chunk->data.data();
    const std::uint32_t width = bigEndian(field);
    const std::uint32_t height = bigEndian(field + 4);
    const int depth = static_cast<Byte>(field[8]);
    const int colour = static_cast<Byte>(field[9]);
    const bool standard = field[10] == 0 && field[11] == 0 && field[12] == 0;  // deflate, one filter set, no interlace
    const auto largest = static_cast<std::uint32_t>(Image::kLargestSide);
    if (width == 0 || height == 0 || width > largest || height > largest) return std::nullopt;
    if (depth != 8 || (colour != kRgb && colour != kRgba) || !standard) return std::nullopt;
    return Header{static_cast<int>(width), static_cast<int>(height), colour == kRgba ? 4 : 3};
}

// A chunk that changes what the pixels are: a transparent colour, or one of a critical kind that this reader does
// not know (its name starts with a capital). A palette beside RGB data is only a suggestion.
bool changesThePixels(std::string_view type) {
    const bool critical = type[0] >= 'A' && type[0] <= 'Z';
    return type == "tRNS" || (critical && type != "PLTE");
}

// The one or more IDAT chunks joined; nothing when one is damaged, when there is none, or when another chunk
// changes the pixels.
std::optional<std::string> pictureData(std::string_view bytes) {
    std::size_t at = kSignature.size();
    nextChunk(bytes, at);  // the header, already checked
    std::string joined;
    while (at < bytes.size()) {
        const auto chunk = nextChunk(bytes, at);
        if (!chunk) return std::nullopt;
        if (chunk->type == "IEND") break;
        if (chunk->type != "IDAT") {
            if (changesThePixels(chunk->type)) return std::nullopt;
            continue;
        }
        if (!chunk->soundCrc) return std::nullopt;
        joined.append(chunk->data);
    }
    if (joined.empty()) return std::nullopt;
    return joined;
}

// Each filter guesses a byte from the byte of the pixel to its left, the one above and the one above-left, and
// stores the difference. `unfilterRow` undoes one row of `length` bytes from `in` into `row`, which may be `in` or
// lie anywhere before it in the same buffer; `above` is the row above, already undone, or zeros. A row depends on
// the pixel to its left, so the work goes a pixel at a time, with the samples of a pixel side by side.
#if defined(__SSE2__)

// Where there are four bytes to a pixel this is exact; with three, the fourth byte read and written is the next
// pixel's, which the next step puts right: there must be a byte to spare after the row and after `in`.
__m128i loadPixel(const Byte* at) {
    std::int32_t pixel = 0;
    std::memcpy(&pixel, at, sizeof pixel);
    return _mm_cvtsi32_si128(pixel);
}

void storePixel(Byte* at, __m128i pixel) {
    const std::int32_t bytes = _mm_cvtsi128_si32(pixel);
    std::memcpy(at, &bytes, sizeof bytes);
}

__m128i choose(__m128i mask, __m128i chosen, __m128i otherwise) {
    return _mm_or_si128(_mm_and_si128(mask, chosen), _mm_andnot_si128(mask, otherwise));
}

__m128i absolute(__m128i value) {
    return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value));
}

template <std::size_t kBytes>
bool unfilterRow(Byte filter, const Byte* in, Byte* row, const Byte* above, std::size_t length) {
    const __m128i zero = _mm_setzero_si128();
    switch (filter) {
        case None: std::memmove(row, in, length); return true;
        case Sub: {
            __m128i left = zero;
            for (std::size_t i = 0; i < length; i += kBytes) {
                left = _mm_add_epi8(left, loadPixel(in + i));
                storePixel(row + i, left);
            }
            return true;
        }
        case Up: {
            std::size_t i = 0;
            for (; i + sizeof(__m128i) <= length; i += sizeof(__m128i)) {
                const __m128i sum = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)),
                                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), sum);
            }
            for (; i < length; ++i) row[i] = static_cast<Byte>(in[i] + above[i]);
            return true;
        }
        case Average: {
            // The rounded-up mean, less one where the sum is odd.
            const __m128i ones = _mm_set1_epi8(1);
            __m128i left = zero;
            for (std::size_t i = 0; i < length; i += kBytes) {
                const __m128i up = loadPixel(above + i);
                const __m128i odd = _mm_and_si128(_mm_xor_si128(left, up), ones);
                left = _mm_add_epi8(_mm_sub_epi8(_mm_avg_epu8(left, up), odd), loadPixel(in + i));
                storePixel(row + i, left);
            }
            return true;
        }
        case Paeth: {
            // In sixteen-bit lanes: the guess is whichever of the three is nearest left + above - aboveLeft.
            __m128i left = zero;
            __m128i aboveLeft = zero;
            for (std::size_t i = 0; i < length; i += kBytes) {
                const __m128i up = _mm_unpacklo_epi8(loadPixel(above + i), zero);
                const __m128i towardsLeft = absolute(_mm_sub_epi16(up, aboveLeft));
                const __m128i leftRise = _mm_sub_epi16(left, aboveLeft);
                const __m128i towardsAbove = absolute(leftRise);
                const __m128i towardsBoth = absolute(_mm_add_epi16(leftRise, _mm_sub_epi16(up, aboveLeft)));
                const __m128i nearest = _mm_min_epi16(towardsLeft, _mm_min_epi16(towardsAbove, towardsBoth));
                const __m128i guess = choose(_mm_cmpeq_epi16(towardsLeft, nearest), left,
                                             choose(_mm_cmpeq_epi16(towardsAbove, nearest), up, aboveLeft));
                const __m128i pixel = _mm_add_epi8(_mm_packus_epi16(guess, guess), loadPixel(in + i));
                storePixel(row + i, pixel);
                left = _mm_unpacklo_epi8(pixel, zero);
                aboveLeft = up;
            }
            return true;
        }
        default: return false;
    }
}

#else

int paethPredictor(int left, int above, int aboveLeft) {
    const int towardsLeft = std::abs(above - aboveLeft);
    const int towardsAbove = std::abs(left - aboveLeft);
    const int towardsBoth = std::abs(left + above - 2 * aboveLeft);
    if (towardsLeft <= towardsAbove && towardsLeft <= towardsBoth) return left;
    return towardsAbove <= towardsBoth ? above : aboveLeft;
}

template <std::size_t kBytes>
bool unfilterRow(Byte filter, const Byte* in, Byte* row, const Byte* above, std::size_t length) {
    switch (filter) {
        case None: std::memmove(row, in, length); return true;
        case Sub:
            for (std::size_t i = 0; i < kBytes; ++i) row[i] = in[i];
            for (std::size_t i = kBytes; i < length; i += kBytes) {
                for (std::size_t k = 0; k < kBytes; ++k)
                    row[i + k] = static_cast<Byte>(in[i + k] + row[i + k - kBytes]);
            }
            return true;
        case Up:
            for (std::size_t i = 0; i < length; ++i) row[i] = static_cast<Byte>(in[i] + above[i]);
            return true;
        case Average:
            for (std::size_t i = 0; i < kBytes; ++i) row[i] = static_cast<Byte>(in[i] + (above[i] >> 1));
            for (std::size_t i = kBytes; i < length; i += kBytes) {
                for (std::size_t k = 0; k < kBytes; ++k) {
                    row[i + k] = static_cast<Byte>(in[i + k] + ((row[i + k - kBytes] + above[i + k]) >> 1));
                }
            }
            return true;
        case Paeth:
            for (std::size_t i = 0; i < kBytes; ++i) row[i] = static_cast<Byte>(in[i] + above[i]);
            for (std::size_t i = kBytes; i < length; i += kBytes) {
                for (std::size_t k = 0; k < kBytes; ++k) {
                    const int predicted = paethPredictor(row[i + k - kBytes], above[i + k], above[i + k - kBytes]);
                    row[i + k] = static_cast<Byte>(in[i + k] + predicted);
                }
            }
            return true;
        default: return false;
    }
}

#endif

struct Decompressor {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

bool inflate(std::string_view data, Byte* out, std::size_t size) {
    const std::unique_ptr<libdeflate_decompressor, Decompressor> decompressor(libdeflate_alloc_decompressor());
    return decompressor && libdeflate_zlib_decompress(decompressor.get(), data.data(), data.size(), out, size,
                                                      nullptr) == LIBDEFLATE_SUCCESS;
}

// Four bytes a pixel: the filtered rows, each one byte longer, are inflated into the pixels themselves, and each
// row is undone into its place, which lies before the rest of the filtered data.
std::optional<Image> decodeRgba(const Header& header, std::string_view data) {
    const std::size_t stride = static_cast<std::size_t>(header.width) * 4;
    const auto height = static_cast<std::size_t>(header.height);
    const std::size_t filtered = height * (stride + 1);
    std::vector<Color4> pixels((filtered + sizeof(Color4) - 1) / sizeof(Color4));
    auto* bytes = reinterpret_cast<Byte*>(pixels.data());
    if (!inflate(data, bytes, filtered)) return std::nullopt;

    const std::vector<Byte> zeros(stride);
    for (std::size_t y = 0; y < height; ++y) {
        const Byte* in = bytes + y * (stride + 1);
        Byte* row = bytes + y * stride;
        if (!unfilterRow<4>(in[0], in + 1, row, y == 0 ? zeros.data() : row - stride, stride)) return std::nullopt;
    }
    return Image(header.width, header.height, std::move(pixels));
}

// Three bytes a pixel: each row is undone into a line of its own, then widened into opaque pixels.
std::optional<Image> decodeRgb(const Header& header, std::string_view data) {
    const std::size_t stride = static_cast<std::size_t>(header.width) * 3;
    const auto height = static_cast<std::size_t>(header.height);
    const std::size_t filtered = height * (stride + 1);
    std::vector<Byte> rows(filtered + 1);  // a byte to spare, as the last pixel is read in four
    if (!inflate(data, rows.data(), filtered)) return std::nullopt;

    std::vector<Color4> pixels(static_cast<std::size_t>(header.width) * height);
    std::vector<Byte> lines(3 * (stride + 1));  // zeros above the first row, then this row and the one above
    const Byte* above = lines.data();
    for (std::size_t y = 0; y < height; ++y) {
        const Byte* in = rows.data() + y * (stride + 1);
        Byte* line = lines.data() + (1 + y % 2) * (stride + 1);
        if (!unfilterRow<3>(in[0], in + 1, line, above, stride)) return std::nullopt;
        above = line;
        Color4* pixel = pixels.data() + y * header.width;
        for (std::size_t x = 0; x < stride; x += 3, ++pixel) *pixel = Color4(line[x], line[x + 1], line[x + 2], 255);
    }
    return Image(header.width, header.height, std::move(pixels));
}

}  // namespace

bool isPlain(std::string_view bytes) {
    return plainHeader(bytes).has_value();
}

std::optional<Image> decode(std::string_view bytes) {
    const auto header = plainHeader(bytes);
    if (!header) return std::nullopt;
    const auto data = pictureData(bytes);
    const std::size_t filtered = static_cast<std::size_t>(header->height) * (header->width * header->channels + 1);
    if (!data || data->size() * kMostInflation < filtered) return std::nullopt;
    return header->channels == 4 ? decodeRgba(*header, *data) : decodeRgb(*header, *data);
}

}  // namespace engine::png
