#include "toolkit/VNOpacityTo.h"

namespace vorn {

VNOpacityTo* VNOpacityTo::createWithUIWidget(Widget* widget, int from, int to, float seconds) {
    return engine::make<VNOpacityTo>(widget, from, to, seconds);
}

VNOpacityTo::VNOpacityTo(Widget* widget, int from, int to, float seconds)
    : Action(seconds), m_widget(widget), m_from(from), m_to(to) {
    widget->setOpacity(from);
}

void VNOpacityTo::update(float progress) {
    // Rounded as a whole: the rounding of a negative change alone would leave a fade-out one step short.
    if (m_widget) m_widget->setOpacity(static_cast<int>(m_from + (m_to - m_from) * progress + 0.5f));
}

}  // namespace vorn
