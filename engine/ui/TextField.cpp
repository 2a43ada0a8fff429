/*
 * Edits a single line of text with a caret, a length limit and an input method's unfinished
 * composition. The keyboard's calls change m_characters through replace(), or m_composition, which
 * stays apart until its text is inserted. refresh() then hands the text block what shownText()
 * builds from both, or the placeholder when that is empty. Positions count decoded characters, not
 * bytes, and m_caret must never exceed the length of m_characters. Editing starts in
 * beginEditing() and ends in onFocusLost(), or in onStageChanged() when the field leaves the
 * stage.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/text/Utf8.h"

namespace engine::ui {
namespace {

constexpr char32_t kPasswordDot = U'\u2022';
constexpr Color4 kPlaceholderTint{255, 255, 255, 110};
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5F;
constexpr const char* kBlinkTimer = "caretBlink";

/// What may go into a single line: line breaks and tabs become spaces, other control characters are dropped.
std::u32string printable(const std::string& text) {
    std::u32string characters = decodeUtf8(text);
    std::ranges::replace(characters, U'\n', U' ');
    std::ranges::replace(characters, U'\t', U' ');
    // Runs after the replacements, since it would drop line breaks and tabs too. "a\r\nb" becomes
    // "a b".
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7f'; });
    return characters;
}

}  // namespace

TextField* TextField::create(Size size) {
    auto* field = make<TextField>();
    if (!size.isEmpty()) field->setSize(size);
    return field;
}

TextField::TextField() {
    setTouchable(true);
}

void TextField::setPlaceholder(std::string placeholder) {
    m_placeholder = std::move(placeholder);
    refresh();
}

void TextField::setPassword(bool password) {
    m_password = password;
    refresh();
}

void TextField::setSize(Size size) {
    // From now on refresh() no longer fits the field to its text. It calls Widget::setSize()
    // itself so as not to set this flag.
    m_hasOwnSize = true;
    Widget::setSize(size);
}

std::string TextField::shownText() const {
    std::u32string shown = m_characters;
    shown.insert(m_caret, m_composition);
    // One dot for each character, composition included, so caret positions still match the block.
    // "abc" with "x" composed at 1 shows four dots.
    if (m_password) shown.assign(shown.size(), kPasswordDot);
    return encodeUtf8(shown);
}

void TextField::onTextChanged() {
    std::u32string characters = decodeUtf8(text());
    // replace() stores its characters before it calls setText(), so its own edits count as no
    // change here and leave the caret alone. A different text sends the caret to the end.
    if (characters != m_characters) {
        m_characters = std::move(characters);
        m_caret = m_characters.size();
    }
    refresh();
}

void TextField::refresh() {
    const std::string shown = shownText();
    block().setText(shown.empty() ? m_placeholder : shown);
    if (!m_hasOwnSize) Widget::setSize(block().size());
}

// The keyboard

void TextField::beginEditing() {
    if (m_editing) return;
    keepAliveDuring([this] {
        Director::instance().textInput().focus(this, this);
        m_editing = true;
        moveCaret(m_characters.size());
        m_onBegan();
    });
}

void TextField::endEditing() {
    // Only the keyboard is given up here; onFocusLost() does the rest.
    if (m_editing) Director::instance().textInput().blur();
}

void TextField::onCancelled() {
    emit(m_onCancel);
}

void TextField::onFocusLost() {
    if (!m_editing) return;
    m_editing = false;
    unschedule(kBlinkTimer);
    keepAliveDuring([this] {
        onComposition({});
        // The compose handler may just have taken the field off the stage, and then the end is not
        // announced.
        if (isOnStage()) m_onEnded();
    });
}

void TextField::onStageChanged(bool onStage) {
    // The screen is going: give the keyboard back, but do not tell the screen that the player has finished.
    if (onStage || !m_editing) return;
    // Cleared before blur(), so that onFocusLost() returns early and calls no handler. The
    // composition is likewise cleared directly, without onComposition() and its callback.
    m_editing = false;
    m_composition.clear();
    unschedule(kBlinkTimer);
    refresh();
    Director::instance().textInput().blur();
}

void TextField::onTextInserted(const std::string& text) {
    std::u32string characters = printable(text);
    if (m_maxLength > 0) {
        const auto limit = static_cast<std::size_t>(m_maxLength);
        // With a limit of 10 and 8 characters present, 2 of 5 typed ones fit. The inner minimum
        // keeps the unsigned subtraction from wrapping when the text is already over the limit.
        characters.resize(std::min(characters.size(), limit - std::min(m_characters.size(), limit)));
    }
    if (characters.empty()) return onComposition({});

    m_composition.clear();
    replace(m_caret, 0, characters);
}

void TextField::onComposition(const std::string& text) {
    std::u32string composition = printable(text);
    if (composition == m_composition) return;
    m_composition = std::move(composition);
    refresh();
    emit(m_onCompose);
}

void TextField::onEditKey(EditKey key) {
    if (!m_composition.empty()) return;  // the input method is using the keys
    const std::size_t length = m_characters.size();
    switch (key) {
        case EditKey::Backspace:
            if (m_caret > 0) replace(m_caret - 1, 1, {});
            break;
        case EditKey::Delete:
            if (m_caret < length) replace(m_caret, 1, {});
            break;
        case EditKey::Left: moveCaret(m_caret > 0 ? m_caret - 1 : 0); break;
        case EditKey::Right: moveCaret(std::min(m_caret + 1, length)); break;
        case EditKey::Home: moveCaret(0); break;
        case EditKey::End: moveCaret(length); break;
        case EditKey::Enter:
            // The return handler may let go of the field, which endEditing() still needs.
            keepAliveDuring([this] {
                m_onReturn();
                endEditing();
            });
            break;
    }
}

void TextField::replace(std::size_t from, std::size_t count, std::u32string_view characters) {
    m_characters.replace(from, count, characters);
    // Must precede setText(): after the last character is deleted, the old caret would lie beyond
    // the end, and the insert in shownText() would throw.
    moveCaret(from + characters.size());
    const std::string changed = encodeUtf8(m_characters);
    setText(changed);
    emit(m_onChange, changed);
}

void TextField::moveCaret(std::size_t position) {
    m_caret = position;
    // Lit again, with the timer restarted, so the caret stays visible for a full half second after
    // each move.
    m_caretLit = true;
    unschedule(kBlinkTimer);
    schedule(kBlinkTimer, kBlinkSeconds, [this] { m_caretLit = !m_caretLit; });
}

// Drawing

/// Where the text starts in its box: by its alignment or, when it is too long, so that the caret shows.
float TextField::textOffset(float boxWidth, float caretX) {
    const float spare = boxWidth - block().size().width;
    // In a box 100 wide with the caret at 150, the text shifts by -52 and the caret fills 98 to
    // 100. With the caret at 40 the text starts at 0, as it does when not editing.
    if (spare < 0) return m_editing ? std::min(boxWidth - kCaretWidth - caretX, 0.0F) : 0;
    return style().align == Align::Left ? 0 : style().align == Align::Center ? spare / 2 : spare;
}

void TextField::draw(Renderer& renderer, const DrawState& state) {
    const Rect box = textBox();
    const bool empty = m_characters.empty() && m_composition.empty();
    // When empty, the block holds the placeholder, so the caret goes to its start instead of being
    // measured.
    const float caretX = empty ? 0 : block().offsetOf(m_caret + m_composition.size());
    const float left = box.minX() + textOffset(box.size.width, caretX);
    const float middle = box.center().y;
    const bool overflows = block().size().width > box.size.width;

    if (overflows) renderer.pushClip(state, box);
    const DrawState letters{state.transform, empty ? state.tint * kPlaceholderTint : state.tint};
    block().draw(renderer, letters, {left, middle - block().size().height / 2}, color());
    // Underlines the composition, from the caret's place in the stored text to the caret as drawn.
    if (!m_composition.empty()) {
        const float start = block().offsetOf(m_caret);
        renderer.drawRect(state, {left + start, middle - fontSize() / 2 - 1, caretX - start, 1}, {});
    }
    if (m_editing && m_caretLit) {
        renderer.drawRect(state, {left + caretX, middle - fontSize() / 2, kCaretWidth, fontSize()}, {});
    }
    if (overflows) renderer.popClip();
}

void TextField::copyFrom(const Widget& source) {
    const auto& field = static_cast<const TextField&>(source);
    m_placeholder = field.m_placeholder;
    m_maxLength = field.m_maxLength;
    m_password = field.m_password;
    m_hasOwnSize = field.m_hasOwnSize;
    // Comes last, so that a refresh during the base's copy already uses the new placeholder and
    // password setting.
    Label::copyFrom(source);
}

}  // namespace engine::ui
