#pragma once

#include "engine/ui/TextWidget.h"

namespace engine::ui {

class BitmapFont;

/// One line of text whose characters are pictures, from a bitmap font file.
class BitmapLabel : public TextWidget {
public:
    static BitmapLabel* create(const std::string& fontFile = {}, std::string text = {});

    BitmapLabel();
    ~BitmapLabel() override;

    void setFontFile(const std::string& path);

    std::string_view typeName() const override { return "bitmapLabel"; }

protected:
    void setFont(BitmapFont* font);

    void onTextChanged() override;
    void draw(Renderer& renderer, const DrawState& state) override;
    Widget* createBlank() const override { return create(); }
    void copyFrom(const Widget& source) override;

private:
    RefPtr<BitmapFont> m_font;
    std::u32string m_characters;
};

}  // namespace engine::ui
