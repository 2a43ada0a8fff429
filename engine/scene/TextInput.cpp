/*
 * Forwards keyboard input to one listener, whose raw pointer counts only while the weak reference
 * to its owner is set.
 */
#include "engine/scene/TextInput.h"

#include "engine/scene/KeepAlive.h"

namespace engine {

void TextInput::focus(Object* owner, TextInputListener* listener) {
    if (focused() == listener) return;
    // The old field's handler in blur() could release the new owner, so it is held until stored.
    const RefPtr<Object> kept = owner;
    blur();
    m_owner = owner;
    m_listener = listener;
}

void TextInput::blur() {
    // Clears the owner first, so focused() is already null inside onFocusLost().
    callIfAlive(std::exchange(m_owner, nullptr), [this] { m_listener->onFocusLost(); });
}

void TextInput::cancel() {
    callIfAlive(m_owner, [this] { m_listener->onCancelled(); });
    blur();
}

TextInputListener* TextInput::focused() const {
    return m_owner ? m_listener : nullptr;
}

void TextInput::insert(const std::string& text) {
    callIfAlive(m_owner, [&] { m_listener->onTextInserted(text); });
}

void TextInput::compose(const std::string& text) {
    callIfAlive(m_owner, [&] { m_listener->onComposition(text); });
}

void TextInput::pressKey(EditKey key) {
    callIfAlive(m_owner, [&] { m_listener->onEditKey(key); });
}

}  // namespace engine
