#pragma once

#include "engine/ui/TextWidget.h"
#include "engine/ui/text/TextBlock.h"

namespace engine::ui {

/// Text in a TrueType font. setColor() colours the letters.
class Label : public TextWidget {
public:
    static Label* create(std::string text = {}, float fontSize = TextStyle::DefaultFontSize, std::string font = {});

    const TextStyle& style() const { return m_block.style(); }
    void setStyle(const TextStyle& style);

    // Each of these changes one field of the style.
    float fontSize() const { return style().fontSize; }
    void setFontSize(float size);
    void setFont(std::string name);
    /// A width of 0 removes the outline.
    void setOutline(Color3 color, float width);
    /// Wraps at the width; a height of 0 grows with the text.
    void setArea(Size area);
    /// A longer text shrinks to fit.
    void setMaxWidth(float width);
    void setAlignment(Align align, VerticalAlign verticalAlign = VerticalAlign::Top);

    /// The same as setArea().
    void setSize(Size size) override { setArea(size); }

    std::string_view typeName() const override { return "label"; }

protected:
    TextBlock& block() { return m_block; }
    /// Brings the block and the widget's size up to date with the text and the style.
    void onTextChanged() override;
    void draw(Renderer& renderer, const DrawState& state) override;
    Widget* createBlank() const override { return create(); }
    void copyFrom(const Widget& source) override;

private:
    template <class Value>
    void restyle(Value TextStyle::*field, Value value);

    TextBlock m_block;
};

}  // namespace engine::ui
