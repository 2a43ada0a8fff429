#pragma once

#include "toolkit/VNPageView.h"

namespace vorn {

/// A page view that turns with a short, eased slide of its own. Only a drag past half its width turns it.
class VNUIPageView : public VNPageView {
public:
    static VNUIPageView* create(Size size = {});

    VNUIPageView();

    void scrollToPage(int index) override;
    /// Null when there is no such page.
    Layout* getPageWithIndex(int index) const { return page(index); }

protected:
    void onDragReleased(Vec2 point) override;
};

}  // namespace vorn
