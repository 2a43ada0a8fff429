#pragma once

#include "engine/scene/TextInput.h"
#include "engine/ui/Label.h"

namespace engine::ui {

/// One line of text that the player can edit after tapping it. Enter ends the editing.
/// The handlers hear only of what the player does: setText() calls none.
class TextField : public Label, private TextInputListener {
public:
    static TextField* create(Size size = {});

    TextField();

    /// Shown faintly while the text is empty.
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(std::string placeholder);
    /// The most characters that the player can enter; 0 for no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int characters) { m_maxLength = characters; }
    /// On: every character shows as a dot.
    void setPassword(bool password);
    /// The box that the text scrolls in. Until it is given one, the field has its text's size.
    void setSize(Size size) override;

    /// Takes the keyboard, as a tap does. It works while the field is hidden too.
    void beginEditing();
    void endEditing();
    bool isEditing() const { return m_editing; }
    /// The text as the player sees it: with what the input method has not confirmed yet, or as dots.
    std::string shownText() const;

    void onEditingBegan(Callback<> handler) { m_onBegan = std::move(handler); }
    void onEditingEnded(Callback<> handler) { m_onEnded = std::move(handler); }
    void onChange(Callback<const std::string&> handler) { m_onChange = std::move(handler); }
    /// shownText() has changed though text() has not.
    void onCompose(Callback<> handler) { m_onCompose = std::move(handler); }
    /// Comes before the editing ends.
    void onReturn(Callback<> handler) { m_onReturn = std::move(handler); }
    /// Escape, or the back key: before the edit ends.
    void onCancel(Callback<> handler) { m_onCancel = std::move(handler); }

    std::string_view typeName() const override { return "field"; }

protected:
    /// Where the text goes, in the field's own space.
    virtual Rect textBox() const { return localBounds(); }

    void onTapped() override { beginEditing(); }
    void onTextChanged() override;
    void onStageChanged(bool onStage) override;
    void draw(Renderer& renderer, const DrawState& state) override;
    Widget* createBlank() const override { return create(); }
    void copyFrom(const Widget& source) override;

private:
    void onTextInserted(const std::string& text) override;
    void onEditKey(EditKey key) override;
    void onComposition(const std::string& text) override;
    void onFocusLost() override;
    void onCancelled() override;
    Rect inputArea() const override { return worldBounds(); }

    void replace(std::size_t from, std::size_t count, std::u32string_view characters);
    void moveCaret(std::size_t position);
    void refresh();
    float textOffset(float boxWidth, float caretX);

    std::u32string m_characters;
    std::u32string m_composition;
    std::size_t m_caret = 0;
    std::string m_placeholder;
    int m_maxLength = 0;
    bool m_password = false;
    bool m_hasOwnSize = false;
    bool m_editing = false;
    bool m_caretLit = false;

    Callback<> m_onBegan;
    Callback<> m_onEnded;
    Callback<const std::string&> m_onChange;
    Callback<> m_onCompose;
    Callback<> m_onReturn;
    Callback<> m_onCancel;
};

}  // namespace engine::ui
