#pragma once

#include "toolkit/Ui.h"

/// A page view that a quick swipe turns too, however short, and that hides the pages out of view.
class VNPageView : public PageView {
public:
    static VNPageView* create(Size size = {});

    void setScrollalbe(bool scrollable) { setScrollable(scrollable); }
    int getPage() const { return currentPage(); }
    /// On at first. Switch it off where neighbouring pages are meant to peep in.
    void setHidesOutsidePages(bool hides) { m_hidesOutsidePages = hides; }

protected:
    void onDragPressed(Vec2 point) override;
    void onDragMoved(Vec2 point) override;
    void onDragReleased(Vec2 point) override;
    void update(float seconds) override;

    /// Turns the page if it has been dragged past half the width or, at this speed, swiped.
    void settle(float swipeSpeed);

private:
    bool m_hidesOutsidePages = true;
    float m_lastTouchX = 0;
    float m_travelThisFrame = 0;
    float m_speed = 0;  // over the last frame, in points a second
};
