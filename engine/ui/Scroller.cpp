/*
 * Follows one drag at a time and measures its speed for the scrollers built on it. Presses, moves
 * and releases arrive in world coordinates; each move becomes a local step for dragBy(), and
 * update() turns the steps of a frame into a running average. The static searches choose which of
 * several nested scrollers gets a touch.
 */
#include "engine/ui/Scroller.h"

#include <algorithm>

namespace engine::ui {
namespace {

/// The finger's speed is averaged over about this many seconds.
constexpr float kVelocityMemory = 0.06F;

}  // namespace

Scroller::Scroller() {
    setOrigin(Origin::Corner);
    setTouchable(true);
    setClipping(true);
}

Scroller* Scroller::around(Node* node) {
    for (; node; node = node->parent()) {
        auto* scroller = dynamic_cast<Scroller*>(node);
        if (scroller && scroller->m_scrollable && scroller->isTouchable()) return scroller;
    }
    return nullptr;
}

Scroller* Scroller::around(Node* node, const Touch& touch) {
    for (Scroller* scroller = around(node); scroller; scroller = around(scroller->parent())) {
        // A scroller that refuses the direction passes the drag outward, so a sideways list can
        // sit inside a vertical one.
        if (scroller->scrollsAlong(scroller->toLocal(touch.location) - scroller->toLocal(touch.start))) return scroller;
    }
    return nullptr;
}

void Scroller::onDragPressed(Vec2 point) {
    m_dragging = true;
    m_dragPoint = point;
    m_travelThisFrame = {};
    m_dragVelocity = {};
}

void Scroller::onDragMoved(Vec2 point) {
    const Vec2 step = toLocal(point) - toLocal(m_dragPoint);
    // Kept up to date even while scrolling is off, so that turning it on in mid-drag causes no
    // jump.
    m_dragPoint = point;
    if (!m_scrollable) return;
    m_travelThisFrame += step;
    dragBy(step);
}

void Scroller::onDragReleased(Vec2) {
    m_dragging = false;
}

void Scroller::onStageChanged(bool onStage) {
    // Scheduled here because removal from a parent ends a node's timers, and a list may be added again.
    if (onStage) scheduleUpdate();
}

void Scroller::update(float seconds) {
    if (!m_dragging || seconds <= 0) return;
    const float weight = std::min(seconds / kVelocityMemory, 1.0F);
    // Frames without movement count as zero speed, so a finger held still before its release loses
    // the flick. At 1/60 s the weight is about 0.28.
    m_dragVelocity += (m_travelThisFrame / seconds - m_dragVelocity) * weight;
    m_travelThisFrame = {};
}

void Scroller::copyFrom(const Widget& source) {
    Layout::copyFrom(source);
    m_scrollable = static_cast<const Scroller&>(source).m_scrollable;
}

}  // namespace engine::ui
