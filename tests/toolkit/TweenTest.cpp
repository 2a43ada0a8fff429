/*
 * Plays one kind of tween in each test, on a target newly added to the screen, and compares what
 * the target shows with values worked out by hand. Time moves only through step() and advance(),
 * so a half-way value is exact and does not depend on the machine. The table-driven tests run each
 * row on its own target; the bar test also shares the list `happened` between rows and must empty
 * it after each one.
 */
#include <limits>

#include "tests/support/ScreenTest.h"
#include "toolkit/VNClippingSizeTo.h"
#include "toolkit/VNNumberTo.h"
#include "toolkit/VNOpacityTo.h"
#include "toolkit/VNOvalBy.h"
#include "toolkit/VNProgressTo.h"
#include "toolkit/VNSizeTo.h"

using namespace vorn;

namespace {

using Tweens = ScreenTest;

TEST_F(Tweens, ANodeShrinksAndDarkensOnItsWayRoundTheOval) {
    // The expected heights lie 40 to either side of y 20, and 40 is sqrt(50 * 50 - 30 * 30) for
    // the two lengths 30 and 50. Phase -1 is a whole turn away from phase 0, so both rows expect
    // the same stop.
    const struct {
        float phase;
        Vec2 place;
        int light, zOrder;
    } stops[] = {
        {0, {40, -20}, 255, 180}, {0.5f, {40, 60}, 0, 71}, {0.75f, {10, 20}, 101, 126}, {-1, {40, -20}, 255, 180}};
    for (const auto& stop : stops) {
        Node* node = add(Node::create());
        node->runAction(VNOvalBy::actionWithDuration(0.1f, {{10, 20}, 30, 50}, true, 0, stop.phase));
        // Longer than the 0.1 second action, so the checks see where the node rests after its full
        // round.
        advance(0.2f);
        EXPECT_TRUE(isNear(node->position(), stop.place)) << stop.phase;
        EXPECT_TRUE(isNear(node->color(), {stop.light, stop.light, stop.light}, 1)) << stop.phase;
        EXPECT_EQ(node->zOrder(), stop.zOrder) << stop.phase;
    }
}

TEST_F(Tweens, ANumberCountsEitherWayAndEndsExactly) {
    const struct {
        // Unsigned, so in the falling row 500 to 100 a plain `to - from` would wrap round.
        // 16'777'217 is 2^24 + 1, the first whole number a float cannot hold, and must still be
        // reached exactly.
        std::uint64_t from, to;
        VNNumberTo::Style style;
        std::string halfWay, end;
    } counts[] = {{0, 500, VNNumberTo::Style::Whole, "+250", "+500"},
                  {500, 100, VNNumberTo::Style::Whole, "+300", "+100"},
                  {0, 16'777'217, VNNumberTo::Style::Whole, "+8388608", "+16777217"},
                  {0, 1234, VNNumberTo::Style::Percent, "+6.17%", "+12.34%"}};
    for (const auto& count : counts) {
        Label* label = add(Label::create());
        label->runAction(VNNumberTo::createWithUILabel(label, count.from, count.to, 1, count.style, "+"));
        // Checked before any step: the label must show the start value at once. The percent row
        // expects a plain "+0" here too.
        EXPECT_EQ(label->text(), "+" + std::to_string(count.from));
        step(0);
        step(0.5f);
        EXPECT_EQ(label->text(), count.halfWay);
        step(0.5f);
        EXPECT_EQ(label->text(), count.end);
    }
}

TEST_F(Tweens, ABarReportsEachLapAndItsEnd) {
    // At 100 percent a second, 40 with two laps to 30 travels 60 + 100 + 30 = 190, which fits in
    // the two seconds. The row with the largest int travels 200 from 50, passing the full mark
    // twice and never ending.
    const struct {
        int from, laps, to;
        std::vector<std::string> reports;
    } fills[] = {{40, 2, 30, {"lap 1", "lap 2", "end 30"}},
                 {80, 0, 20, {"end 20"}},
                 {50, 1, 0, {"lap 1", "end 0"}},
                 {50, 0, 50, {"end 50"}},
                 // a server can send any number of levels at all
                 {50, std::numeric_limits<int>::max(), 0, {"lap 1", "lap 2"}},
                 {50, std::numeric_limits<int>::min(), 0, {}}};
    for (const auto& fill : fills) {
        LoadingBar* bar = add(LoadingBar::create());
        bar->setPercent(fill.from);
        auto* action = VNProgressTo::createWithUIloadingBar(bar, fill.laps, fill.to, 100, true);
        action->addProgressFullEvent(
            [&](auto* sender) { happened.push_back(formatText("lap %d", sender->getFullTimes())); });
        action->addProgressFinishEvent([&] { happened.push_back(formatText("end %d", bar->percent())); });
        bar->runAction(action);
        advance(2);
        // The row with the largest int is still running here, and its finish callback refers to
        // this round's `bar`, which is gone in the next one.
        bar->stopAllActions();
        EXPECT_EQ(std::exchange(happened, {}), fill.reports);
    }
}

TEST_F(Tweens, AFadeRoundsAndEndsOnItsTargetEitherWay) {
    for (const int from : {0, 255}) {
        Widget* widget = add(Widget::create());
        widget->runAction(VNOpacityTo::createWithUIWidget(widget, from, 255 - from, 1));
        EXPECT_EQ(widget->opacity(), from);
        step(0);
        step(0.5f);
        // Half-way is 127.5 in both directions; cutting off the fraction would give 127.
        EXPECT_EQ(widget->opacity(), 128);
        step(0.5f);
        EXPECT_EQ(widget->opacity(), 255 - from);
    }
}

TEST_F(Tweens, APanelsWindowUnfoldsFromWhereItWasFoldedTo) {
    Layout* panel = add(Layout::create({100, 100}));
    // Takes no time, so one step folds the window to a height of 20.
    panel->runAction(VNClippingSizeTo::createWithLayout(panel, 0, {100, 20}));
    step();
    panel->runAction(VNClippingSizeTo::createWithLayout(panel, 1, {100, 60}));
    step(0);
    step(0.5f);
    // Half-way from 20 to 60. Starting from the panel's own height of 100 would give 80.
    EXPECT_EQ(panel->clipRect(), Rect(0, 0, 100, 40));
    EXPECT_EQ(panel->size(), Size(100, 100));
}

TEST_F(Tweens, AResizedScrollViewShowsTheBottomOfItsContent) {
    ScrollView* view = add(ScrollView::create({100, 100}));
    view->setInnerSize({100, 900});
    view->runAction(VNSizeTo::createWithUIScrollView(view, 0.2f, {100, 300}));
    advance(0.3f);
    EXPECT_EQ(view->size(), Size(100, 300));
    // 900 of content in a view of 300 would sit at y -600 if its top were showing.
    EXPECT_EQ(view->innerPosition(), Vec2(0, 0));
}

}  // namespace
