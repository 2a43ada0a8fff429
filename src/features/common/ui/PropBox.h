#pragma once

#include "base/Notifications.h"
#include "toolkit/Ui.h"

/// A cell's frame or the base of an icon: an image that swells while pressed and reports each phase of a touch.
class PropBox : public Observing<ImageView> {
public:
    using Slot = Callback<PropBox*>;

    static PropBox* create() { return engine::make<PropBox>(); }
    PropBox();

    /// Also makes it touchable.
    void setImage(const std::string& picture);

    /// Only such a box is lifted by a PropDrag layer.
    bool isDragEnabled() const { return m_dragEnabled; }
    void setDragEnabled(bool enabled) { m_dragEnabled = enabled; }

    void addPress(Slot slot) { m_press = std::move(slot); }
    void addMove(Slot slot) { m_move = std::move(slot); }
    void addRelease(Slot slot) { m_release = std::move(slot); }
    /// A cancelled touch counts as a release, so the two share a slot.
    void addCancel(Slot slot) { addRelease(std::move(slot)); }

    /// Goes back to its normal size.
    void relax();

    // A box without a size takes neither touches nor drops.
    bool hitTest(Vec2 world) const override;
    bool overlaps(const PropBox& other) const;

private:
    void pressCall();
    void moveCall() { m_move(this); }
    void releaseCall();

    bool m_dragEnabled = false;
    Slot m_press;
    Slot m_move;
    Slot m_release;
};
