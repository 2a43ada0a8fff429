/*
 * Turns sideways drags and single steps into a scroll position that settles on an item. A drag
 * moves the position directly while update measures its speed; on release snapTarget picks an item
 * and a StripScrollTo glides there. A released drag and a step both end in comeToRest, which fixes
 * the current index and calls the stop handler, unless a new drag cuts in.
 */
#include "features/heroes/ui/SnappingStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"

namespace {

using namespace engine::actions;

constexpr float kFlickSpeed = 100;
constexpr float kSnapSeconds = 0.2F;
constexpr float kStepSeconds = 0.3F;

}  // namespace

SnappingStrip::SnappingStrip(int count, int startIndex, float spacing) : m_count(count), m_spacing(spacing) {
    jumpTo(startIndex);
    setTouchable(true);
    scheduleUpdate();
}

void SnappingStrip::jumpTo(int index) {
    m_currentIndex = index;
    m_scrollX = -m_spacing * static_cast<float>(index);
}

void SnappingStrip::update(float seconds) {
    // Speed comes from this frame's travel alone: 5 points in 0.02 s is 250 a second. A finger
    // held still brings it back to 0, so letting go then is no flick.
    if (m_dragging && seconds > 0) m_speed = std::exchange(m_draggedThisFrame, 0.F) / seconds;
    keepInRange();
    placeItems();
}

void SnappingStrip::keepInRange() {
    if (m_count == 0) return;

    // Five items 100 apart keep the position within -400 to 0 without wrapping. With wrapping it
    // folds into one lap: 120 becomes -380.
    const float length = m_spacing * static_cast<float>(m_count);
    if (!wraps()) {
        m_scrollX = std::clamp(m_scrollX, m_spacing - length, 0.F);
        return;
    }
    m_scrollX = std::fmod(m_scrollX, length);
    if (m_scrollX > 0) m_scrollX -= length;
}

void SnappingStrip::onTouchMoved(const engine::Touch& touch) {
    if (m_count > 1) {
        if (!std::exchange(m_dragging, true)) {
            // The stopped glide will never reach its comeToRest, so m_scrolling has to be cleared
            // here.
            stopAllActions();
            m_scrolling = false;
            m_speed = m_draggedThisFrame = 0;
        }
        m_scrollX += touch.delta().x;
        m_draggedThisFrame += touch.delta().x;
        keepInRange();
    }
    Layout::onTouchMoved(touch);
}

void SnappingStrip::onTouchEnded(const engine::Touch& touch) {
    if (!std::exchange(m_dragging, false)) return Layout::onTouchEnded(touch);

    Layout::onTouchCancelled(touch);  // a drag is no tap
    const float target = snapTarget();
    if (target == m_scrollX) return comeToRest();
    glide(StripScrollTo::createWithHeroSelectUI(this, kSnapSeconds, target));
}

void SnappingStrip::onTouchCancelled(const engine::Touch& touch) {
    Layout::onTouchCancelled(touch);
    m_dragging = false;
}

float SnappingStrip::snapTarget() const {
    // At -130 with spacing 100 these are -100 and -200. A slow release takes the nearer, -100; an
    // exact tie goes to next.
    const float previous = std::ceil(m_scrollX / m_spacing) * m_spacing;
    const float next = std::floor(m_scrollX / m_spacing) * m_spacing;
    if (m_speed > kFlickSpeed) return previous;
    if (m_speed < -kFlickSpeed) return next;
    return previous - m_scrollX < m_scrollX - next ? previous : next;
}

void SnappingStrip::step(int direction) {
    const int wanted = m_currentIndex + direction;
    if (m_count < 2 || (!wraps() && (wanted < 0 || wanted >= m_count))) return;
    if (isMoving() || std::fmod(m_scrollX, m_spacing) != 0) return;

    const float target = m_scrollX - m_spacing * static_cast<float>(direction);
    glide(easeInOut(StripScrollTo::createWithHeroSelectUI(this, kStepSeconds, target), 2));
}

void SnappingStrip::glide(engine::Action* motion) {
    m_scrolling = true;
    runAction(sequence({motion, call([this] { comeToRest(); })}));
}

void SnappingStrip::comeToRest() {
    m_scrolling = false;
    // Folding first keeps the index from going negative: on a wrapping strip, a step back from the
    // first of five ends at 100, folds to -400 and gives 4.
    keepInRange();
    jumpTo(static_cast<int>(std::lround(-m_scrollX / m_spacing)) % m_count);
    emit(m_onStop);
}

StripScrollTo* StripScrollTo::createWithHeroSelectUI(SnappingStrip* strip, float seconds, float targetX) {
    return engine::make<StripScrollTo>(strip, seconds, targetX);
}

// The start is read at construction, so the action should be run at once.
StripScrollTo::StripScrollTo(SnappingStrip* strip, float seconds, float targetX)
    : Action(seconds), m_strip(strip), m_startX(strip->getScrollX()), m_targetX(targetX) {}

void StripScrollTo::update(float progress) {
    if (m_strip) m_strip->setScrollX(std::lerp(m_startX, m_targetX, progress));
}
