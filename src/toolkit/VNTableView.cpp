/*
 * Lays out cells of equal extent in a scroll view and animates them in, out, and together after a
 * deletion. The order of m_cells is the order on screen, and placeOf turns an index into a
 * position. In a vertical list that position is measured from the inner height, so the inner size
 * must be set before placeOf is called. Entry and close-up slides share a tag, so that a new one
 * replaces the old and leaves a cell's other actions alone.
 */
#include "toolkit/VNTableView.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"

using namespace engine::actions;

namespace {

constexpr int kSlideTag = 0x51de;  // a cell has one slide at a time, and the list one wait for its entry

constexpr float kEntryStagger = 0.05f;
constexpr float kEntrySeconds = 0.6f;
constexpr float kEntryPeriod = 2;
constexpr float kCloseUpSeconds = 0.4f;
constexpr float kCloseUpPeriod = 1.5f;
constexpr float kExitStagger = 0.1f;
constexpr float kExitSeconds = 0.2f;
constexpr Vec2 kExitTravel{-640, 0};

}  // namespace

VNTableView::VNTableView(Cells cells, Size viewSize, float cellExtent, float endGap, VNScrollDirection direction,
                         float startGap)
    : m_cells(std::move(cells)), m_cellExtent(cellExtent), m_startGap(startGap), m_endGap(endGap) {
    setDirection(direction == VNScrollDirection::Vertical ? Direction::Vertical : Direction::Horizontal);
    setSize(viewSize);
    showList();
}

void VNTableView::showList() {
    setTouchable(false);
    setInnerSize(contentSize());

    const float viewExtent = isVertical() ? size().height : size().width;
    // A view of 500 with cells of 120 gives 5 cells, the last partly in view. An extent of zero
    // gives none and avoids the division.
    const auto cellsInView = static_cast<std::size_t>(m_cellExtent > 0 ? std::ceil(viewExtent / m_cellExtent) : 0);
    const Vec2 offStage = isVertical() ? Vec2{0, -viewExtent} : Vec2{viewExtent, 0};

    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        Widget* cell = m_cells[i];
        const bool slidesIn = i < cellsInView;
        // On a repeated run the cells are already inside and must not be added twice.
        if (cell->parent() != inner()) addChild(cell);
        cell->stopActionByTag(kSlideTag);
        cell->setPosition(slidesIn ? placeOf(i) + offStage : placeOf(i));
        // In a vertical list the cells past the first view start hidden, and update shows them as
        // they scroll in. In a horizontal list their visibility is left alone.
        if (slidesIn || isVertical()) cell->setVisible(slidesIn);
        if (!slidesIn) continue;

        engine::Action* slide = easeElasticOut(moveTo(kEntrySeconds, placeOf(i)), kEntryPeriod);
        cell->runAction(tagged(sequence({delay(kEntryStagger * i), slide}), kSlideTag));
    }

    // With 5 cells in view the last slide starts after 4 * 0.05 = 0.2 seconds and ends at 0.8,
    // when touch comes back. The count is of cells that fit, even if the list has fewer.
    const float entrySeconds = (cellsInView - 1.0f) * kEntryStagger + kEntrySeconds;
    // Without this, the wait of an earlier run would switch touch on in the middle of the new
    // entry.
    stopActionByTag(kSlideTag);
    runAction(tagged(sequence({delay(entrySeconds), call([this] { setTouchable(true); })}), kSlideTag));
}

float VNTableView::removeFromLeft() {
    // Negating the inner position gives the visible rectangle in the cells' own coordinates.
    const Rect view{-innerPosition(), size()};
    float wait = 0;
    for (Widget* cell : m_cells) {
        const Rect box = cell->boundingBox();
        // A cell counts as in view when its lower-left or its upper-right corner is.
        if (!view.contains(box.origin) && !view.contains({box.maxX(), box.maxY()})) continue;

        cell->stopAllActions();
        cell->runAction(sequence({delay(wait), moveBy(kExitSeconds, kExitTravel)}));
        wait += kExitStagger;
    }
    // The wait has already grown by one stagger after the last cell: three cells start at 0, 0.1
    // and 0.2 seconds, and the result is 0.3 + 0.2 = 0.5.
    return wait + kExitSeconds;
}

void VNTableView::deleteCellWithAnimation(Widget* cell, bool animate) {
    const auto found = std::ranges::find(m_cells, cell, &RefPtr<Widget>::get);
    if (found == m_cells.end()) return;

    // The list's own reference keeps the cell alive during this call. Once it is erased the cell
    // may be gone, so the pointer is not used again.
    removeChild(cell);
    m_cells.erase(found);
    shrinkByOneCell();

    const Rect view{-innerPosition(), size()};
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        Widget* other = m_cells[i];
        const Vec2 slot = placeOf(i);
        // Only the coordinate along the list changes; a cell keeps its offset across it.
        // Visibility is judged at this new place, not at the present one.
        const Vec2 place = isVertical() ? Vec2{other->positionX(), slot.y} : Vec2{slot.x, other->positionY()};
        const bool inView = isVertical() ? place.y + m_cellExtent > view.minY() && place.y < view.maxY()
                                         : place.x + m_cellExtent > view.minX() && place.x < view.maxX();

        other->stopActionByTag(kSlideTag);
        other->setVisible(inView);
        if (inView && animate) {
            other->runAction(tagged(easeElasticOut(moveTo(kCloseUpSeconds, place), kCloseUpPeriod), kSlideTag));
        } else {
            other->setPosition(place);
        }
    }
}

void VNTableView::removeFromParentCleanupSelfAndCleanupCells(bool cleanUpSelf, bool cleanUpCells) {
    // The cells leave first, so that they are no longer inside when the list itself is cleaned up.
    if (!cleanUpCells) {
        for (Widget* child : widgets()) child->detach();
    }
    if (cleanUpSelf) {
        removeFromParent();
    } else {
        detach();
    }
}

// Rows out of view are hidden, so that a long list costs no more to draw than a short one.
void VNTableView::update(float seconds) {
    ScrollView::update(seconds);
    for (Widget* cell : m_cells) {
        // The cell's lower edge in the view's coordinates. With the inner position at -300, a cell
        // at 250 that is 60 high spans -50 to 10 and is still shown.
        const float bottom = innerPosition().y + cell->positionY();
        cell->setVisible(bottom + m_cellExtent >= 0 && bottom <= size().height);
    }
}

Size VNTableView::contentSize() const {
    const float extent = m_cellExtent * m_cells.size() + m_startGap;
    return isVertical() ? Size{size().width, extent + m_endGap} : Size{extent, size().height};
}

Vec2 VNTableView::placeOf(std::size_t index) const {
    const float offset = m_startGap + m_cellExtent * index;
    // Vertical places count down from the top. Ten cells of 100 with a start gap of 20 and an end
    // gap of 30 make a height of 1050: the first cell lies at 930 and the last at 30, just above
    // the end gap.
    return isVertical() ? Vec2{0, innerSize().height - offset - m_cellExtent} : Vec2{offset, 0};
}

// The list's start stays where it is unless that would leave a gap at its end. The cells do not move on screen.
void VNTableView::shrinkByOneCell() {
    const Vec2 before = innerPosition();
    const float heightBefore = innerSize().height;
    setInnerSize(contentSize());

    // If the height goes from 1000 to 900, a y of -300 becomes -200 and the top edge stays at 700.
    // A y of -50 would become 50 and is held at 0.
    const Vec2 after{std::max(before.x, size().width - innerSize().width),
                     std::min(before.y + heightBefore - innerSize().height, 0.0f)};
    setInnerPosition(after);
    for (Widget* cell : m_cells) cell->setPosition(cell->position() + before - after);
}
