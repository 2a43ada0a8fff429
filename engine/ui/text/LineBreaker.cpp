#include "engine/ui/text/LineBreaker.h"

#include <string_view>

namespace engine::ui {
namespace {

/// Lets a text fit an area that was made from its own measured width, despite rounding.
constexpr float kSlack = 1.0001F;

/// Scripts that are written without spaces.
bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFFEF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" \u3001\u3002\uFF01\uFF09\uFF0C\uFF1A\uFF1B\uFF1F";
    if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
    const bool afterHyphen = before == U'-' && (after < U'0' || after > U'9');
    return before == U' ' || afterHyphen || isIdeographic(before) || isIdeographic(after);
}

float widthOf(std::span<const MeasuredCharacter> text, std::size_t begin, std::size_t end) {
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += text[i].advance + (i > begin ? text[i].kerning : 0);
    return width;
}

/// Where the line from `begin` stops: at a line feed, at the text's end, or at the next line's first character.
std::size_t endOfLine(std::span<const MeasuredCharacter> text, std::size_t begin, float width) {
    std::size_t lastBreak = begin;
    float used = 0;
    for (std::size_t i = begin; i < text.size(); ++i) {
        const char32_t character = text[i].character;
        if (character == U'\n') return i;
        used += text[i].advance;
        if (i == begin) continue;

        used += text[i].kerning;
        if (mayBreakBetween(text[i - 1].character, character)) lastBreak = i;
        if (width > 0 && used > width * kSlack && character != U' ') return lastBreak > begin ? lastBreak : i;
    }
    return text.size();
}

}  // namespace

std::vector<Line> breakLines(std::span<const MeasuredCharacter> text, float width) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t stop = endOfLine(text, begin, width);
        std::size_t end = stop;
        while (width > 0 && end > begin && text[end - 1].character == U' ') --end;
        lines.push_back({begin, end, widthOf(text, begin, end)});
        begin = stop < text.size() && text[stop].character == U'\n' ? stop + 1 : stop;
    }
    return lines;
}

}  // namespace engine::ui
