#include "engine/ui/text/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphCache.h"
#include "engine/ui/text/LineBreaker.h"
#include "engine/ui/text/Utf8.h"

namespace engine::ui {
namespace {

// As fractions of the font size. They are the same for every font, so that a change of font moves nothing and
// capitals sit in the middle of their line.
constexpr float kLineHeight = 1.2F;
constexpr float kBaseline = 0.25F;

/// A text too tall for its area shrinks by this step, down to this share of its size.
constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestShare = 0.5F;
constexpr float kLargestGlyphPixels = 400;

float lineHeight(float fontSize) {
    return std::round(fontSize * kLineHeight);
}

float heightOf(const std::vector<Line>& lines, float fontSize) {
    return static_cast<float>(lines.size()) * lineHeight(fontSize);
}

/// In fractions of the font size.
float widestOf(const std::vector<Line>& lines) {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest;
}

struct FittedText {
    float fontSize;
    std::vector<Line> lines;
};

FittedText fit(std::span<const MeasuredCharacter> text, const TextStyle& style) {
    const auto setAt = [&](float size) { return FittedText{size, breakLines(text, style.area.width / size)}; };

    FittedText fitted = setAt(style.fontSize);
    while (style.area.height > 0 && fitted.lines.size() > 1 &&
           heightOf(fitted.lines, fitted.fontSize) > style.area.height &&
           fitted.fontSize > style.fontSize * kSmallestShare) {
        fitted = setAt(fitted.fontSize * kShrinkStep);
    }

    const float widest = widestOf(fitted.lines);
    if (style.maxWidth > 0 && widest * fitted.fontSize > style.maxWidth) fitted.fontSize = style.maxWidth / widest;
    return fitted;
}

/// The share of the spare room that goes before the text.
float leadingShare(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5F : 1;
}

float leadingShare(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Center ? 0.5F : 1;
}

bool isDark(Color3 color) {
    return color.r * 3 + color.g * 6 + color.b < 900 && std::max(color.r, color.b) < 170;
}

/// How a block's points become the pixels of its glyphs.
class PixelGrid {
public:
    explicit PixelGrid(const Transform& transform) : m_origin(transform.tx, transform.ty) {
        const Director& director = Director::instance();
        const Size viewport = director.viewport().size;
        const Size design = director.designSize();
        if (!viewport.isEmpty() && !design.isEmpty()) {
            m_scale = {viewport.width / design.width, viewport.height / design.height};
        }

        m_aligned = transform.keepsAxes() && std::abs(transform.a - 1) < kExact && std::abs(transform.d - 1) < kExact;
        if (!m_aligned) m_scale = m_scale * coarseZoom(transform);
    }

    /// A length in the steps of a GlyphKey.
    int steps(float points) const {
        const float pixels = std::min(points * m_scale.y, kLargestGlyphPixels);
        return static_cast<int>(std::lround(pixels * GlyphKey::StepsPerPixel));
    }

    /// Moves the pen on to a whole pixel, where that is possible, and gives the steps by which the glyph must make
    /// up for it. Half pixels are enough for even spacing.
    int snap(Vec2& pen) const {
        if (!m_aligned) return 0;
        const float halves = std::round((m_origin.x + pen.x) * m_scale.x * 2);
        const float whole = std::floor(halves / 2);
        pen = Vec2{whole / m_scale.x, std::round((m_origin.y + pen.y) * m_scale.y) / m_scale.y} - m_origin;
        return halves == whole * 2 ? 0 : GlyphKey::StepsPerPixel / 2;
    }

    /// `enlargement` makes up for a glyph that was too large to be rasterised at its size.
    Rect box(Vec2 pen, const CachedGlyph& glyph, float enlargement) const {
        const Vec2 unit{enlargement / m_scale.x, enlargement / m_scale.y};
        return {pen.x + glyph.offset.x * unit.x, pen.y + glyph.offset.y * unit.y, glyph.region.size.width * unit.x,
                glyph.region.size.height * unit.y};
    }

    float enlargement(float fontSize) const { return std::max(fontSize * m_scale.y / kLargestGlyphPixels, 1.0F); }

private:
    static constexpr float kExact = 0.0001F;

    /// A scaled text uses one of a few sizes, so that an animation does not rasterise it anew in every frame.
    static float coarseZoom(const Transform& transform) {
        const float zoom = std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
        return zoom <= 0.55F ? 0.5F : zoom <= 1.1F ? 1 : zoom <= 2.2F ? 2 : 3;
    }

    Vec2 m_origin;
    Vec2 m_scale{1, 1};
    bool m_aligned = false;
};

}  // namespace

void TextBlock::setText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

void TextBlock::setStyle(const TextStyle& style) {
    m_style = style;
    layOut();
}

float TextBlock::offsetOf(std::size_t character) const {
    return character < m_glyphs.size() ? m_glyphs[character].pen.x : m_size.width;
}

void TextBlock::layOut() {
    m_glyphs.clear();
    m_lineCount = 0;
    m_size = m_style.area;
    if (m_text.empty() || m_style.fontSize <= 0) return;

    const Font font = FontLibrary::instance().font(m_style.font);
    const std::vector<MeasuredCharacter> measured = chooseGlyphs(font);
    const auto [fontSize, lines] = fit(measured, m_style);
    m_fittedFontSize = fontSize;
    m_fontOutline = font.outline * fontSize;
    m_fontOutlineColor = font.outlineColor;
    m_lineCount = static_cast<int>(lines.size());
    if (m_size.width <= 0) m_size.width = widestOf(lines) * fontSize;
    if (m_size.height <= 0) m_size.height = heightOf(lines, fontSize);

    float bottom = m_size.height - (m_size.height - heightOf(lines, fontSize)) * leadingShare(m_style.verticalAlign);
    for (const Line& line : lines) {
        bottom -= lineHeight(fontSize);
        Vec2 pen{(m_size.width - line.width * fontSize) * leadingShare(m_style.align), bottom + kBaseline * fontSize};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) pen.x += measured[i].kerning * fontSize;
            m_glyphs[i].pen = pen;
            pen.x += measured[i].advance * fontSize;
        }
    }
}

std::vector<MeasuredCharacter> TextBlock::chooseGlyphs(const Font& font) {
    std::vector<MeasuredCharacter> measured;
    Typeface* previous = nullptr;
    for (char32_t character : decodeUtf8(m_text)) {
        if (character == U'\t') character = U' ';
        Typeface* face = character < U' ' ? nullptr : FontLibrary::instance().typefaceFor(font, character);
        const float kerning = face && face == previous ? face->kerning(measured.back().character, character) : 0;
        measured.push_back({character, kerning, face ? face->advance(character) : 0});
        m_glyphs.push_back({character, character == U' ' ? nullptr : face, {}});
        previous = face;
    }
    return measured;
}

void TextBlock::draw(Renderer& renderer, const DrawState& state, Vec2 corner, Color3 ownColor) const {
    if (m_glyphs.empty() || state.tint.a == 0) return;

    const float outline = m_style.outlineWidth.value_or(isDark(ownColor) ? 0 : m_fontOutline);
    if (outline > 0) {
        // It shows through translucent letters, so it fades faster than they do.
        const int alpha = state.tint.a * state.tint.a / 255;
        const Color4 color(m_style.outlineColor.value_or(m_fontOutlineColor), alpha);
        drawGlyphs(renderer, {state.transform, color}, corner, outline);
    }
    drawGlyphs(renderer, state, corner, 0);
}

void TextBlock::drawGlyphs(Renderer& renderer, const DrawState& state, Vec2 corner, float outline) const {
    const PixelGrid grid(state.transform);
    const float enlargement = grid.enlargement(m_fittedFontSize);
    GlyphKey key{.size = grid.steps(m_fittedFontSize), .outline = grid.steps(outline / enlargement)};
    if (key.size < GlyphKey::StepsPerPixel) return;

    GlyphCache& cache = GlyphCache::instance();
    for (const Glyph& glyph : m_glyphs) {
        if (!glyph.face) continue;
        Vec2 pen = corner + glyph.pen;
        key.face = glyph.face;
        key.character = glyph.character;
        key.shift = grid.snap(pen);

        const CachedGlyph& cached = cache.glyph(key);
        if (cached.page) renderer.drawTexture(state, cached.page, cached.region, grid.box(pen, cached, enlargement));
    }
}

}  // namespace engine::ui
