/*
 * Declares a layer that turns touches into presses of its items, sharing one pressed item between
 * the touch handlers.
 */
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

/// A layer whose MenuItem children can be tapped. It starts at (0, 0).
class Menu : public Layer {
public:
    // Below a plain layer's 0, so menus are served first.
    static constexpr int DefaultTouchPriority = -128;

    static Menu* create(const std::vector<MenuItem*>& items = {});

    Menu();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onStageChanged(bool onStage) override;

private:
    MenuItem* itemAt(Vec2 world) const;
    void press(MenuItem* item);

    // Null when nothing is pressed; owning, so an item removed mid-touch stays valid.
    RefPtr<MenuItem> m_pressed;
};

}  // namespace engine
