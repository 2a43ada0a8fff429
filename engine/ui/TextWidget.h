#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// What every kind of label shares. Look one up as this when only its text matters.
/// Its size is that of its text, and is known as soon as the text is set.
class TextWidget : public Widget {
public:
    const std::string& text() const override { return m_text; }
    void setText(std::string text);

protected:
    virtual void onTextChanged() {}

private:
    std::string m_text;
};

}  // namespace engine::ui
