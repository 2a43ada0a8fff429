/*
 * Changes a widget's size in a straight line up to a target. The factories differ only in the
 * widget type they accept.
 */
#include "toolkit/VNSizeTo.h"

namespace vorn {

VNSizeTo* VNSizeTo::createWithUIPanel(Layout* panel, float seconds, Size size) {
    return engine::make<VNSizeTo>(panel, seconds, size);
}

VNSizeTo* VNSizeTo::createWithUIImageView(ImageView* image, float seconds, Size size) {
    return engine::make<VNSizeTo>(image, seconds, size);
}

VNSizeTo* VNSizeTo::createWithUIScrollView(ScrollView* view, float seconds, Size size) {
    return engine::make<VNSizeTo>(view, seconds, size);
}

VNSizeTo::VNSizeTo(Widget* widget, float seconds, Size size)
    : Action(seconds), m_widget(widget), m_from(widget->size()), m_to(size) {}

void VNSizeTo::update(float progress) {
    // The widget is held weakly, so the action does nothing once it is gone.
    if (!m_widget) return;

    // From a width of 100 to 300, a progress of 0.25 gives 150.
    m_widget->setSize(m_from + (m_to - m_from) * progress);
    if (auto* view = dynamic_cast<ScrollView*>(m_widget.get())) view->setInnerPosition({0, 0});
}

}  // namespace vorn
