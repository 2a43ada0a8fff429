#pragma once

#include <vector>

#include "features/common/ui/PropBox.h"
#include "toolkit/Screen.h"

/// A screen on which icons are dragged between cells. It lifts an icon, keeps it under the finger and can fly it back;
/// what a drop means is for touchRelease() of the deriving screen to say.
class PropDrag : public Screen {
public:
    using Boxes = std::vector<RefPtr<PropBox>>;

    // Both take any list of boxes, and lead their touches to touchBegin(), touchMove() and touchRelease().
    template <class List = Boxes>
    void setPropArray(const List& icons) {
        m_icons = hooked({std::begin(icons), std::end(icons)});
    }
    template <class List = Boxes>
    void setBoxArray(const List& cells) {
        m_cells = hooked({std::begin(cells), std::end(cells)});
    }

    /// Flies a lifted icon home, and nothing can be picked up meanwhile. An icon that was only tapped stays put.
    void propMoveBack(PropBox* icon);
    /// Puts it home at once.
    void propMoveBackCall(PropBox* icon);

protected:
    virtual void touchBegin(PropBox* icon);
    virtual void touchMove(PropBox* icon);
    virtual void touchRelease(PropBox* icon);
    virtual void touchCancel(PropBox* /*icon*/) {}

    /// Whether the icon last pressed has been lifted: on a release, a drop rather than a tap.
    bool isDragging() const { return m_dragging; }
    const Boxes& boxArray() const { return m_cells; }
    /// The first bright cell that the icon overlaps, or null.
    PropBox* dropTargetOf(const PropBox* icon) const;

    // The steps of a drag, for a screen with rules of its own about when to take them.
    void noteStart(PropBox* icon);
    void followFinger(PropBox* icon);

private:
    Boxes hooked(Boxes boxes);
    void setBoxesTouchable(bool touchable);

    Boxes m_icons;
    Boxes m_cells;
    Vec2 m_startPoint;     // on the screen
    Vec2 m_startPosition;  // in the start parent
    WeakPtr<Node> m_startParent;
    bool m_dragging = false;
};
