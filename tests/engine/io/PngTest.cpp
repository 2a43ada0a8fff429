/*
 * Compares png::decode with SDL_image on PNG files built here byte by byte. A noise picture is
 * filtered row by row, compressed and wrapped in chunks, then read back by both readers, which
 * must agree with the original pixels. Other tests spoil such files, or use kinds of PNG that
 * png::decode declines, and check whether Image::decode still reads them through SDL_image.
 */
#include "engine/io/Png.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

#include "tests/support/PngFiles.h"

using namespace engine;
using namespace test::png;

namespace {

using Byte = std::uint8_t;

// Picks the neighbour nearest to left + above - aboveLeft; ties go to left, then above, an order
// that encoder and decoder must share. With left 10, above 25 and aboveLeft 20 the estimate is 15,
// the distances are 5, 10 and 5, and left wins the tie.
int paeth(int left, int above, int aboveLeft) {
    const int estimate = left + above - aboveLeft;
    const int towardsLeft = std::abs(estimate - left);
    const int towardsAbove = std::abs(estimate - above);
    const int towardsBoth = std::abs(estimate - aboveLeft);
    if (towardsLeft <= towardsAbove && towardsLeft <= towardsBoth) return left;
    return towardsAbove <= towardsBoth ? above : aboveLeft;
}

// Noise, which meets every case of every filter (ties among the Paeth guesses too), with clear and solid pixels.
Image picture() {
    Image image(61, 40);
    // The fixed seed gives the same noise on each call.
    std::minstd_rand noise(7);
    for (Color4& pixel : image.pixels()) {
        const auto byte = [&] { return static_cast<int>(noise() % 256); };
        pixel = Color4(byte(), byte(), byte(), byte());
        // About one pixel in five gets an extreme alpha: a green of 10 makes it clear, a green of
        // 15 solid.
        if (pixel.g % 5 == 0) pixel.a = pixel.g % 2 == 0 ? 0 : 255;
    }
    return image;
}

struct Encoding {
    int channels = 4;
    std::function<Byte(int row)> filterOf = [](int row) { return static_cast<Byte>(row % 5); };
    // Must not be 0, as encode divides by it.
    int idatChunks = 3;
};

// The rows filtered as `encoding` says, in a file that every PNG reader takes.
std::string filteredRows(const Image& image, const Encoding& encoding) {
    const int channels = encoding.channels;
    const int stride = image.width() * channels;
    const auto sample = [&](int x, int y) -> int {  // byte x of row y, 0 outside the picture
        // Filters take neighbours before the first pixel or above the first row as 0.
        if (x < 0 || y < 0) return 0;
        const Color4 pixel = image.at(x / channels, y);
        const Byte bytes[] = {pixel.r, pixel.g, pixel.b, pixel.a};
        return bytes[x % channels];
    };
    std::string rows;
    for (int y = 0; y < image.height(); ++y) {
        const Byte filter = encoding.filterOf(y);
        // Each row starts with its filter number, so it takes stride + 1 bytes.
        rows += static_cast<char>(filter);
        for (int x = 0; x < stride; ++x) {
            const int left = sample(x - channels, y), above = sample(x, y - 1), aboveLeft = sample(x - channels, y - 1);
            // Predictions use the picture's own bytes, not filtered ones, as the decoder will have
            // restored those by then. The average is taken in int: 200 and 100 give 150, with no
            // wrap at 256.
            const int predicted = filter == 1   ? left
                                  : filter == 2 ? above
                                  : filter == 3 ? (left + above) / 2
                                  : filter == 4 ? paeth(left, above, aboveLeft)
                                                : 0;
            // The difference wraps at 256: 3 - 10 is stored as 249, and the decoder's 249 + 10 =
            // 259 comes back to 3.
            rows += static_cast<char>(sample(x, y) - predicted);
        }
    }
    return rows;
}

std::string encode(const Image& image, const Encoding& encoding = {}) {
    const std::string packed = zlib(filteredRows(image, encoding));
    std::string file = std::string(kSignature) + header(image.width(), image.height(), encoding.channels);
    // A chunk that readers must skip. The length is given because the text holds a NUL: 7 + 1 + 7
    // = 15.
    file += chunk("tEXt", std::string("Comment\0ignored", 15));
    // Rounded up so that no more than idatChunks pieces result: 10 bytes in 3 chunks make 4, 4 and
    // 2. The compressed stream runs on across them.
    const std::size_t piece = packed.size() / encoding.idatChunks + 1;
    for (std::size_t at = 0; at < packed.size(); at += piece) file += chunk("IDAT", packed.substr(at, piece));
    return file + chunk("IEND", "");
}

Image opaque(Image image) {
    for (Color4& pixel : image.pixels()) pixel.a = 255;
    return image;
}

TEST(PngTest, EveryRowFilterOfRgbAndRgbaReadsAsSdlImageReadsIt) {
    const Image original = picture();
    for (const int channels : {3, 4}) {
        for (int filter = 0; filter <= 5; ++filter) {  // 5: each row its own filter
            SCOPED_TRACE(fmt::format("{} channels, filter {}", channels, filter));
            const Encoding encoding{channels,
                                    [filter](int row) { return static_cast<Byte>(filter < 5 ? filter : row % 5); }};
            const std::string file = encode(original, encoding);
            // Three channels carry no alpha, so such a file reads back as solid.
            const Image expected = channels == 4 ? original : opaque(original);
            ASSERT_TRUE(png::isPlain(file));
            const auto read = png::decode(file);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->size(), expected.size());
            EXPECT_EQ(read->pixels(), expected.pixels());
            // Checks the encoder as well: a mistake shared by encode and png::decode would show up
            // here.
            EXPECT_EQ(readBySdlImage(file)->pixels(), expected.pixels());
        }
    }
}

TEST(PngTest, DamagedFilesAreRefusedHereAndLeftToSdlImage) {
    const Image original = picture();
    const std::string sound = encode(original, {.idatChunks = 1});
    // The first byte after the chunk's type, from which the cut and the flipped bit below are
    // measured.
    const std::size_t data = sound.find("IDAT") + 4;
    // Spoils the rows before the file is built around them. A row takes 61 * 4 + 1 = 245 bytes, so
    // index 8 * 245 = 1960 is the filter byte of row 8, and dropping 245 bytes removes the last
    // row.
    const auto withRows = [&](const std::function<void(std::string&)>& spoil) {
        std::string rows = filteredRows(original, {});
        spoil(rows);
        return file(61, 40, 4, rows);
    };
    const struct {
        const char* what;
        std::string file;
    } damaged[] = {
        {"cut inside the picture data", sound.substr(0, data + 20)},
        {"a wrong CRC on the picture data",
         [&] {
             std::string file = sound;
             file[data + 5] ^= 0x10;
             return file;
         }()},
        {"an unknown filter", withRows([](std::string& rows) { rows[8 * (61 * 4 + 1)] = 5; })},
        {"a row too few", withRows([](std::string& rows) { rows.resize(rows.size() - (61 * 4 + 1)); })},
        {"no picture data", std::string(kSignature) + header(61, 40, 4) + chunk("IEND", "")},
    };
    for (const auto& [what, file] : damaged) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(png::decode(file));
        EXPECT_FALSE(Image::decode(file));
    }
    // SDL_image lets a byte too many pass with a warning, and so the picture is still read.
    const std::string tooLong = withRows([](std::string& rows) { rows += 'x'; });
    EXPECT_FALSE(png::decode(tooLong));
    EXPECT_EQ(Image::decode(tooLong)->pixels(), original.pixels());
    // A few bytes cannot hold a large picture: it is refused before the pixels are made.
    const std::string huge = file(16000, 16000, 4, std::string(40, '\0'));
    EXPECT_TRUE(png::isPlain(huge));
    // The pixels would take 16000 * 16000 * 4 = 1,024,000,000 bytes.
    EXPECT_FALSE(png::decode(huge));
}

TEST(PngTest, OtherKindsOfPngAndTransparentColoursAreLeftToSdlImage) {
    SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 8, SDL_PIXELFORMAT_INDEX8);
    const SDL_Color palette[] = {{250, 10, 20, 255}, {5, 200, 90, 255}};
    SDL_SetPaletteColors(indexed->format->palette, palette, 0, 2);
    for (int y = 0; y < 2; ++y) {
        // Rows are pitch bytes apart, which may be more than the width. The two colours alternate
        // like a chessboard, so (0, 0) has the first and (3, 0) and (0, 1) the second.
        for (int x = 0; x < 4; ++x) static_cast<Byte*>(indexed->pixels)[y * indexed->pitch + x] = (x + y) % 2;
    }
    SDL_RWops* written = SDL_RWFromFile((testing::TempDir() + "indexed.png").c_str(), "wb");
    // SDL_TRUE closes the stream, so the file is complete before it is opened for reading.
    ASSERT_EQ(IMG_SavePNG_RW(indexed, written, SDL_TRUE), 0);
    SDL_FreeSurface(indexed);

    SDL_RWops* read = SDL_RWFromFile((testing::TempDir() + "indexed.png").c_str(), "rb");
    std::string file(static_cast<std::size_t>(SDL_RWsize(read)), '\0');
    SDL_RWread(read, file.data(), 1, file.size());
    SDL_RWclose(read);

    EXPECT_FALSE(png::isPlain(file));
    // An RGB file with a transparent colour has that colour clear.
    const std::string rows = std::string{0, 10, 20, 30, 40, 50, 60} + std::string{0, 10, 20, 30, 10, 20, 30};
    // tRNS gives one 16-bit sample per channel, here the colour (10, 20, 30), which the rows hold
    // at (0, 0) and (1, 1).
    const std::string keyed = std::string(kSignature) + header(2, 2, 3) +
                              chunk("tRNS", std::string{0, 10, 0, 20, 0, 30}) + chunk("IDAT", zlib(rows)) +
                              chunk("IEND", "");
    EXPECT_FALSE(png::decode(keyed));
    const auto clear = Image::decode(keyed);
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->at(0, 0).a, 0);
    EXPECT_EQ(clear->at(1, 0), Color4(40, 50, 60, 255));
    EXPECT_EQ(clear->at(1, 1).a, 0);

    const auto image = Image::decode(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->at(0, 0), Color4(250, 10, 20, 255));
    EXPECT_EQ(image->at(3, 0), Color4(5, 200, 90, 255));
    EXPECT_EQ(image->at(0, 1), Color4(5, 200, 90, 255));
}

}  // namespace
