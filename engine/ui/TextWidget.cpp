/*
 * Stores the text and calls onTextChanged() only when it differs.
 */
#include "engine/ui/TextWidget.h"

namespace engine::ui {

void TextWidget::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    onTextChanged();
}

}  // namespace engine::ui
