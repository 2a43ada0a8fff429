#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine::ui {

class Typeface;

/// One way of drawing one character. Lengths are in quarters of a pixel.
struct GlyphKey {
    static constexpr int StepsPerPixel = 4;

    Typeface* face = nullptr;
    char32_t character = 0;
    int size = 0;
    int outline = 0;
    int shift = 0;  ///< How far right of a whole pixel the pen is.

    bool operator==(const GlyphKey&) const = default;
};

/// A white glyph in the atlas.
struct CachedGlyph {
    Texture* page = nullptr;  ///< Null when it leaves no ink.
    Rect region;
    Vec2 offset;  ///< In pixels, from the pen to the region's lower-left corner.
};

/// The atlas that all TrueType text is drawn from, so that any run of labels is one batch.
/// It fills as glyphs are asked for, and starts afresh when it is full.
class GlyphCache {
public:
    static GlyphCache& instance();

    /// Good until the next call.
    const CachedGlyph& glyph(const GlyphKey& key);
    void clear();

private:
    struct Hash {
        std::size_t operator()(const GlyphKey& key) const;
    };
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    GlyphCache() = default;

    CachedGlyph store(const Image& image, Vec2 offset);
    Shelf& shelfFor(int width, int height);

    std::unordered_map<GlyphKey, CachedGlyph, Hash> m_glyphs;
    std::vector<RefPtr<Texture>> m_pages;
    std::vector<Shelf> m_shelves;  ///< Of the last page.
};

}  // namespace engine::ui
