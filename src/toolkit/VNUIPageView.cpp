/*
 * Turns to a page by sliding all pages by one shared distance until the target stands at x = 0,
 * and then reports the turn from a timer on the view.
 */
#include "toolkit/VNUIPageView.h"

#include "engine/action/Actions.h"

using namespace engine::actions;

namespace vorn {
namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

VNUIPageView* VNUIPageView::create(Size size) {
    auto* view = engine::make<VNUIPageView>();
    view->setSize(size);
    return view;
}

VNUIPageView::VNUIPageView() {
    setHidesOutsidePages(false);
}

void VNUIPageView::scrollToPage(int index) {
    if (!page(index)) return;

    setCurrentPage(index);
    // Measured from where the page stands now, so a slide cut short midway still ends at 0: a
    // target at x = 640 moves every page by -640.
    const Vec2 travel{-page(index)->positionX(), 0};
    for (Layout* each : pages()) {
        each->stopAllActions();
        each->runAction(easeExponentialOut(moveBy(kSlideSeconds, travel)));
        each->setVisible(true);
    }
    // Drops the pending notice of a slide that this one replaces.
    stopAllActions();
    runAction(sequence({delay(kSlideSeconds), call([this] { notifyPageTurned(); })}));
}

void VNUIPageView::onDragReleased(Vec2 point) {
    Scroller::onDragReleased(point);
    settle(0);
}

}  // namespace vorn
