/*
 * Moves a panel's clip rectangle in a straight line from the size it has at construction to a
 * target size. The panel must exist at construction, but is held weakly, so later steps skip it
 * once it is gone.
 */
#include "toolkit/VNClippingSizeTo.h"

namespace vorn {

VNClippingSizeTo* VNClippingSizeTo::createWithLayout(Layout* panel, float seconds, Size size) {
    return engine::make<VNClippingSizeTo>(panel, seconds, size);
}

VNClippingSizeTo::VNClippingSizeTo(Layout* panel, float seconds, Size size)
    : Action(seconds), m_panel(panel), m_from(panel->clipRect().size), m_to(size) {}

void VNClippingSizeTo::update(float progress) {
    if (m_panel) m_panel->setClipRect(Rect{{0, 0}, m_from + (m_to - m_from) * progress});
}

}  // namespace vorn
