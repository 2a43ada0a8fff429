/*
 * Lays pages side by side and keeps one of them current, which rests at x 0. Drags move the whole
 * row; on release the view picks a page and starts a slide, which update() carries to x 0 before
 * the handler is told. Starting a slide changes the current index at once, so positions are
 * reckoned from the new page from then on.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

constexpr float kSlideSeconds = 0.25F;
/// A flick faster than this, in points a second, turns the page however short it is.
constexpr float kFlickSpeed = 500;

}  // namespace

PageView* PageView::create(Size size) {
    auto* view = make<PageView>();
    view->setSize(size);
    return view;
}

void PageView::addPage(Layout* page) {
    if (!page || page->parent() == this) return;
    page->setAnchor(anchors::BottomLeft);
    page->setSize(size());
    // Placed after the last page rather than by index, so the row stays unbroken even if it is
    // displaced at the moment.
    page->setPosition({m_pages.empty() ? 0 : m_pages.back()->positionX() + size().width, 0});
    m_pages.push_back(page);
    addChild(page);
}

Layout* PageView::page(int index) const {
    return index >= 0 && index < pageCount() ? m_pages[index] : nullptr;
}

void PageView::setSize(Size size) {
    Scroller::setSize(size);
    for (Layout* page : m_pages) page->setSize(size);
    placePages(0);
}

void PageView::onChildRemoved(Node* child) {
    const auto removed = std::find(m_pages.begin(), m_pages.end(), child);
    if (removed == m_pages.end()) return;

    // Keeps the same page current when an earlier one goes: with page 3 current, removing page 1
    // makes it page 2.
    if (removed - m_pages.begin() < m_currentPage) --m_currentPage;
    m_pages.erase(removed);
    // With no pages left the inner minimum is -1, and the outer maximum brings it back to 0.
    m_currentPage = std::max(std::min(m_currentPage, pageCount() - 1), 0);
    m_slide.reset();
    placePages(0);
}

void PageView::scrollToPage(int index) {
    if (!page(index)) return;
    m_currentPage = index;
    // The slide starts where the new page now stands: the next page of a resting view 300 wide
    // starts at 300.
    m_slide = Slide{page(index)->positionX()};
}

void PageView::jumpToPage(int index) {
    if (!page(index)) return;
    m_currentPage = index;
    m_slide.reset();
    placePages(0);
    notifyPageTurned();
}

void PageView::placePages(float currentPageX) {
    for (int i = 0; i < pageCount(); ++i) {
        // With page 2 current at -40 and a width of 300, page 1 lands at -340 and page 3 at 260.
        m_pages[i]->setPositionX(currentPageX + static_cast<float>(i - m_currentPage) * size().width);
    }
}

void PageView::movePages(float distance) {
    for (Layout* page : m_pages) page->setPositionX(page->positionX() + distance);
}

void PageView::notifyPageTurned() {
    emit(m_onPageTurned, m_currentPage);
}

bool PageView::scrollsAlong(Vec2 travel) const {
    return travel.x != 0 && std::abs(travel.x) >= std::abs(travel.y);
}

void PageView::dragBy(Vec2 step) {
    if (m_pages.empty()) return;
    // The finger takes over; a running slide would overwrite the drag at the next update.
    m_slide.reset();
    // Neither the first page can pass 0 to the right nor the last to the left. With three pages
    // 300 wide at rest on the first, a step is held to -600..0. The limits with 0 keep the lower
    // bound from exceeding the upper, as std::clamp requires.
    movePages(std::clamp(step.x, std::min(-m_pages.back()->positionX(), 0.0F),
                         std::max(-m_pages.front()->positionX(), 0.0F)));
}

void PageView::onDragReleased(Vec2 point) {
    Scroller::onDragReleased(point);
    const Layout* current = page(m_currentPage);
    if (!current || m_slide || current->positionX() == 0) return;

    const float x = current->positionX();
    // The product is positive when the flick goes the way the page is already displaced; a flick
    // back towards rest does not turn it.
    const bool flicked = std::abs(dragVelocity().x) > kFlickSpeed && dragVelocity().x * x > 0;
    // At a width of 300, x = -160 goes to the next page, while x = -100 without a flick slides
    // back.
    const int step = !flicked && std::abs(x) < size().width / 2 ? 0 : x < 0 ? 1 : -1;
    scrollToPage(std::clamp(m_currentPage + step, 0, pageCount() - 1));
}

void PageView::onWheel(float notches) {
    const Layout* current = page(m_currentPage);
    // Notches that arrive during a slide are dropped until the page is within a point of rest, so
    // one spin does not race through pages.
    const bool atRest = current && std::abs(current->positionX()) < 1;
    // Past either end scrollToPage() finds no page and does nothing.
    if (atRest && notches != 0) scrollToPage(m_currentPage + (notches > 0 ? -1 : 1));
}

void PageView::update(float seconds) {
    Scroller::update(seconds);
    if (!m_slide) return;

    m_slide->elapsed += seconds;
    // A page already in place has nowhere to slide, so it finishes in this step.
    const float remaining = m_slide->from == 0 ? 0 : std::max(1 - m_slide->elapsed / kSlideSeconds, 0.0F);
    // Squaring slows the slide towards its end: from 300, half the time leaves 0.5 * 0.5 of the
    // way, or 75.
    placePages(m_slide->from * remaining * remaining);
    if (remaining > 0) return;

    // Cleared before the handler runs, so a slide that the handler starts is not wiped out.
    m_slide.reset();
    notifyPageTurned();
}

void PageView::copyChildrenFrom(const Widget& source) {
    const auto& view = static_cast<const PageView&>(source);
    for (const Widget* child : view.widgets()) {
        if (std::find(view.m_pages.begin(), view.m_pages.end(), child) != view.m_pages.end()) {
            // addPage() enters the clone in the copy's own page list; addChild() alone would leave
            // it out of the turning.
            addPage(static_cast<Layout*>(child->clone()));
        } else {
            addChild(child->clone());
        }
    }
    // Set once the pages exist, then placed at rest even if the source was in the middle of a
    // slide.
    m_currentPage = view.m_currentPage;
    placePages(0);
}

}  // namespace engine::ui
