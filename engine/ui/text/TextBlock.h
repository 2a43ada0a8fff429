#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawState.h"
#include "engine/ui/text/TextStyle.h"

namespace engine {
class Renderer;
}

namespace engine::ui {

class Typeface;
struct Font;
struct MeasuredCharacter;

/// A text set in lines. Setting it needs no GL context; drawing takes its glyphs from the shared atlas.
class TextBlock {
public:
    const std::string& text() const { return m_text; }
    void setText(const std::string& text);
    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);

    /// The style's area where that is given, and otherwise what the text takes up.
    Size size() const { return m_size; }
    int lineCount() const { return m_lineCount; }
    /// Where the character of that index starts, or the text's end; for texts of one line.
    float offsetOf(std::size_t character) const;

    /// `corner` is the block's lower-left one. The state's tint colours the letters; `ownColor` is the part of it
    /// that was chosen for this text, since dark letters go without the font's outline.
    void draw(Renderer& renderer, const DrawState& state, Vec2 corner, Color3 ownColor) const;

private:
    struct Glyph {
        char32_t character = 0;
        Typeface* face = nullptr;  ///< Null for a character that leaves no ink.
        Vec2 pen;                  ///< On the baseline, from the block's lower-left corner.
    };

    void layOut();
    std::vector<MeasuredCharacter> chooseGlyphs(const Font& font);
    void drawGlyphs(Renderer& renderer, const DrawState& state, Vec2 corner, float outline) const;

    std::string m_text;
    TextStyle m_style;

    std::vector<Glyph> m_glyphs;
    Size m_size;
    int m_lineCount = 0;
    float m_fittedFontSize = 0;
    float m_fontOutline = 0;
    Color3 m_fontOutlineColor;
};

}  // namespace engine::ui
