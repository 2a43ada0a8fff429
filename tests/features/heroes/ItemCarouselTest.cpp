/*
 * Drags and scrolls a carousel of items and checks where it comes to rest. Item i is centred when
 * the scroll value is -100 * i, and the tests tell a slow release, which goes by distance, from a
 * flick, which goes by speed. The stop counter shows which movements are reported to listeners.
 */
#include "features/heroes/ui/LinerSelectPanel.h"
#include "tests/support/ScreenTest.h"

namespace {

constexpr float kSpacing = 100;
constexpr Vec2 kStart{320, 200};

class ItemCarousel : public ScreenTest {
protected:
    LinerSelectPanel* make(int count, int start) {
        auto* panel = add(LinerSelectPanel::create(count, start, kSpacing));
        panel->setSize({640, 400});
        panel->addScrollStopEvent([this] { ++stops; });
        step();
        return panel;
    }

    // `frames` moves of `each` points, one a frame, then the finger lifts.
    static void dragBy(float each, int frames) {
        auto& touches = director().touches();
        Vec2 at = kStart;
        touches.press(at);
        step();
        for (int frame = 0; frame < frames; ++frame) {
            at.x += each;
            touches.move(at);
            step();
        }
        touches.release(at);
        advance(0.5F);
    }

    int stops = 0;
};

TEST_F(ItemCarousel, ASlowReleaseGoesToTheNearerItemAndAnExactHalfToTheNext) {
    LinerSelectPanel* panel = make(5, 2);
    dragBy(-2, 25);  // 60 points a second, to exactly between items 2 and 3
    EXPECT_EQ(panel->getCurrentIndex(), 3);
    EXPECT_FLOAT_EQ(panel->getScrollX(), -300);
    EXPECT_EQ(stops, 1);

    // The scroll goes from -300 to -260, which is 40 points from item 3 and 60 from item 2.
    dragBy(2, 20);  // 40 points back: nearer to 3 than to 2
    EXPECT_EQ(panel->getCurrentIndex(), 3);
    EXPECT_FLOAT_EQ(panel->offsets()[3], 0);
}

TEST_F(ItemCarousel, AFlickGoesOneItemTheWayOfTheFingerAndNoFurther) {
    LinerSelectPanel* panel = make(5, 2);
    // Thirty points are less than half the spacing, so distance alone would lead back to item 2;
    // the speed decides.
    dragBy(-30, 1);
    EXPECT_EQ(panel->getCurrentIndex(), 3);
    dragBy(30, 1);
    EXPECT_EQ(panel->getCurrentIndex(), 2);
}

TEST_F(ItemCarousel, TheEndsHold) {
    LinerSelectPanel* panel = make(3, 0);
    dragBy(5, 40);
    EXPECT_EQ(panel->getCurrentIndex(), 0);
    EXPECT_FLOAT_EQ(panel->getScrollX(), 0);

    panel->scrollToPrevItem();
    advance(0.5F);
    EXPECT_EQ(panel->getCurrentIndex(), 0);
    panel->setCurrentIndex(2);
    // The one stop is that of the drag. Scrolling back from the first item has added none.
    EXPECT_EQ(stops, 1) << "setting the index is not a stop";
    panel->scrollToNextItem();
    advance(0.5F);
    EXPECT_EQ(panel->getCurrentIndex(), 2);

    panel->scrollToPrevItem();
    // The second call is dropped while the first still moves, so the index ends at 1 and not at 0.
    panel->scrollToPrevItem();  // while it moves
    advance(0.5F);
    EXPECT_EQ(panel->getCurrentIndex(), 1);
}

TEST_F(ItemCarousel, OneItemStaysPut) {
    LinerSelectPanel* panel = make(1, 0);
    dragBy(-20, 5);
    panel->scrollToNextItem();
    advance(0.5F);
    EXPECT_FLOAT_EQ(panel->offsets().at(0), 0);
    EXPECT_EQ(stops, 0);
}

}  // namespace
