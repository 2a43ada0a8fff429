/*
 * Decides on release which page to settle on, from the current page's position and the speed of
 * the swipe. Moves add up their travel, update() turns it into a speed once a frame, and settle()
 * uses the last speed measured.
 */
#include "toolkit/VNPageView.h"

#include <cmath>

namespace {

constexpr float kSwipeSpeed = 500;

}  // namespace

VNPageView* VNPageView::create(Size size) {
    auto* view = engine::make<VNPageView>();
    view->setSize(size);
    return view;
}

void VNPageView::onDragPressed(Vec2 point) {
    m_lastTouchX = toLocal(point).x;
    PageView::onDragPressed(point);
}

void VNPageView::onDragMoved(Vec2 point) {
    const float x = toLocal(point).x;  // the view may be turned
    // Several moves can arrive in one frame, so the travel is summed until update() takes it.
    m_travelThisFrame += x - std::exchange(m_lastTouchX, x);
    PageView::onDragMoved(point);
}

void VNPageView::onDragReleased(Vec2 point) {
    // This calls Scroller directly and passes over PageView's own handler, whose place settle()
    // takes.
    Scroller::onDragReleased(point);
    settle(m_speed);
}

void VNPageView::update(float seconds) {
    PageView::update(seconds);
    if (seconds > 0) m_speed = std::exchange(m_travelThisFrame, 0) / seconds;

    if (!m_hidesOutsidePages) return;
    for (Layout* each : pages()) each->setVisible(std::abs(each->positionX()) < size().width);
}

void VNPageView::settle(float swipeSpeed) {
    const Layout* current = page(currentPage());
    if (!current) return;

    const float x = current->positionX();
    const float halfWidth = size().width / 2;
    int wanted = currentPage();
    if (x <= -halfWidth || swipeSpeed < -kSwipeSpeed) {
        ++wanted;
    } else if (x >= halfWidth || swipeSpeed > kSwipeSpeed) {
        --wanted;
    }

    // Past the first or last page there is no wanted page, so the current one slides back to x =
    // 0.
    if (page(wanted)) {
        scrollToPage(wanted);
    } else {
        movePages(-x);
    }
}
