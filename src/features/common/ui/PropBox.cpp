/*
 * Ties the touch phases of an image to a short scale animation and then to the slot kept for that
 * phase. Release and cancel share one path, so both shrink the box and report through the same
 * slot.
 */
#include "features/common/ui/PropBox.h"

#include "engine/action/Actions.h"

namespace {

constexpr float kSwellSeconds = 0.08f;
constexpr float kPressedScale = 1.1f;

}  // namespace

PropBox::PropBox() {
    onPress([this] { pressCall(); });
    onMove([this] { moveCall(); });
    onRelease([this] { releaseCall(); });
    onCancel([this] { releaseCall(); });
}

void PropBox::setImage(const std::string& picture) {
    setPicture(picture);
    setTouchable(true);
}

void PropBox::relax() {
    runAction(engine::actions::scaleTo(kSwellSeconds, 1));
}

bool PropBox::hitTest(Vec2 world) const {
    return !size().isEmpty() && ImageView::hitTest(world);
}

bool PropBox::overlaps(const PropBox& other) const {
    return !size().isEmpty() && !other.size().isEmpty() && worldBounds().intersects(other.worldBounds());
}

void PropBox::pressCall() {
    runAction(engine::actions::scaleTo(kSwellSeconds, kPressedScale));
    // The slot is read at the time of the touch, so a later addPress() replaces the earlier
    // listener.
    m_press(this);
}

void PropBox::releaseCall() {
    relax();
    m_release(this);
}
