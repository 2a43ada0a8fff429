#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A button of a Menu, made of up to three pictures. It has the normal picture's size and is anchored at its centre.
class MenuItem : public Node {
public:
    /// The normal picture stands in for one that is null.
    static MenuItem* create(Node* normal, Node* pressed, Node* disabled, std::function<void()> onActivate);

    MenuItem(Node* normal, Node* pressed, Node* disabled, std::function<void()> onActivate);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isPressed() const { return m_isPressed; }
    void setPressed(bool pressed);
    void activate();

private:
    void showCurrentPicture();

    RefPtr<Node> m_normal;
    RefPtr<Node> m_pressed;
    RefPtr<Node> m_disabled;
    std::function<void()> m_onActivate;
    bool m_enabled = true;
    bool m_isPressed = false;
};

}  // namespace engine
