/*
 * Drives a widget tree with simulated touches and checks which widget answers, in what order, and
 * what ends up on the screen. Handlers append words to one shared events string. Reading it
 * through takeEvents also empties it, so each expected string covers only what happened since the
 * last read. Probes are named widgets that write their own name with release or cancel, which lets
 * a test see who took a tap. The drawing tests read single pixels just inside and just outside an
 * expected edge instead.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/ui/WidgetFixture.h"
#include "tests/support/Warnings.h"

using namespace engine;
using namespace engine::ui;

using WidgetTest = WidgetFixture;

TEST_F(WidgetTest, TouchEndsInReleaseInsideAndCancelOutside) {
    // The probe covers 100 to 200 on both axes, so x = 190 is still inside and x = 300 is outside.
    auto* panel = probe("a", {100, 100, 100, 100});
    panel->onPress([&] { events += "press "; });
    panel->onMove([&] { events += "move "; });

    touches().press({150, 150});
    EXPECT_EQ(touchedWidget(), panel);
    // A shift of (2, 1) is too small to count as a move: the expected string has no "move " in it.
    touches().move({152, 151});
    touches().release({152, 151});
    EXPECT_EQ(takeEvents(), "press a.release ");
    EXPECT_EQ(touchedWidget(), nullptr);

    // Leaving the widget already drops the pressed state, before the finger lifts, and the release
    // outside then reports a cancel. The start of the touch can still be read after it has ended.
    touches().press({150, 150});
    touches().move({300, 150});
    EXPECT_FALSE(panel->isPressed());
    touches().release({300, 150});
    EXPECT_EQ(takeEvents(), "press move a.cancel ");
    EXPECT_EQ(panel->touch().start, Vec2(150, 150));

    // Only the place of the release decides the outcome. A finger that went out and came back to x
    // = 190 still gives a release.
    touches().press({150, 150});
    touches().move({300, 150});
    touches().move({190, 150});
    touches().release({190, 150});
    EXPECT_EQ(takeEvents(), "press move move a.release ");
}

// Each row changes one state and names the probe that must then take a tap at (150, 150), a point
// where child, parent and floor all overlap. Being unseen does not stop the child from taking a
// touch, but an invisible parent keeps the touch from its child and takes it itself. A disabled
// parent shuts out its whole subtree, while one that is merely untouchable still lets its child
// answer.
TEST_F(WidgetTest, StatesDecideWhoTakesTheTouch) {
    const struct {
        const char* state;
        std::function<void(Widget* parent, Widget* child)> apply;
        const char* taker;
    } cases[] = {
        {"plain", [](Widget*, Widget*) {}, "child"},
        {"invisible", [](Widget*, Widget* child) { child->setVisible(false); }, "child"},
        {"transparent", [](Widget*, Widget* child) { child->setOpacity(0); }, "child"},
        {"dimmed", [](Widget*, Widget* child) { child->setBright(false); }, "child"},
        {"untouchable", [](Widget*, Widget* child) { child->setTouchable(false); }, "parent"},
        {"inactive", [](Widget*, Widget* child) { child->setActive(false); }, "parent"},
        {"disabled", [](Widget*, Widget* child) { child->setEnabled(false); }, "parent"},
        {"parent untouchable", [](Widget* parent, Widget*) { parent->setTouchable(false); }, "child"},
        {"parent invisible", [](Widget* parent, Widget*) { parent->setVisible(false); }, "parent"},
        {"parent disabled", [](Widget* parent, Widget*) { parent->setEnabled(false); }, "floor"},
        {"parent behind", [](Widget* parent, Widget*) { parent->setZOrder(-1); }, "floor"},
    };
    for (const auto& each : cases) {
        // Probes of the row before would still lie under the tap and could take it, so every row
        // starts from an empty layer.
        layer->removeAllChildren();
        probe("floor", {0, 0, 640, 960});
        auto* parent = probe("parent", {100, 100, 200, 200});
        // The child sits at the parent's origin, which puts it at 100 to 200 in the world. It is
        // attached before the state is applied, so a row acts on a complete tree.
        each.apply(parent, probe("child", {0, 0, 100, 100}, parent));
        EXPECT_EQ(eventsOfTap({150, 150}), std::string(each.taker) + ".release ") << each.state;
    }
}

TEST_F(WidgetTest, LayerSwallowsOnlyWhatItsWidgetsTake) {
    probe("below", {0, 0, 640, 960});
    // This second layer lies over the fixture's own and holds a widget only in the corner up to
    // (100, 100). A tap at (300, 300) therefore has to fall through to the full-screen probe
    // below.
    auto* above = onStage(WidgetLayer::create());
    probe("above", {0, 0, 100, 100}, above);

    EXPECT_EQ(eventsOfTap({50, 50}), "above.release ");
    EXPECT_EQ(eventsOfTap({300, 300}), "below.release ");
    // A hidden layer takes nothing at all, unlike a hidden widget, which still takes touches.
    above->setVisible(false);
    EXPECT_EQ(eventsOfTap({50, 50}), "below.release ");
    above->setVisible(true);
    // The lower priority number is asked first, so the layer underneath now wins although the
    // other is visible again.
    layer->setTouchPriority(-1);
    EXPECT_EQ(eventsOfTap({50, 50}), "below.release ");
}

TEST_F(WidgetTest, HitTestFollowsAnchorRotationScaleAndClip) {
    auto* holder = add(Widget::create(), {300, 300});
    holder->setSize({80, 80});
    holder->setRotation(90);
    holder->setScale(2);
    auto* bar = probe("bar", {0, 0, 100, 10}, holder);
    // Children are laid out from the holder's position, not from the corner of its box. The bar's
    // centre (50, 5) doubles to (100, 10), turns by 90 degrees to (10, -100), and added to (300,
    // 300) gives (310, 200).
    EXPECT_TRUE(isNear(bar->worldCenter(), {310, 200}));
    EXPECT_EQ(eventsOfTap({310, 110}), "bar.release ");
    // Without the rotation the bar would cover 300 to 500 by 300 to 320 and take this tap.
    EXPECT_EQ(eventsOfTap({390, 305}), "");

    auto* window = add(Layout::create({50, 50}), {0, 600});
    // The child is 200 wide in a window of 50, so x = 150 hits it only as long as the window does
    // not clip.
    probe("wide", {0, 0, 200, 50}, window);
    EXPECT_EQ(eventsOfTap({150, 620}), "wide.release ");
    window->setClipping(true);
    EXPECT_EQ(eventsOfTap({150, 620}), "");
}

TEST_F(WidgetTest, ReparentedWidgetKeepsItsTouchAndActions) {
    auto* list = add(ScrollView::create({200, 200}), {0, 0});
    list->setInnerSize({200, 1000});
    // With 1000 of content in a view of 200 the inner part starts at 200 - 1000 = -800. The icon
    // at 900 thus shows at a height of 100 to 200, under the press at (50, 150).
    auto* icon = probe("icon", {0, 900, 100, 100}, list);
    // The icon leaves the list while its own press is being handled. Both the touch and the action
    // started just before must survive the change of parent.
    icon->onPress([&] {
        icon->runAction(actions::scaleTo(0.2F, 2));
        layer->addChild(icon);
    });
    icon->onMove([&] { icon->setPosition(icon->touch().location); });

    drag({50, 150}, {50, 500});
    // Longer than the 0.2 seconds of the scaling, so that the action has run to its end.
    advance(0.3F);
    EXPECT_EQ(icon->position(), Vec2(50, 500));
    EXPECT_FLOAT_EQ(icon->scale(), 2);
    // The list never scrolled, although the drag covered 350 units and began inside it.
    EXPECT_EQ(list->innerPosition(), Vec2(0, -800));
}

TEST_F(WidgetTest, HandlerMayReplaceItselfAndRemoveItsLayer) {
    // A weak pointer, so that the test itself does not keep the button alive and the last check
    // can see it gone.
    const WeakPtr<Widget> button = probe("a", {0, 0, 100, 100});
    // The handler drops itself and its whole layer, then goes on using its captures and the
    // sender. Whoever calls it has to keep both alive until it returns. The captured text is too
    // long for the usual small-string buffers, so it lives on the heap and reading it too late
    // would be a use after free.
    button->onRelease([this, word = std::string("outlives its own removal")](Widget* sender) {
        sender->onRelease(nullptr);
        scene()->removeAllChildren();
        events = sender->name() + " " + word;
    });
    step();

    EXPECT_EQ(eventsOfTap({50, 50}), "a outlives its own removal");
    EXPECT_FALSE(button);
}

TEST_F(WidgetTest, WidgetTakenAwayInMidTouchIsNotReleased) {
    // The strong reference keeps the widget alive once its parent has let go of it. Removal ends
    // the touch with a cancel, and the later release adds nothing.
    const RefPtr<Widget> removed = probe("removed", {0, 0, 100, 100});
    touches().press({50, 50});
    removed->removeFromParent();
    touches().release({50, 50});
    EXPECT_EQ(takeEvents(), "removed.cancel ");

    auto* covered = probe("covered", {0, 0, 100, 100});
    touches().press({50, 50});
    // Holding the detached layer keeps its child alive for the check that follows.
    const RefPtr<Node> offStage = layer->detach();
    EXPECT_FALSE(covered->isPressed());
}

// Two panels and two values share their names, so every expectation depends on the search order.
// The deeply nested value comes before the one added last, directly on the layer, because the
// first panel's subtree is searched to its end first.
TEST_F(WidgetTest, LookupIsDepthFirstAndNeverGivesNull) {
    auto* left = probe("panel", {});
    auto* deep = probe("value", {}, probe("row", {}, left));
    auto* right = probe("panel", {});
    auto* label = add(Label::create("7"), {}, right);
    label->setName("count");
    label->setTag(4);
    probe("value", {});

    EXPECT_EQ(layer->find("value"), deep);
    // The search begins with the widget it is called on.
    EXPECT_EQ(right->find("panel"), right);
    // The first panel has no count, so a path that fails there must be tried again from the second
    // panel. A label also matches when asked for by its base type.
    EXPECT_EQ(layer->find<TextWidget>("panel/count"), label);
    EXPECT_EQ(layer->tryFindByTag<Label>(4), label);
    EXPECT_EQ(layer->tryFind("row/count"), nullptr);

    const test::Warnings warnings;
    Label* missing = layer->find<Label>("absent");
    step();
    missing->setText("harmless");
    // A widget of the right name but the wrong type counts as not found.
    EXPECT_EQ(layer->find<Button>("count")->parent(), nullptr);
    EXPECT_TRUE(warnings.mention("absent") && warnings.mention("count"));
}

TEST_F(WidgetTest, WidgetsAndPlainNodesAreClearedApart) {
    // The same rules must hold for a ScrollView, so only the presence of a parent is checked, not
    // that it is the holder itself.
    for (Widget* holder : std::initializer_list<Widget*>{Widget::create(), ScrollView::create()}) {
        auto* sprite = add(Sprite::create(), {}, holder);
        auto* child = add(Widget::create(), {}, holder);
        EXPECT_EQ(holder->widgets(), std::vector{child});

        // This clears the widgets and leaves plain nodes such as the sprite; removeAllNodes does
        // just the reverse.
        holder->removeAllChildren();
        EXPECT_TRUE(sprite->parent() && !child->parent());
        holder->addChild(child);
        holder->removeAllNodes();
        EXPECT_TRUE(!sprite->parent() && child->parent());
    }
}

TEST_F(WidgetTest, ButtonWithOnePictureStillShowsItsStates) {
    addFrame("white", Image(100, 100, colors::White));
    addFrame("blue", Image(100, 100, colors::Blue));
    auto* button = add(Button::create("white"), {100, 100});
    button->setZoomsWhenPressed(true);
    EXPECT_EQ(pixelAt({100, 100}), colors::White);
    // The picture spans 50 to 150 around its centre, so x = 152 stays black until the pressed
    // button grows over it.
    EXPECT_EQ(pixelAt({152, 100}), colors::Black);

    touches().press({100, 100});
    const int pressed = pixelAt({152, 100}).r;
    touches().release({100, 100});
    button->setBright(false);
    const int dimmed = pixelAt({100, 100}).r;
    // With a single picture the states differ by shade: pressed is darker than plain white, and
    // dimmed is darker still.
    EXPECT_TRUE(0 < dimmed && dimmed < pressed && pressed < 255) << dimmed << " " << pressed;

    button->setPicture("blue");
    EXPECT_EQ(pixelAt({100, 100}).r, pixelAt({100, 100}).g);
    // Pure blue has no red at any brightness, so equal red and green alone would prove nothing.
    // Red above zero shows that the colour was really taken out.
    EXPECT_GT(pixelAt({100, 100}).r, 0) << "grey, not merely a darker blue";
    // A picture meant for the disabled state is drawn in its own colours, without the grey.
    button->setDisabledPicture("blue");
    EXPECT_EQ(pixelAt({100, 100}), colors::Blue);
    // Disabling hides this button, whereas taking away its brightness only changed how it looked.
    button->setEnabled(false);
    EXPECT_EQ(pixelAt({100, 100}), colors::Black);
}

TEST_F(WidgetTest, CheckBoxTogglesOnTapsOnly) {
    addFrame("box", Image(40, 40, colors::White));
    addFrame("mark", Image(20, 20, colors::Green));
    auto* box = add(CheckBox::create("box", "mark"), {100, 100});
    box->onToggle([&](bool selected) { events += selected ? "on" : "off"; });

    EXPECT_EQ(eventsOfTap({100, 100}), "on");
    EXPECT_EQ(pixelAt({100, 100}), colors::Green);
    // The drag ends outside the box and must not toggle it; otherwise the next tap could not
    // report "off".
    drag({100, 100}, {300, 100});
    EXPECT_EQ(eventsOfTap({100, 100}), "off");
    EXPECT_EQ(pixelAt({100, 100}), colors::White);
}

TEST_F(WidgetTest, BarAndClipsCoverWhatTheyShould) {
    addFrame("red", Image(200, 20, colors::Red));
    auto* bar = add(LoadingBar::create("red"), {100, 10});
    // A quarter of 200 is 50, so the filled part ends between the two probed points, x = 48 and x
    // = 52. Filled from the right it starts at 150.
    bar->setPercent(25);
    EXPECT_EQ(pixelAt({48, 10}), colors::Red);
    EXPECT_EQ(pixelAt({52, 10}), colors::Black);
    bar->setFillsFromRight(true);
    EXPECT_EQ(pixelAt({148, 10}), colors::Black);
    EXPECT_EQ(pixelAt({152, 10}), colors::Red);

    auto* mask = add(Layout::create({200, 200}), {200, 200});
    mask->setBackgroundColor(colors::Blue);
    mask->setClipping(true);
    // The rectangle is relative to the layout and covers 200 to 250 in the world. The point (300,
    // 300) lies on the background but outside the clip, so inverting the clip swaps the two
    // results.
    mask->setClipRect(Rect{0, 0, 50, 50});
    EXPECT_EQ(pixelAt({220, 220}), colors::Blue);
    EXPECT_EQ(pixelAt({300, 300}), colors::Black);
    mask->setClipInverted(true);
    EXPECT_EQ(pixelAt({220, 220}), colors::Black);
    EXPECT_EQ(pixelAt({300, 300}), colors::Blue);
}
