/*
 * Draws one line of text with a bitmap font. `onTextChanged` decodes the text and takes the size
 * from the font, so `draw` finds the characters ready; `setFont` calls it too, since a new font
 * measures differently. Without a font the size is empty and nothing is drawn.
 */
#include "engine/ui/BitmapLabel.h"

#include "engine/ui/text/BitmapFont.h"
#include "engine/ui/text/Utf8.h"

namespace engine::ui {

BitmapLabel* BitmapLabel::create(const std::string& fontFile, std::string text) {
    auto* label = make<BitmapLabel>();
    label->setFontFile(fontFile);
    label->setText(std::move(text));
    return label;
}

BitmapLabel::BitmapLabel() = default;

BitmapLabel::~BitmapLabel() = default;

void BitmapLabel::setFontFile(const std::string& path) {
    setFont(path.empty() ? nullptr : BitmapFont::load(path));
}

void BitmapLabel::setFont(BitmapFont* font) {
    m_font = font;
    onTextChanged();
}

void BitmapLabel::onTextChanged() {
    m_characters = decodeUtf8(text());
    setSize(m_font ? m_font->measure(m_characters) : Size{});
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    if (m_font) m_font->draw(renderer, state, m_characters, localBounds().origin);
}

void BitmapLabel::copyFrom(const Widget& source) {
    TextWidget::copyFrom(source);
    // The cast needs `source` to be a `BitmapLabel`.
    setFont(static_cast<const BitmapLabel&>(source).m_font);
    setText(source.text());
}

}  // namespace engine::ui
