#pragma once

#include "toolkit/Ui.h"

namespace vorn {

/// A vertical scroll view that goes to an item by its index, counted from the bottom.
class VNClockScrollView : public ScrollView {
public:
    static VNClockScrollView* create(Size size = {});

    int getWidgetHeight() const { return m_widgetHeight; }
    void setWidgetHeight(int height) { m_widgetHeight = height; }

    void jumpToIndex(int index);
    /// Takes five seconds, slowing down.
    void scrollToIndex(int index);
    /// Cuts a scroll short, at its destination.
    void stopAutoScrollChildren();

private:
    void goToIndex(int index, float seconds);

    int m_currentIndex = -1;
    int m_widgetHeight = -1;
};

}  // namespace vorn
