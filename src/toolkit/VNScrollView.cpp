/*
 * Makes a scroll view and gives it its size.
 */
#include "toolkit/VNScrollView.h"

VNScrollView* VNScrollView::create(Size size) {
    auto* view = engine::make<VNScrollView>();
    view->setSize(size);
    return view;
}
