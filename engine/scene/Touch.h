#pragma once

#include "engine/render/Geometry.h"

namespace engine {

/// A finger or the pressed mouse, in design coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// What the TouchDispatcher talks to.
class TouchListener {
public:
    /// True claims the touch: the listener then hears its moves and its end.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    /// The system took the touch away.
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    /// Positive notches roll away from the player. True keeps the turn from the listeners behind.
    virtual bool onWheel(Vec2 /*location*/, float /*notches*/) { return false; }

    /// While false, no new touch or wheel turn is offered.
    virtual bool acceptsTouches() const { return true; }

protected:
    ~TouchListener() = default;
};

}  // namespace engine
