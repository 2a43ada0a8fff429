#pragma once

#include "engine/ui/Layout.h"

namespace engine::ui {

/// What scroll views and page views share: a clipping panel that is dragged by touches on itself or on any widget
/// inside it. Its content counts from its lower-left corner, whatever its anchor.
/// Its update() runs every frame; an override calls the base.
class Scroller : public Layout {
public:
    Scroller();

    /// Off, or while it is not touchable, the player cannot move it. Code still can.
    bool isScrollable() const { return m_scrollable; }
    void setScrollable(bool scrollable) { m_scrollable = scrollable; }
    bool isDragging() const { return m_dragging; }

protected:
    // Points are in world coordinates. Every press is followed by a release, with or without moves in between.
    virtual void onDragPressed(Vec2 point);
    virtual void onDragMoved(Vec2 point);
    virtual void onDragReleased(Vec2 point);
    /// Moves the content by a step of the finger, in the scroller's own space.
    virtual void dragBy(Vec2 step) = 0;
    /// Whether a drag that sets off this way (in the scroller's own space) is one for this scroller.
    virtual bool scrollsAlong(Vec2 travel) const = 0;
    /// Positive notches roll toward the start of the content.
    virtual void onWheel(float notches) = 0;

    /// The finger's speed of late, in points a second.
    Vec2 dragVelocity() const { return m_dragVelocity; }

    void onStageChanged(bool onStage) override;
    void update(float seconds) override;
    void copyFrom(const Widget& source) override;

private:
    friend class Widget;
    friend class WidgetLayer;

    /// The nearest scroller that the player may move, starting at `node` and going outward.
    static Scroller* around(Node* node);
    /// The nearest of those that takes this touch's drag.
    static Scroller* around(Node* node, const Touch& touch);

    bool m_scrollable = true;
    bool m_dragging = false;
    Vec2 m_dragPoint;
    Vec2 m_travelThisFrame;
    Vec2 m_dragVelocity;
};

}  // namespace engine::ui
