/*
 * Turns a glyph key into a region of an atlas page, drawing the glyph only when the key is new. On
 * a miss, glyph() has the typeface rasterise at an enlarged scale, reduce() averages that down to
 * real pixels, and store() pastes the result where shelfFor() finds room. Only the last page takes
 * new glyphs. When a page beyond the limit is needed, glyphs, pages and shelves are dropped
 * together, which ends the life of earlier results.
 */
#include "engine/ui/text/GlyphCache.h"

#include <cmath>

#include "engine/ui/text/Typeface.h"

namespace engine::ui {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMaxPages = 8;
constexpr int kShelfStep = 8;
/// Clear pixels around each glyph, so that filtering fades its edges and never reaches a neighbour.
constexpr int kMargin = 1;
// reduce() writes alpha alone, so its pixels stay white and filtering between ink and clear pixels
// cannot tint an edge.
constexpr Color4 kClear{255, 255, 255, 0};

/// The rasteriser knows only whole pixels. Small glyphs are drawn this many times larger and then reduced, which
/// gives them exact sizes, outlines and places.
int oversampling(const GlyphKey& key) {
    const int pixels = key.size / GlyphKey::StepsPerPixel;
    return pixels <= 24 ? 4 : pixels <= 72 ? 2 : 1;
}

// Integer division rounds toward zero, which would misplace ink left of the pen: -3 / 4 gives 0,
// while this gives -1.
int floorDivide(int value, int divisor) {
    return static_cast<int>(std::floor(static_cast<double>(value) / divisor));
}

struct ReducedGlyph {
    Image image;
    Vec2 offset;
};

ReducedGlyph reduce(const GlyphCoverage& fine, int factor) {
    // Rows count downward from the baseline here.
    const int left = floorDivide(fine.left, factor) - kMargin;
    const int top = floorDivide(-fine.top, factor) - kMargin;
    // The fine glyph's place inside the reduced image, in fine pixels. With factor 4, a fine.left
    // of -3 gives left -2 and startX 5, so 10 fine columns land in reduced columns 1 to 3 of 5,
    // and columns 0 and 4 stay clear.
    const int startX = fine.left - left * factor;
    const int startY = -fine.top - top * factor;
    const int width = (startX + fine.width + factor - 1) / factor + kMargin;
    const int height = (startY + fine.height + factor - 1) / factor + kMargin;

    std::vector<int> sums(static_cast<std::size_t>(width * height));
    const std::uint8_t* alpha = fine.alpha.data();
    for (int y = 0; y < fine.height; ++y) {
        int* row = sums.data() + (startY + y) / factor * width;
        for (int x = 0; x < fine.width; ++x) row[(startX + x) / factor] += *alpha++;
    }

    ReducedGlyph reduced{Image(width, height, kClear), {left, -top - height}};
    Color4* pixel = reduced.image.pixels().data();
    for (const int sum : sums) (pixel++)->a = toByte(sum / (factor * factor));
    return reduced;
}

}  // namespace

std::size_t GlyphCache::Hash::operator()(const GlyphKey& key) const {
    constexpr std::size_t kPrime = 1000003;
    std::size_t hash = reinterpret_cast<std::uintptr_t>(key.face);
    for (const int part : {static_cast<int>(key.character), key.size, key.outline, key.shift}) {
        hash = hash * kPrime + static_cast<std::size_t>(part);
    }
    return hash;
}

GlyphCache& GlyphCache::instance() {
    static GlyphCache cache;
    return cache;
}

const CachedGlyph& GlyphCache::glyph(const GlyphKey& key) {
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;

    const int factor = oversampling(key);
    const auto toFine = [&](int steps) {
        return (steps * factor + GlyphKey::StepsPerPixel / 2) / GlyphKey::StepsPerPixel;
    };
    GlyphCoverage fine = key.face->rasterise(key.character, toFine(key.size), toFine(key.outline));
    fine.left += toFine(key.shift);

    CachedGlyph glyph;
    if (!fine.alpha.empty()) {
        const ReducedGlyph reduced = reduce(fine, factor);
        glyph = store(reduced.image, reduced.offset);
    }
    // Inserted only now because store() may clear the map. A glyph without ink is kept too, with a
    // null page, so that it is not rasterised again.
    return m_glyphs[key] = glyph;
}

void GlyphCache::clear() {
    m_glyphs.clear();
    m_pages.clear();
    m_shelves.clear();
}

CachedGlyph GlyphCache::store(const Image& image, Vec2 offset) {
    if (image.width() > kPageSide || image.height() > kPageSide) return {};

    // Rounding up to steps of 8 lets glyphs of similar height share a shelf: 21 becomes 24.
    Shelf& shelf = shelfFor(image.width(), (image.height() + kShelfStep - 1) / kShelfStep * kShelfStep);
    const int left = shelf.used;
    shelf.used += image.width();
    m_pages.back()->paste(left, shelf.top, image);
    return {m_pages.back(), {{left, shelf.top}, image.size()}, offset};
}

GlyphCache::Shelf& GlyphCache::shelfFor(int width, int height) {
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.used + width <= kPageSide) return shelf;
    }

    int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    // Shelf heights are multiples of 8 up to 1024, so an empty page has room for any of them.
    if (m_pages.empty() || top + height > kPageSide) {
        if (m_pages.size() == kMaxPages) clear();
        m_pages.push_back(makeRef<Texture>(Image(kPageSide, kPageSide, kClear)));
        m_shelves.clear();
        top = 0;
    }
    return m_shelves.emplace_back(Shelf{top, height});
}

}  // namespace engine::ui
