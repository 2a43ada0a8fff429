#pragma once

#include <map>
#include <string>

#include "engine/render/DrawState.h"
#include "engine/render/SpriteFrame.h"

namespace engine {
class Renderer;
}

namespace engine::ui {

/// Characters that are parts of one picture. Those that it lacks are skipped.
class BitmapFont : public Object {
public:
    /// Shared while any label uses it. Null, with a warning, when the file or its picture is missing or damaged.
    static BitmapFont* load(const std::string& path);
    /// Null for a null picture or an empty cell.
    static BitmapFont* cutStrip(SpriteFrame* picture, Size cell, char32_t first);

    BitmapFont(SpriteFrame* picture, float lineHeight) : m_picture(picture), m_lineHeight(lineHeight) {}

    Size measure(std::u32string_view text) const;
    /// `corner` is the line's lower-left one.
    void draw(Renderer& renderer, const DrawState& state, std::u32string_view text, Vec2 corner) const;

private:
    struct Glyph {
        Rect part;  ///< Of the picture, from its lower-left corner.
        Rect box;   ///< From the pen, at the bottom of the line.
        float advance = 0;
    };

    static BitmapFont* read(const std::string& path);

    RefPtr<SpriteFrame> m_picture;
    float m_lineHeight;
    std::map<char32_t, Glyph> m_glyphs;
};

}  // namespace engine::ui
