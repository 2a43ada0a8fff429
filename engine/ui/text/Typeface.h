#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine::ui {

/// How much of each pixel a glyph covers, row by row from the top.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the first column.
    int top = 0;   ///< From the baseline up to the first row's upper edge.
    std::vector<std::uint8_t> alpha;
};

/// One TrueType file. Its measures are fractions of the font size, so a text has the same shape at every scale.
class Typeface {
public:
    /// Null when the bytes are not a font.
    static std::unique_ptr<Typeface> open(std::string bytes);
    ~Typeface();

    bool has(char32_t character) const;
    float advance(char32_t character);
    float kerning(char32_t left, char32_t right);

    /// The glyph at a size in pixels, grown on every side by `outline` pixels.
    GlyphCoverage rasterise(char32_t character, int size, int outline);

private:
    struct Closer {
        void operator()(_TTF_Font* font) const;
    };
    using Handle = std::unique_ptr<_TTF_Font, Closer>;

    explicit Typeface(std::string bytes);
    Handle openHandle() const;

    std::string m_bytes;
    Handle m_measurer;
    Handle m_rasteriser;
    std::unordered_map<char32_t, float> m_advances;
    std::unordered_map<std::uint64_t, float> m_kernings;
};

}  // namespace engine::ui
