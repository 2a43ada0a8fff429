#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Geometry.h"

namespace engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// A field that can hold the keyboard. All text is UTF-8.
class TextInputListener {
public:
    /// Typed, pasted, or confirmed in the input method.
    virtual void onTextInserted(const std::string& text) = 0;
    virtual void onEditKey(EditKey key) = 0;
    /// What the input method has so far; empty when it has ended.
    virtual void onComposition(const std::string& /*text*/) {}
    virtual void onFocusLost() {}
    /// Escape, or the back key, gives up the edit; the focus goes next.
    virtual void onCancelled() {}
    /// In design coordinates; the input method puts its candidates beside it.
    virtual Rect inputArea() const { return {}; }

protected:
    ~TextInputListener() = default;
};

/// Sends the keyboard to the one field that has the focus.
class TextInput {
public:
    /// `owner` is the object that the listener is part of; the focus ends with it.
    void focus(Object* owner, TextInputListener* listener);
    /// Takes the focus from whichever field has it, and tells that field.
    void blur();
    /// The same, after telling the field that its edit is given up.
    void cancel();
    /// Null when no field has the focus.
    TextInputListener* focused() const;

    // Input
    void insert(const std::string& text);
    void compose(const std::string& text);
    void pressKey(EditKey key);

private:
    WeakPtr<Object> m_owner;
    TextInputListener* m_listener = nullptr;
};

}  // namespace engine
