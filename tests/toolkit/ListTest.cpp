/*
 * Drives the toolkit's scrolling widgets with simulated touches and frames, then reads back where
 * their cells, pages and items stand. The fixtures build the widget under test and keep what the
 * checks need: the cells, the pages reported as turned, the items reported as chosen. The waits
 * between a touch and a check pick out a moment of an animation, so a changed wait can land in a
 * different phase and test something else.
 */
#include "tests/support/ScreenTest.h"
#include "toolkit/VNClockScrollView.h"
#include "toolkit/VNCoverFlow.h"
#include "toolkit/VNTableView.h"
#include "toolkit/VNUIPageView.h"

using testing::ElementsAre;

namespace {

class Table : public ScreenTest {
protected:
    // Cells are appended to the list, so a test that builds a second table clears it first;
    // otherwise the new table would be given the old cells too.
    VNTableView* make(int count, VNScrollDirection direction = VNScrollDirection::Vertical) {
        for (int i = 0; i < count; ++i) cells.push_back(Layout::create({100, 100}));
        return add(VNTableView::create(cells, {450, 450}, 100, 26, direction, 4));
    }

    Vec2 placeOf(int index) const { return cells[index]->worldPosition(); }

    // Counted references keep a cell alive after the table has dropped it, so that a test can
    // still ask for its parent.
    std::vector<RefPtr<Layout>> cells;
};

TEST_F(Table, RowsArriveOneAfterAnotherAndOnlyThenCanItBeDragged) {
    VNTableView* table = make(10);
    // At rest the first row stands at 450 - 100 - 4 = 346; it starts one view height, 450, below
    // that.
    EXPECT_TRUE(isNear(placeOf(0), {0, 346 - 450}));

    advance(0.15f);
    // Rows at rest are exactly 100 apart, so a wider gap means that the first has set off ahead of
    // the second, while row 4 has not moved yet.
    EXPECT_GT(placeOf(0).y - placeOf(1).y, 100);
    EXPECT_TRUE(isNear(placeOf(4), {0, -54 - 450}));
    const Vec2 atTop = table->innerPosition();
    drag({50, 100}, {50, 400});
    EXPECT_EQ(table->innerPosition(), atTop);

    advance(0.6f);
    // Row 4 rests at 346 - 400 = -54, partly in view. Row 6 rests at -254, out of sight, until the
    // drag of 300 brings it to about 46 and carries row 0 above the top edge.
    EXPECT_TRUE(isNear(placeOf(4), {0, -54}));
    EXPECT_FALSE(cells[6]->isVisible());
    drag({50, 100}, {50, 400});
    step();
    EXPECT_TRUE(cells[6]->isVisible());
    EXPECT_FALSE(cells[0]->isVisible());
}

TEST_F(Table, DeletingClosesTheGapWithTheTopRowUnmovedDownToAShortList) {
    VNTableView* table = make(7);
    for (int deleted = 1; deleted <= 5; ++deleted) {
        advance(deleted == 1 ? 0.1f : 0.5f);  // the first goes while the rows are still arriving
        // Each round removes the row just under row 0, so the next one, deleted + 1, has to end in
        // its place at 346 - 100 = 246.
        table->deleteCellWithAnimation(cells[deleted], true);
        advance(0.9f);

        EXPECT_EQ(cells[deleted]->parent(), nullptr);
        EXPECT_TRUE(isNear(placeOf(0), {0, 346}));
        EXPECT_TRUE(isNear(placeOf(deleted + 1), {0, 246}));
    }
    // Two rows of 100 are left, yet the inner panel does not become smaller than the view.
    EXPECT_EQ(table->innerSize().height, 450);
}

TEST_F(Table, DeletingAtTheFarEndPullsTheEarlierCellsIn) {
    for (const auto direction : {VNScrollDirection::Vertical, VNScrollDirection::Horizontal}) {
        cells.clear();
        VNTableView* table = make(10, direction);
        advance(1);
        direction == VNScrollDirection::Vertical ? table->scrollToBottom() : table->scrollToRight();
        const Vec2 lastPlace = placeOf(9);
        const Vec2 before = placeOf(8);

        table->deleteCellWithAnimation(cells[9], true);
        // Nothing may jump at the moment of deletion: cell 8 is still where it was, and then
        // glides into the place of the deleted cell, since no later cell can fill it.
        EXPECT_TRUE(isNear(placeOf(8), before));
        advance(0.5f);
        EXPECT_TRUE(isNear(placeOf(8), lastPlace));
    }
}

TEST_F(Table, OnlyTheRowsInViewSlideOut) {
    // An empty table still reports 0.2 seconds. Ten rows, of which five are in view, report 0.7,
    // which fits a further 0.1 for each visible row.
    EXPECT_FLOAT_EQ(make(0)->removeFromLeft(), 0.2f);

    VNTableView* table = make(10);
    advance(1);
    EXPECT_FLOAT_EQ(table->removeFromLeft(), 0.7f);
    advance(0.7f);
    // Row 4, the last in view, has gone one screen width to the left, while row 5 below the view
    // has stayed.
    EXPECT_NEAR(placeOf(4).x, -640, 0.01);
    EXPECT_EQ(placeOf(5).x, 0);
}

using Scrolling = ScreenTest;

TEST_F(Scrolling, AClockViewCountsItsItemsFromTheBottom) {
    auto* view = add(vorn::VNClockScrollView::create({100, 100}));
    view->setInnerSize({100, 500});
    view->jumpToIndex(1);
    // Without items the index has no effect on the place: the panel stands at its top, 100 - 500 =
    // -400.
    EXPECT_EQ(view->innerPosition().y, -400);

    for (int i = 0; i < 4; ++i) view->addChild(Layout::create());
    view->jumpToIndex(0);
    EXPECT_EQ(view->innerPosition().y, 0);
    // With four items each index lies 100 further from the bottom, so index 0 rests at 0 and index
    // 2 at -200.
    view->scrollToIndex(2);
    advance(1);
    view->stopAutoScrollChildren();
    EXPECT_EQ(view->innerPosition().y, -200);
}

class Pages : public ScreenTest {
protected:
    template <class T>
    T* make() {
        T* view = add(T::create({600, 400}));
        for (int i = 0; i < 3; ++i) view->addPage(Layout::create());
        // Registered after the pages are added, so the list holds turns made by the test and none
        // from filling the view.
        view->onPageTurned([this](int page) { turns.push_back(page); });
        return view;
    }

    /// Drags at `speed` points a second, lets go, and waits for the pages to come to rest.
    static void swipe(float distance, float speed) {
        Vec2 point{300, 200};
        director().touches().press(point);
        // Moves by one frame's share at a time, because speed is judged from the movement between
        // frames. The last step is not shortened, so the finger may go slightly past the distance.
        for (float left = std::abs(distance); left > 0; left -= speed * Frame) {
            point.x += std::copysign(speed * Frame, distance);
            director().touches().move(point);
            step();
        }
        director().touches().release(point);
        advance(0.5f);
    }

    std::vector<int> turns;
};

TEST_F(Pages, AFlickOrALongDragTurnsThePage) {
    VNPageView* view = make<VNPageView>();
    // Each swipe starts from the page the last one left. 180 points at 400 a second is too short
    // and too slow to turn; 40 at 600 counts as a flick; 320 is over half of the 600 wide page and
    // turns it even slowly. Page 2 is the last, so a further flick stays there.
    const struct {
        float distance, speed;
        int page;
    } swipes[] = {{-180, 400, 0}, {-40, 600, 1}, {-320, 400, 2}, {-40, 600, 2}, {40, 600, 1}};
    for (const auto& [distance, speed, page] : swipes) {
        swipe(distance, speed);
        EXPECT_EQ(view->getPage(), page) << distance << " at " << speed;
        EXPECT_EQ(view->page(page)->positionX(), 0);
    }

    view->setScrollalbe(false);
    swipe(-400, 900);
    EXPECT_EQ(view->getPage(), 1);
}

TEST_F(Pages, PagesOutOfViewAreHiddenUnlessThatIsSwitchedOff) {
    VNPageView* hiding = make<VNPageView>();
    VNPageView* showing = make<VNPageView>();
    showing->setHidesOutsidePages(false);
    step();
    EXPECT_TRUE(hiding->page(0)->isVisible());
    EXPECT_FALSE(hiding->page(1)->isVisible());
    EXPECT_TRUE(showing->page(1)->isVisible());
}

TEST_F(Pages, TheEasedViewIgnoresFlicksAndReportsWhenItHasArrived) {
    auto* view = make<vorn::VNUIPageView>();
    swipe(-40, 900);
    swipe(-320, 400);
    view->scrollToPage(3);
    // The flick falls back and reports page 0, and the long drag reports page 1. Page 3 does not
    // exist, so asking for it reports nothing.
    EXPECT_THAT(turns, ElementsAre(0, 1));
    EXPECT_NEAR(view->getPageWithIndex(1)->positionX(), 0, 0.01);
}

class CoverFlow : public ScreenTest {
protected:
    CoverFlow() {
        for (int i = 0; i < 5; ++i) items.push_back(Node::create());
        flow = add(VNCoverFlow::create({600, 300}, items, 120, 2));
        // The notification carries no index, so the handler asks the flow which item is now in
        // front.
        engine::NotificationCenter::instance().addObserver(flow, VNCoverFlow::kChooseNotification,
                                                           [this] { chosen.push_back(flow->getNowIndex()); });
    }

    std::vector<Node*> items;
    VNCoverFlow* flow;
    std::vector<int> chosen;
};

TEST_F(CoverFlow, TheRowSettlesOnTheNearestItemAndIgnoresTouchesMeanwhile) {
    // Item 2 starts in the middle of the 600 wide view. Its neighbours are half transparent, and
    // items two places away have shrunk to nothing.
    EXPECT_EQ(items[2]->worldPosition().x, 300);
    EXPECT_EQ(items[1]->opacity(), 127);
    EXPECT_EQ(items[4]->scale(), 0);
    EXPECT_FALSE(items[0]->isVisible());

    drag({300, 150}, {230, 150});
    // The first drag moves the row 70 of the 120 points between items, so item 3 is nearest. This
    // second drag comes while the row is settling and must not add another choice.
    drag({300, 150}, {500, 150});
    advance(0.3f);
    EXPECT_THAT(chosen, ElementsAre(3));
    EXPECT_EQ(items[3]->worldPosition().x, 300);
    EXPECT_EQ(items[3]->scale(), 1);
    EXPECT_GT(items[3]->zOrder(), items[4]->zOrder());
}

TEST_F(CoverFlow, AReleaseAtEitherLimitChoosesTheItemAtThatEnd) {
    // From item 2 the row can move 2 * 120 = 240 to reach item 4, and the drag asks for 300; the
    // way back to item 0 is 480 and the drag asks for 580.
    drag({400, 150}, {100, 150});
    advance(0.3f);
    EXPECT_EQ(items[4]->worldPosition().x, 300);

    drag({10, 150}, {590, 150});
    advance(0.3f);
    EXPECT_THAT(chosen, ElementsAre(4, 0));
}

}  // namespace
