#pragma once

#include <string>

#include "base/TextColour.h"

/// One piece of a VNLabel: a text in a named colour.
class VNColorText {
public:
    static VNColorText create(std::string text, TextColour::COLOR_NAME name) { return {std::move(text), name}; }

    VNColorText(std::string text, TextColour::COLOR_NAME name)
        : m_text(std::move(text)), m_color(TextColour::getColour(name)) {}

    const std::string& getText() const { return m_text; }
    engine::Color3 getColor() const { return m_color; }

private:
    std::string m_text;
    engine::Color3 m_color;
};
