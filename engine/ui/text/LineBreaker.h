#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine::ui {

/// A character and the room that it takes.
struct MeasuredCharacter {
    char32_t character = 0;
    float kerning = 0;  ///< Against the character before it; dropped at the start of a line.
    float advance = 0;
};

/// A run of characters. The spaces at which it was wrapped, and the line feed that ends it, belong to no line.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// Breaks at line feeds and, for a width above 0, between words; a word too long for a line is broken anywhere.
std::vector<Line> breakLines(std::span<const MeasuredCharacter> text, float width);

}  // namespace engine::ui
