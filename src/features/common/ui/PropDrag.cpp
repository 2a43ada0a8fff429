/*
 * Leads the touches of the registered boxes into virtual handlers and supplies a default drag for
 * them. A press notes where the icon stood, a long enough move hangs it under the root, and a
 * release flies it back. There is one set of start values, so they describe the icon last pressed,
 * and noteStart() has to run before a lift for the way home to be right.
 */
#include "features/common/ui/PropDrag.h"

#include <cmath>

#include "engine/action/Actions.h"

namespace {

constexpr float kLiftDistance = 6;
constexpr int kLiftedZ = 1000;
constexpr float kFlightSeconds = 0.1f;

}  // namespace

PropDrag::Boxes PropDrag::hooked(Boxes boxes) {
    for (const auto& box : boxes) {
        box->addPress([this](PropBox* touched) { touchBegin(touched); });
        box->addMove([this](PropBox* touched) { touchMove(touched); });
        box->addRelease([this](PropBox* touched) { touchRelease(touched); });
    }
    return boxes;
}

void PropDrag::touchBegin(PropBox* icon) {
    if (icon->isDragEnabled()) noteStart(icon);
}

void PropDrag::touchMove(PropBox* icon) {
    const Vec2 travel = icon->touch().location - icon->touch().start;
    // Each axis is tested alone: a travel of (5, 5) lifts nothing, while (7, 0) does.
    const bool farEnough = std::abs(travel.x) > kLiftDistance || std::abs(travel.y) > kLiftDistance;
    if (icon->isDragEnabled() && farEnough) followFinger(icon);
}

void PropDrag::touchRelease(PropBox* icon) {
    if (icon->isDragEnabled()) propMoveBack(icon);
}

void PropDrag::noteStart(PropBox* icon) {
    m_dragging = false;
    // The flight runs under the root and needs the point on the screen; the final placing needs
    // the position within the old parent.
    m_startPoint = icon->worldPosition();
    m_startPosition = icon->position();
    m_startParent = icon->parent();
}

void PropDrag::followFinger(PropBox* icon) {
    if (!icon->isOnStage()) return;  // a redraw has replaced it under the finger

    if (icon->parent() != root()) root()->addChild(icon, kLiftedZ);
    icon->setPosition(root()->toLocal(icon->touch().location));
    m_dragging = true;
}

PropBox* PropDrag::dropTargetOf(const PropBox* icon) const {
    for (const auto& cell : m_cells) {
        if (cell->isBright() && cell->overlaps(*icon)) return cell;
    }
    return nullptr;
}

void PropDrag::propMoveBack(PropBox* icon) {
    using namespace engine::actions;
    // An icon that is not under the root was not lifted, so the touches must not be switched off
    // for it.
    if (icon->parent() != root()) return;

    // Touches come back in propMoveBackCall(), which the sequence runs after the flight.
    setBoxesTouchable(false);
    icon->runAction(sequence({
        moveTo(kFlightSeconds, root()->toLocal(m_startPoint)),
        call([this, icon] { propMoveBackCall(icon); }),
    }));
}

void PropDrag::propMoveBackCall(PropBox* icon) {
    if (Node* home = m_startParent; home && icon->parent() != home) home->addChild(icon);
    icon->setPosition(m_startPosition);
    setBoxesTouchable(true);
}

void PropDrag::setBoxesTouchable(bool touchable) {
    for (const auto& cell : m_cells) cell->setTouchable(touchable);
    for (const auto& icon : m_icons) icon->setTouchable(touchable);
}
