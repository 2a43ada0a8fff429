/*
 * Shows the content of a hidden edit box through a label and a blinking caret. The edit box owns
 * the text and the editing state, and its callbacks drive the view. resetInputView() copies the
 * shown text to the label and places the caret, so whatever changes the text, the font size or the
 * view's size has to end with it.
 */
#include "toolkit/VNInputView.h"

#include <algorithm>

#include "toolkit/ToolkitHooks.h"

namespace {

constexpr float kFontSize = 26;
constexpr float kEditBoxFontSize = 24;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr const char* kBlinkTimer = "blink";

}  // namespace

VNInputView* VNInputView::create(Size size) {
    auto* view = engine::make<VNInputView>();
    view->setSize(size);
    return view;
}

VNInputView::VNInputView()
    : m_label(Label::create({}, kFontSize)),
      m_caret(Layout::create()),
      m_editBox(EditBox::create({}, "common_littleWhite.png")) {
    setClipping(true);
    setTouchable(true);

    m_label->setAnchor(anchors::Left);
    addChild(m_label);

    m_caret->setBackgroundColor(engine::colors::White);
    m_caret->setVisible(false);
    addChild(m_caret);

    m_editBox->setFontSize(kEditBoxFontSize);
    m_editBox->setAnchor(anchors::BottomLeft);
    // The edit box is neither seen nor touched, so a tap reaches the view, whose onTapped() starts
    // the editing.
    m_editBox->setVisible(false);
    m_editBox->setTouchable(false);
    m_editBox->onEditingBegan([this] { editingBegan(); });
    m_editBox->onEditingEnded([this] { editingEnded(); });
    m_editBox->onCompose([this] { resetInputView(); });
    m_editBox->onChange([this] {
        // The label is brought up to date first, so the handler finds the view already showing the
        // new text.
        resetInputView();
        emit(m_onChange, this);
    });
    addChild(m_editBox);
}

void VNInputView::setText(const std::string& text) {
    m_editBox->setText(text);
    resetInputView();
}

void VNInputView::setFontSize(float size) {
    m_label->setFontSize(size);
    resetInputView();
}

void VNInputView::setSize(Size size) {
    // The base takes the size first, because resetInputView() reads it back through size().
    Layout::setSize(size);
    m_editBox->setSize(size);
    resetInputView();
}

void VNInputView::startInput() {
    m_editBox->beginEditing();
    emit(m_onStart, this);
}

void VNInputView::editingBegan() {
    toolkitHooks().showToolBar(false);
    m_caret->setVisible(true);
    schedule(kBlinkTimer, kBlinkSeconds, [this] { m_caret->setVisible(!m_caret->isVisible()); });
}

void VNInputView::editingEnded() {
    toolkitHooks().showToolBar(true);
    // The timer stops before the caret is hidden, as another tick would show it again.
    unschedule(kBlinkTimer);
    m_caret->setVisible(false);
    emit(m_onDone, this);
}

// A text wider than the view shows its end.
void VNInputView::resetInputView() {
    m_label->setText(m_editBox->shownText());
    const float textWidth = m_label->size().width;
    // In a view 200 wide, a text of 260 starts at -60 and the caret stands at 198, just inside the
    // edge; a text of 80 starts at 0 with the caret at 80.
    m_label->setPosition({std::min(0.0f, size().width - textWidth), size().height / 2});

    m_caret->setSize({kCaretWidth, m_label->fontSize()});
    m_caret->setPosition({std::min(textWidth, size().width - kCaretWidth), (size().height - m_label->fontSize()) / 2});
}
