#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/text/Typeface.h"

namespace engine::ui {

/// An entry of the font map.
struct Font {
    std::string file;
    float outline = 0;  ///< As a fraction of the font size.
    Color3 outlineColor = colors::Black;
};

/// Turns font names into typefaces by the font map (docs/formats/layout.md). With no map, system fonts serve.
/// A typeface is opened on first use and stays open.
class FontLibrary {
public:
    static FontLibrary& instance();

    /// The default font for an unknown name.
    Font font(const std::string& name);
    /// The font's own typeface or the first fallback that has the character; when none has it, one that draws a box.
    /// Null only when no font file can be read at all.
    Typeface* typefaceFor(const Font& font, char32_t character);

private:
    FontLibrary() = default;

    void followMap();
    Typeface* open(const std::string& file, bool required);

    std::string m_mapPath;
    Font m_default;
    std::map<std::string, Font> m_fonts;
    std::vector<std::string> m_fallbacks;
    std::map<std::string, std::unique_ptr<Typeface>> m_typefaces;
};

}  // namespace engine::ui
