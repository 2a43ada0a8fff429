/*
 * Shows one of up to three child pictures according to the enabled and pressed flags, and runs a
 * stored callback on activation. The setters record a flag and then have visibility worked out
 * anew from both.
 */
#include "engine/scene/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Node* normal, Node* pressed, Node* disabled, std::function<void()> onActivate) {
    return make<MenuItem>(normal, pressed, disabled, std::move(onActivate));
}

MenuItem::MenuItem(Node* normal, Node* pressed, Node* disabled, std::function<void()> onActivate)
    : m_normal(normal),
      m_pressed(pressed ? pressed : normal),
      m_disabled(disabled ? disabled : normal),
      m_onActivate(std::move(onActivate)) {
    setAnchor(anchors::Center);
    if (normal) setSize(normal->size());
    // Goes over the arguments, not the members, so a normal picture standing in for a missing one
    // is not added again.
    for (Node* picture : {normal, pressed, disabled}) {
        if (!picture) continue;
        picture->setAnchor(anchors::BottomLeft);
        addChild(picture);
    }
    showCurrentPicture();
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    showCurrentPicture();
}

void MenuItem::setPressed(bool pressed) {
    m_isPressed = pressed;
    showCurrentPicture();
}

void MenuItem::activate() {
    // The callback may remove this item, so it runs with the item and its ancestors held.
    if (m_enabled && m_onActivate) keepAliveDuring(m_onActivate);
}

void MenuItem::showCurrentPicture() {
    // Disabled wins over pressed.
    const Node* current = !m_enabled ? m_disabled : m_isPressed ? m_pressed : m_normal;
    for (Node* picture : {m_normal.get(), m_pressed.get(), m_disabled.get()}) {
        if (picture) picture->setVisible(picture == current);
    }
}

}  // namespace engine
