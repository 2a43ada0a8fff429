#pragma once

#include "engine/action/Action.h"
#include "engine/ui/Layout.h"
#include "toolkit/Ui.h"

/// A row of equally spaced items that is dragged sideways and comes to rest on one of them. It only keeps the scroll
/// position: item i rests in the middle at -spacing * i.
class SnappingStrip : public Layout {
public:
    float getScrollX() const { return m_scrollX; }
    void setScrollX(float x) { m_scrollX = x; }
    bool isMoving() const { return m_dragging || m_scrolling; }
    /// Called whenever it has come to rest after a drag or a step.
    void addScrollStopEvent(Callback<> handler) { m_onStop = std::move(handler); }

    bool m_dragging = false;
    bool m_scrolling = false;

protected:
    SnappingStrip(int count, int startIndex, float spacing);

    /// Whether the last item is followed by the first.
    virtual bool wraps() const = 0;
    /// Called every frame.
    virtual void placeItems() = 0;

    int count() const { return m_count; }
    float spacing() const { return m_spacing; }
    int currentIndex() const { return m_currentIndex; }
    void jumpTo(int index);
    /// To the previous item with -1, to the next with 1. Only from rest.
    void step(int direction);

    void update(float seconds) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    float snapTarget() const;
    void glide(engine::Action* motion);
    void comeToRest();
    void keepInRange();

    int m_count;
    float m_spacing;
    int m_currentIndex = 0;
    float m_scrollX = 0;
    float m_draggedThisFrame = 0;
    float m_speed = 0;  // of the drag, in points a second
    Callback<> m_onStop;
};

/// Moves a strip's scroll position, and ends exactly on the target. It is run on the strip itself.
class StripScrollTo : public engine::Action {
public:
    static StripScrollTo* createWithHeroSelectUI(SnappingStrip* strip, float seconds, float targetX);
    StripScrollTo(SnappingStrip* strip, float seconds, float targetX);

protected:
    void update(float progress) override;

private:
    WeakPtr<SnappingStrip> m_strip;
    float m_startX;
    float m_targetX;
};
