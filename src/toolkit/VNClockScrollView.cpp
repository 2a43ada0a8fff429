/*
 * Scrolls a vertical list to an item by turning its index into a percentage of the scroll range.
 * Both the jump and the slow scroll go through goToIndex(), which remembers the index, so stopping
 * a scroll can jump to its destination.
 */
#include "toolkit/VNClockScrollView.h"

namespace vorn {
namespace {

constexpr float kScrollSeconds = 5;

}  // namespace

VNClockScrollView* VNClockScrollView::create(Size size) {
    auto* view = engine::make<VNClockScrollView>();
    view->setSize(size);
    return view;
}

void VNClockScrollView::jumpToIndex(int index) {
    goToIndex(index, 0);
}

void VNClockScrollView::scrollToIndex(int index) {
    goToIndex(index, kScrollSeconds);
}

void VNClockScrollView::stopAutoScrollChildren() {
    stopScrolling();
    jumpToIndex(m_currentIndex);
}

void VNClockScrollView::goToIndex(int index, float seconds) {
    const int count = static_cast<int>(widgets().size());
    if (count == 0) return;

    m_currentIndex = index;
    // Percentages run from the top, indices from the bottom: with 4 items, index 0 gives 100 and
    // index 1 gives 75.
    scrollToPercentVertical((count - index) * 100.0f / count, seconds, Pace::Slowing);
}

}  // namespace vorn
