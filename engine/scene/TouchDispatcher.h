#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Touch.h"

namespace engine {

class Object;

/// Offers the one touch to its listeners: lower priority first, and the newest first among equals.
class TouchDispatcher {
public:
    /// A press must travel this many points before it counts as moving, or no mouse could ever tap.
    static constexpr float DeadZone = 8;

    /// `owner` is the object that the listener is part of. It is kept alive during its calls only, and the
    /// registration ends with it. A listener that swallows keeps the touches that it claims from those behind it.
    /// Adding a listener again changes its priority and leaves it the touch that it holds.
    void add(Object* owner, TouchListener* listener, int priority, bool swallows);
    void remove(const TouchListener* listener);
    void clear();

    /// Input, in design coordinates.
    void press(Vec2 location);
    void move(Vec2 location);
    void release(Vec2 location);
    void cancel();
    void wheel(Vec2 location, float notches);

    bool isPressed() const { return m_touch.has_value(); }
    /// The owner of the listener that swallowed the touch in progress, or null.
    Object* swallower() const;

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    void finish(void (TouchListener::*handler)(const Touch&));

    Entries m_entries;
    Entries m_claimants;
    std::optional<Touch> m_touch;
    bool m_dragging = false;
};

}  // namespace engine
