/*
 * Follows a touch over the items, keeping at most one pressed, and activates the one still pressed
 * when the touch ends. Sliding onto another item moves the press there; sliding off them all
 * clears it.
 */
#include "engine/scene/Menu.h"

namespace engine {

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    auto* menu = make<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    setTouchPriority(DefaultTouchPriority);
    setTouchEnabled(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    press(itemAt(touch.location));
    return m_pressed;
}

void Menu::onTouchMoved(const Touch& touch) {
    press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& /*touch*/) {
    // Holds the item while press() lets go of it. One taken out of the menu during the touch is
    // not activated.
    const RefPtr<MenuItem> item = m_pressed;
    press(nullptr);
    if (item && item->parent() == this) item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    press(nullptr);
}

void Menu::onStageChanged(bool onStage) {
    Layer::onStageChanged(onStage);
    press(nullptr);
}

MenuItem* Menu::itemAt(Vec2 world) const {
    const auto& order = childrenInDrawOrder();
    // Backwards, so that the item drawn on top wins.
    for (auto child = order.rbegin(); child != order.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(*child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (m_pressed) m_pressed->setPressed(false);
    m_pressed = item;
    if (item) item->setPressed(true);
}

}  // namespace engine
