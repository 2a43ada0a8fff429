#pragma once

#include "engine/ui/ImageView.h"

namespace engine::ui {

/// A box whose mark a tap puts on or takes off.
class CheckBox : public ImageView {
public:
    static CheckBox* create(const std::string& box = {}, const std::string& mark = {});

    CheckBox();
    ~CheckBox() override;

    void setMarkPicture(const std::string& name);
    bool isSelected() const { return m_selected; }
    /// Calls no handler.
    void setSelected(bool selected) { m_selected = selected; }
    /// Called with the new state after a tap.
    void onToggle(Callback<bool> handler) { m_onToggle = std::move(handler); }

    std::string_view typeName() const override { return "checkbox"; }

protected:
    void onTapped() override;
    void draw(Renderer& renderer, const DrawState& state) override;
    Widget* createBlank() const override { return create(); }
    void copyFrom(const Widget& source) override;

private:
    RefPtr<SpriteFrame> m_mark;
    bool m_selected = false;
    Callback<bool> m_onToggle;
};

}  // namespace engine::ui
