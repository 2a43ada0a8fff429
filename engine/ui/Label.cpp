/*
 * Keeps a text block in step with the label's text and style. The setters edit a copy of the style
 * and pass it to setStyle(), which ends in onTextChanged(); there the block gets the text and the
 * widget takes the block's size.
 */
#include "engine/ui/Label.h"

namespace engine::ui {

Label* Label::create(std::string text, float fontSize, std::string font) {
    auto* label = make<Label>();
    label->setStyle({.font = std::move(font), .fontSize = fontSize});
    label->setText(std::move(text));
    return label;
}

void Label::setStyle(const TextStyle& style) {
    m_block.setStyle(style);
    onTextChanged();
}

template <class Value>
void Label::restyle(Value TextStyle::*field, Value value) {
    // style() refers to the block's own style, so the change is made on a copy and reaches the
    // block through setStyle().
    TextStyle changed = style();
    changed.*field = std::move(value);
    setStyle(changed);
}

void Label::setFontSize(float size) {
    restyle(&TextStyle::fontSize, size);
}

void Label::setFont(std::string name) {
    restyle(&TextStyle::font, std::move(name));
}

void Label::setArea(Size area) {
    restyle(&TextStyle::area, area);
}

void Label::setMaxWidth(float width) {
    restyle(&TextStyle::maxWidth, width);
}

void Label::setOutline(Color3 color, float width) {
    TextStyle changed = style();
    changed.outlineColor = color;
    changed.outlineWidth = width;
    setStyle(changed);
}

void Label::setAlignment(Align align, VerticalAlign verticalAlign) {
    TextStyle changed = style();
    changed.align = align;
    changed.verticalAlign = verticalAlign;
    setStyle(changed);
}

void Label::onTextChanged() {
    m_block.setText(text());
    // Must be the base class's setSize(): the label's own sets the area, which restyles and would
    // come back here without end.
    Widget::setSize(m_block.size());
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    m_block.draw(renderer, state, localBounds().origin, color());
}

void Label::copyFrom(const Widget& source) {
    TextWidget::copyFrom(source);
    setStyle(static_cast<const Label&>(source).style());
    setText(source.text());
}

}  // namespace engine::ui
