/*
 * Works out where each item stands from the scroll position and leaves the drawing to the owner,
 * who is told once all offsets are up to date.
 */
#include "features/heroes/ui/LinerSelectPanel.h"

#include "toolkit/VNAutoLayoutController.h"

LinerSelectPanel* LinerSelectPanel::create(int count, int startIndex, float spacing) {
    return engine::make<LinerSelectPanel>(count, startIndex, spacing);
}

LinerSelectPanel::LinerSelectPanel(int count, int startIndex, float spacing)
    : SnappingStrip(count, startIndex, spacing), m_offsets(count) {
    setSize(VNAutoLayoutController::sharedInstance()->getCurrentDisplaySize());
}

void LinerSelectPanel::placeItems() {
    for (int index = 0; index < count(); ++index) {
        // With a spacing of 100 and a scroll of -200, item 2 gets 0.
        m_offsets[index] = getScrollX() + spacing() * static_cast<float>(index);
    }
    emit(m_onScrolling);
}
