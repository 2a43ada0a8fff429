#pragma once

#include "toolkit/Ui.h"

/// A text field that looks like a plain label in a clipped panel. A tap starts the editing even while the view is
/// invisible, for screens that show the text in a label of their own.
class VNInputView : public Layout {
public:
    using Handler = Callback<VNInputView*>;

    static VNInputView* create(Size size = {});

    VNInputView();

    const std::string& getText() const { return m_editBox->text(); }
    const std::string& text() const override { return getText(); }
    void setText(const std::string& text);
    /// In characters.
    void setMaxLength(int length) { m_editBox->setMaxLength(length); }
    /// On: every character shows as a dot.
    void setPassword(bool password) { m_editBox->setPassword(password); }
    void setFontSize(float size);
    void setSize(Size size) override;
    bool isAutoCover() const { return m_autoCover; }
    void setAutoCover(bool autoCover) { m_autoCover = autoCover; }

    void startInput();
    void endInput() { m_editBox->endEditing(); }
    bool isEditing() const { return m_editBox->isEditing(); }

    void addStartEditEvent(Handler handler) { m_onStart = std::move(handler); }
    void addTextChangedEvent(Handler handler) { m_onChange = std::move(handler); }
    void addEditDonedEvent(Handler handler) { m_onDone = std::move(handler); }

    std::string_view typeName() const override { return "input"; }

protected:
    void onTapped() override { startInput(); }

private:
    void editingBegan();
    void editingEnded();
    void resetInputView();

    RefPtr<Label> m_label;
    RefPtr<Layout> m_caret;
    RefPtr<EditBox> m_editBox;
    bool m_autoCover = true;
    Handler m_onStart;
    Handler m_onChange;
    Handler m_onDone;
};
