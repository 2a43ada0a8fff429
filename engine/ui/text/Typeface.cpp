/*
 * Reads glyph measures and pixels from one font held in memory, through two SDL_ttf handles on the
 * same bytes. The measurer stays at its opening size without an outline, so advance() and
 * kerning() can cache fractions of that size, while rasterise() changes the size and outline of
 * the other handle. The bytes must outlive both handles, and both must close before the library is
 * released.
 */
#include "engine/ui/text/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine::ui {
namespace {

/// The library measures in whole pixels; at this size they are fine enough to scale down.
constexpr int kMeasuringSize = 1024;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
    // The pitch is in bytes and may exceed the row's pixels, so the step is taken before the cast.
    // Blended surfaces are 32-bit ARGB, with alpha in the top eight bits.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

/// The smallest rectangle of the surface that holds all its ink, placed from the surface's top-left corner.
GlyphCoverage cropToInk(const SDL_Surface& surface) {
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        int first = 0, end = surface.w;
        while (first < end && alphaAt(surface, first, y) == 0) ++first;
        while (first < end && alphaAt(surface, end - 1, y) == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // With no ink in any row, right is still 0; the empty alpha tells GlyphCache that there is
    // nothing to store.
    if (right <= left) return {};

    GlyphCoverage glyph{right - left, bottom - top, left, -top, {}};
    glyph.alpha.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
    std::uint8_t* out = glyph.alpha.data();
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) *out++ = alphaAt(surface, x, y);
    }
    return glyph;
}

}  // namespace

void Typeface::Closer::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

std::unique_ptr<Typeface> Typeface::open(std::string bytes) {
    std::unique_ptr<Typeface> face(new Typeface(std::move(bytes)));
    if (!face->m_measurer || !face->m_rasteriser) return nullptr;
    return face;
}

Typeface::Typeface(std::string bytes) : m_bytes(std::move(bytes)) {
    TTF_Init();  // counted: each typeface keeps the library up
    m_measurer = openHandle();
    m_rasteriser = openHandle();
}

Typeface::~Typeface() {
    // Left to themselves, the members would be destroyed after this body, and so after TTF_Quit.
    m_measurer.reset();
    m_rasteriser.reset();
    TTF_Quit();
}

Typeface::Handle Typeface::openHandle() const {
    if (m_bytes.empty()) return nullptr;
    // SDL reads from m_bytes without copying them. SDL_TRUE hands the stream to SDL_ttf, which
    // closes it along with the font.
    SDL_RWops* source = SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size()));
    Handle font(TTF_OpenFontRW(source, SDL_TRUE, kMeasuringSize));
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

bool Typeface::has(char32_t character) const {
    return TTF_GlyphIsProvided32(m_measurer.get(), character) != 0;
}

float Typeface::advance(char32_t character) {
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(m_measurer.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

float Typeface::kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so A before V and V before A are separate
    // entries.
    const auto [entry, isNew] = m_kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        const int pixels = TTF_GetFontKerningSizeGlyphs32(m_measurer.get(), left, right);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

GlyphCoverage Typeface::rasterise(char32_t character, int size, int outline) {
    TTF_Font* font = m_rasteriser.get();
    // The handle keeps the last call's outline. Clearing it first makes the metrics those of the
    // bare glyph; the outline is added by hand below.
    TTF_SetFontOutline(font, 0);
    if (TTF_SetFontSize(font, size) != 0) return {};

    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    const int ascent = TTF_FontAscent(font);

    TTF_SetFontOutline(font, outline);
    const Surface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The surface starts at the pen and the ascent line, moved out by the outline and by any ink beyond them.
    GlyphCoverage glyph = cropToInk(*surface);
    // With minX -2 and outline 1, the surface starts 3 pixels left of the pen, so ink from its
    // column 1 gets left -2. With an ascent of 20 above maxY, ink from row 3 gets top -3 + 21 =
    // 18.
    glyph.left += std::min(minX, 0) - outline;
    glyph.top += std::max(maxY, ascent) + outline;
    return glyph;
}

}  // namespace engine::ui
