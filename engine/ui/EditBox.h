#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/TextField.h"

namespace engine::ui {

/// A text field on a nine-patch. Hidden, it takes no touches: a screen then opens it with beginEditing() and shows
/// the text in a label of its own.
class EditBox : public TextField {
public:
    static EditBox* create(Size size = {}, const std::string& background = {});

    EditBox();

    void setBackground(const std::string& picture);

    bool hitTest(Vec2 world) const override { return isVisible() && TextField::hitTest(world); }
    std::string_view typeName() const override { return "editBox"; }
    Sprite* sprite() const override { return m_background; }

protected:
    Rect textBox() const override;
    void draw(Renderer& renderer, const DrawState& state) override;
    Widget* createBlank() const override { return create(); }
    void copyFrom(const Widget& source) override;

private:
    RefPtr<Picture> m_background;
};

}  // namespace engine::ui
