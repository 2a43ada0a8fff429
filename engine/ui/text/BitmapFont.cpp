/*
 * Builds fonts from one picture, either from a JSON description or by cutting it into equal cells,
 * and measures and draws lines with them. Both ways fill m_glyphs, which measure() and draw() read
 * by the same advances, so the measured width matches the drawn line.
 */
#include "engine/ui/text/BitmapFont.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/ui/JsonView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/text/Utf8.h"

namespace engine::ui {

BitmapFont* BitmapFont::load(const std::string& path) {
    static std::map<std::string, WeakPtr<BitmapFont>> inUse;
    WeakPtr<BitmapFont>& font = inUse[files::resolve(path)];
    // The cache holds weak pointers, so a font that has died is read again. A failed read leaves
    // null and is tried anew on the next call.
    if (!font) font = read(path);
    return font;
}

BitmapFont* BitmapFont::read(const std::string& path) {
    const auto parsed = JsonView::parseFile(path);
    if (!parsed) return nullptr;

    const JsonView file(*parsed);
    const float scale = file["scale"].number(1);
    SpriteFrame* picture = findPicture(file["picture"].text());
    if (!picture || scale <= 0) {
        log::warn("The bitmap font \"{}\" has no usable picture", path);
        return nullptr;
    }

    const float lineHeight = file["lineHeight"].number();
    auto* font = make<BitmapFont>(picture, lineHeight / scale);
    for (const std::string& key : file["glyphs"].keys()) {
        const JsonView entry = file["glyphs"][key];
        const Vec2 topLeft = entry.point();
        const Size size{entry.at(2).number(), entry.at(3).number()};
        const Vec2 offset{entry.at(4).number(), lineHeight - entry.at(5).number() - size.height};
        // The file counts y downwards from the top, the glyph upwards from the bottom. With a
        // picture 256 high, lineHeight 40, scale 2 and the entry [10, 20, 12, 16, 1, 8, 14], the
        // part starts at (10, 220), the box is 6 by 8 at (0.5, 8), and the advance is 7. Only the
        // box and the advance are scaled; the part stays in picture units.
        font->m_glyphs[decodeUtf8(key)[0]] = {
            .part = {{topLeft.x, picture->size().height - topLeft.y - size.height}, size},
            .box = {offset / scale, size * (1 / scale)},
            .advance = entry.at(6).number() / scale,
        };
    }
    return font;
}

BitmapFont* BitmapFont::cutStrip(SpriteFrame* picture, Size cell, char32_t first) {
    if (!picture || cell.width < 1 || cell.height < 1) return nullptr;

    auto* font = make<BitmapFont>(picture, cell.height);
    // Rounds down, so a cell cut off by the picture's edge is left out.
    const int columns = static_cast<int>(picture->size().width / cell.width);
    const int rows = static_cast<int>(picture->size().height / cell.height);
    for (int i = 0; i < columns * rows; ++i) {
        // Cells run left to right from the top row. In a 64 by 40 picture with 16 by 20 cells,
        // cell 5 is in column 1 of the second row, at (16, 0).
        const Vec2 corner{static_cast<float>(i % columns) * cell.width,
                          picture->size().height - static_cast<float>(i / columns + 1) * cell.height};
        font->m_glyphs[first + static_cast<char32_t>(i)] = {{corner, cell}, {{}, cell}, cell.width};
    }
    return font;
}

Size BitmapFont::measure(std::u32string_view text) const {
    float width = 0;
    for (const char32_t character : text) {
        if (const auto glyph = m_glyphs.find(character); glyph != m_glyphs.end()) width += glyph->second.advance;
    }
    return {width, m_lineHeight};
}

void BitmapFont::draw(Renderer& renderer, const DrawState& state, std::u32string_view text, Vec2 corner) const {
    Vec2 pen = corner;
    for (const char32_t character : text) {
        const auto found = m_glyphs.find(character);
        if (found == m_glyphs.end()) continue;

        const Glyph& glyph = found->second;
        // An empty part, such as a space, draws nothing but still moves the pen.
        if (!glyph.part.isEmpty()) {
            renderer.drawFramePart(state, *m_picture, glyph.part, {pen + glyph.box.origin, glyph.box.size});
        }
        pen.x += glyph.advance;
    }
}

}  // namespace engine::ui
