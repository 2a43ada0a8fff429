#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/text/TextBlock.h"

namespace engine::ui {

/// A touchable picture with a pressed look, a dimmed look and an optional title.
/// A look that has no picture of its own is made from the normal one: darker, or grey.
class Button : public ImageView {
public:
    static Button* create(const std::string& normal = {}, const std::string& pressed = {},
                          const std::string& disabled = {});

    Button();
    ~Button() override;

    void setPictures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    void setPressedPicture(const std::string& name);
    /// Shown while the button is not bright.
    void setDisabledPicture(const std::string& name);
    /// On: it grows a little while pressed. Its scale() does not change.
    void setZoomsWhenPressed(bool zooms) { m_zooms = zooms; }

    /// The title, which shrinks to fit the button.
    const std::string& text() const override { return m_title.text(); }
    void setText(const std::string& text) { m_title.setText(text); }
    const TextStyle& textStyle() const { return m_titleStyle; }
    void setTextStyle(const TextStyle& style);
    void setFontSize(float size);
    void setTextColor(Color3 color) { m_titleColor = color; }
    /// From the button's centre.
    void setTextOffset(Vec2 offset) { m_titleOffset = offset; }

    std::string_view typeName() const override { return "button"; }

protected:
    Color3 stateTint() const override;
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawBranch(Renderer& renderer, const DrawState& own, const DrawState& forChildren) override;
    Widget* createBlank() const override { return create(); }
    void copyFrom(const Widget& source) override;

private:
    const SpriteFrame* stateFrame() const;
    void drawTitle(Renderer& renderer, const DrawState& state);

    RefPtr<SpriteFrame> m_pressedFrame;
    RefPtr<SpriteFrame> m_disabledFrame;
    bool m_zooms = false;
    TextStyle m_titleStyle;  ///< As asked for; the block's is narrowed to the button.
    TextBlock m_title;
    Color3 m_titleColor;
    Vec2 m_titleOffset;
};

}  // namespace engine::ui
