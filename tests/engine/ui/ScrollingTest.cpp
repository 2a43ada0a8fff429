/*
 * Checks scroll and page views by driving them with touches, wheel turns and code, then reading
 * the inner position and the events they report. The y axis points up, so a 2000 high inner
 * container in a 400 high view sits at -1600 when its top shows and at 0 when its bottom shows.
 * Time passes only through the stage's advance and step helpers, so glides, springs and timed
 * scrolls need them before their result is checked.
 */
#include "tests/engine/ui/WidgetFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ScrollingTest : public WidgetFixture {
protected:
    /// 400 of 2000 points, showing the top.
    ScrollView* addList() {
        auto* list = add(ScrollView::create({400, 400}), {0, 0});
        list->setInnerSize({400, 2000});
        list->onReachEdge([this](ScrollView::Edge edge) { events += edge == ScrollView::Edge::Top ? "top " : "end "; });
        return list;
    }

    PageView* addPages(Node* parent = nullptr, Vec2 position = {}) {
        auto* pages = add(PageView::create({400, 200}), position, parent);
        for (int i = 0; i < 3; ++i) pages->addPage(Layout::create());
        pages->onPageTurned([this](int page) { events += "page" + std::to_string(page) + " "; });
        return pages;
    }

    // The second of rest before the release lets the finger's speed die away, so the result
    // depends on distance alone. The plain drag helper releases without it and can count as a
    // flick.
    static void dragAndRest(Vec2 from, Vec2 to) {
        touches().press(from);
        touches().move(to);
        advance(1);
        touches().release(to);
    }
};

}  // namespace

TEST_F(ScrollingTest, InnerContainerKeepsItsTopAndIsNeverSmallerThanTheView) {
    ScrollView* list = addList();
    EXPECT_EQ(list->innerPosition(), Vec2(0, -1600));
    list->setInnerPosition({0, -1500});
    // The distance from the top is kept: 100 below it before, so 400 - 3000 + 100 = -2500 after.
    list->setInnerSize({400, 3000});
    EXPECT_EQ(list->innerPosition(), Vec2(0, -2500));

    list->setInnerSize({10, 10});
    EXPECT_EQ(list->innerSize(), Size(400, 400));
    EXPECT_EQ(list->innerPosition(), Vec2(0, 0));
    list->setSize({400, 600});
    EXPECT_EQ(list->innerSize(), Size(400, 600));
}

TEST_F(ScrollingTest, DragOnARowScrollsTheListAndCancelsTheRow) {
    ScrollView* list = addList();
    probe("row", {0, 1600, 400, 400}, list);
    EXPECT_EQ(eventsOfTap({200, 100}), "row.release ");

    // The finger moves up by 200, taking the list from -1600 to -1400. The row loses the touch to
    // the list, so it reports a cancel and no release.
    dragAndRest({200, 100}, {210, 300});
    advance(1);
    EXPECT_EQ(takeEvents(), "row.cancel ");
    EXPECT_EQ(list->innerPosition(), Vec2(0, -1400));

    list->setScrollable(false);
    dragAndRest({200, 100}, {200, 150});
    touches().wheel({200, 100}, -1);
    advance(1);
    EXPECT_EQ(list->innerPosition(), Vec2(0, -1400));
}

TEST_F(ScrollingTest, FlickGlidesOnUntilCaught) {
    ScrollView* list = addList();
    drag({200, 100}, {200, 250});
    advance(0.1F);
    const Vec2 gliding = list->innerPosition();
    // The drag itself accounts for 150 points, to -1450; being beyond -1400 shows that the list
    // went on after the release.
    EXPECT_GT(gliding.y, -1400);

    tap({200, 200});
    advance(1);
    EXPECT_EQ(list->innerPosition(), gliding);
    EXPECT_FALSE(list->isScrolling());
}

TEST_F(ScrollingTest, PullPastAnEndSpringsBackAndIsReportedOnce) {
    ScrollView* list = addList();
    drag({200, 300}, {200, 200});
    // Past the end the list follows the finger only in part: a pull of 100 moves it 45.
    EXPECT_TRUE(isNear(list->innerPosition(), {0, -1645}, 0.1F));
    advance(1.5F);
    EXPECT_EQ(list->innerPosition(), Vec2(0, -1600));
    EXPECT_EQ(takeEvents(), "top ");

    list->setBounces(false);
    drag({200, 300}, {200, 200});
    EXPECT_EQ(list->innerPosition(), Vec2(0, -1600));
}

TEST_F(ScrollingTest, WheelTurnsAddUpAndCodeScrollsInItsTime) {
    ScrollView* list = addList();
    touches().wheel({200, 200}, -1);
    touches().wheel({200, 200}, -1);
    advance(0.5F);
    // Two turns move it 180 points, so the second adds to the first's target instead of replacing
    // it.
    EXPECT_EQ(list->innerPosition(), Vec2(0, -1420));

    list->scrollToPercentVertical(50);
    // Half way between -1600 at the top and 0 at the bottom.
    EXPECT_EQ(list->innerPosition(), Vec2(0, -800));
    list->scrollToBottom(1, ScrollView::Pace::Steady);
    advance(0.5F);
    EXPECT_TRUE(isNear(list->innerPosition(), {0, -400}, 1));
    advance(0.6F);
    EXPECT_EQ(list->innerPosition(), Vec2(0, 0));
    // Arriving at the bottom by code is not reported as reaching an edge.
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(ScrollingTest, ListStillScrollsAfterBeingRemovedAndAddedAgain) {
    // The reference keeps the list alive while it has no parent.
    const RefPtr<ScrollView> list = addList();
    list->removeFromParent();
    layer->addChild(list);
    list->scrollToBottom(0.1F);
    advance(0.3F);
    EXPECT_EQ(list->innerPosition(), Vec2(0, 0));
}

TEST_F(ScrollingTest, ListRefilledUnderTheFingerStillSpringsBack) {
    ScrollView* list = addList();
    probe("row", {0, 1600, 400, 400}, list);
    // The row that the finger went down on is removed by the list's own edge handler, and the list
    // must still end its drag and spring back.
    list->onReachEdge([&] { list->removeAllChildren(); });
    step();

    drag({200, 300}, {200, 100});
    advance(1.5F);
    EXPECT_FALSE(list->isDragging());
    EXPECT_EQ(list->innerPosition(), Vec2(0, -1600));
}

TEST_F(ScrollingTest, PagesTurnPastHalfWayOrOnAFlick) {
    PageView* pages = addPages();
    const auto settled = [&] {
        advance(0.5F);
        EXPECT_EQ(pages->page(pages->currentPage())->positionX(), 0);
        return takeEvents();
    };

    // Pages are 400 wide, so half way is 200: a rested drag of 100 falls back and reports page 0
    // again, one of 250 turns. The drag of 180 after them is short of half way and turns only
    // because it is a flick.
    dragAndRest({300, 100}, {200, 100});
    EXPECT_EQ(settled(), "page0 ");
    dragAndRest({350, 100}, {100, 100});
    EXPECT_EQ(settled(), "page1 ");
    drag({350, 100}, {170, 100});
    EXPECT_EQ(settled(), "page2 ");
    // There is no page after the last, so the pull springs back without an event.
    drag({350, 100}, {50, 100});
    EXPECT_EQ(settled(), "");

    pages->scrollToPage(2);
    EXPECT_EQ(settled(), "page2 ");
    // Page 3 does not exist, so this jump is ignored and only the next one is reported.
    pages->jumpToPage(3);
    pages->jumpToPage(1);
    EXPECT_EQ(takeEvents(), "page1 ");
    // Removing a page ahead of the current one lowers its index from 1 to 0; the same page stays
    // in view, so no turn is reported.
    pages->page(0)->removeFromParent();
    EXPECT_EQ(pages->currentPage(), 0);
    EXPECT_EQ(settled(), "");
}

TEST_F(ScrollingTest, NestedScrollersShareDragsByDirection) {
    ScrollView* list = addList();
    PageView* pages = addPages(list, {0, 1600});

    // Mostly sideways, so the page view takes the whole drag and the list ignores the 10 points of
    // rise. The second drag is mostly upward and goes to the list.
    dragAndRest({350, 100}, {100, 110});
    advance(0.5F);
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_EQ(list->innerPosition().y, -1600);

    dragAndRest({200, 100}, {190, 200});
    EXPECT_EQ(pages->page(1)->positionX(), 0);
    EXPECT_EQ(list->innerPosition().y, -1500);
}
