#pragma once

#include <optional>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine::ui {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// How a text is set, colour apart. Lengths are in points.
struct TextStyle {
    static constexpr float DefaultFontSize = 20;

    /// A name from the font map; empty or unknown means the default font.
    std::string font = {};
    float fontSize = DefaultFontSize;
    /// Unset: the font's own. An outline adds nothing to the text's size.
    std::optional<float> outlineWidth = {};
    std::optional<Color3> outlineColor = {};
    /// Lines wrap at a width above 0. A text too tall for a height above 0 shrinks to fit.
    Size area = {};
    /// Above 0, a wider text shrinks to fit.
    float maxWidth = 0;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

}  // namespace engine::ui
