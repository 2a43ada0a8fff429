/*
 * Feeds touches, mouse, keyboard, text and window events to a stage and compares what its layers
 * heard with an expected list. Each Pad writes its name and the event into one shared list, which
 * take empties, so an expectation covers just the events since the previous take. Touches go
 * either straight to the dispatcher or, like the keys, through the SDL queue by way of send, which
 * also exercises the window's translation. Scene changes need a step before they count.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/scene/Menu.h"
#include "engine/scene/Window.h"
#include "tests/support/StageTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Events = std::vector<std::string>;

// The field claims answers both a press and a turn of the wheel: false means the pad hears the
// event but does not take it.
class Pad : public Layer, public TextInputListener {
public:
    Pad(Events& events, std::string name) : m_events(events) { setName(std::move(name)); }

    bool claims = true;
    std::function<void()> whenPressed;
    Vec2 lastLocation;

private:
    bool onTouchBegan(const Touch& touch) override {
        // Runs before the pad uses its own members, so a handler that takes this pad off the stage
        // also tests that the pad outlives its own callback.
        if (whenPressed) whenPressed();
        lastLocation = touch.location;
        note("began");
        return claims;
    }
    void onTouchMoved(const Touch&) override { note("moved"); }
    void onTouchEnded(const Touch&) override { note("ended"); }
    void onTouchCancelled(const Touch&) override { note("cancelled"); }
    bool onWheel(Vec2, float notches) override {
        note(notches > 0 ? "wheel up" : "wheel down");
        return claims;
    }
    void onAcceleration(const Acceleration&) override { note("shaken"); }
    void onTextInserted(const std::string& text) override { note("got " + text); }
    void onComposition(const std::string& text) override { note("composes " + text); }
    void onEditKey(EditKey) override { note("edits"); }
    void onFocusLost() override { note("blurred"); }

    void note(const std::string& event) { m_events.push_back(name() + " " + event); }

    Events& m_events;
};

// A base listed before StageTest is built earlier and destroyed later, so the list is still there
// for pads that go down with the stage. A member of InputTest would be gone by then.
struct WithEvents {
    Events events;
};

class InputTest : protected WithEvents, public StageTest {
protected:
    Pad* addPad(const char* name, int priority = 0) {
        auto* pad = make<Pad>(events, name);
        pad->setTouchPriority(priority);
        pad->setTouchEnabled(true);
        return onStage(pad);
    }

    static TouchDispatcher& touches() { return director().touches(); }
    Events take() { return std::exchange(events, {}); }

    void send(SDL_Event event) {
        // The window is asked for before the event is queued, and pumpEvents then delivers it
        // before send returns, so a test can check the effect at once.
        window();
        SDL_PushEvent(&event);
        EXPECT_TRUE(window().pumpEvents());
    }

    void sendKey(SDL_Keycode key, Uint16 modifiers = 0) {
        send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}});
    }
};

// The watcher claims the touch without swallowing it, so it hears the end while the touch travels
// on. The pad "new" declines and hears nothing more. The pad "old" swallows it, which keeps it
// from "never". The hidden pad is passed over despite having the lowest priority.
TEST_F(InputTest, LowerPriorityThenTheNewestIsServedFirstUntilOneSwallows) {
    addPad("never", 1);
    auto* old = addPad("old");
    addPad("new")->claims = false;
    addPad("watcher", -1)->setSwallowsTouches(false);
    addPad("hidden", -2)->setVisible(false);

    touches().press({1, 1});
    EXPECT_EQ(touches().swallower(), old);
    touches().release({1, 1});
    EXPECT_THAT(take(), ElementsAre("watcher began", "new began", "old began", "watcher ended", "old ended"));
}

// The touch is still down when the scene is covered, so its pad is told of a cancel instead of
// waiting for a release. The tap on the pushed scene reaches neither pad.
TEST_F(InputTest, TheOrderOfEqualsSurvivesAPushAndPop) {
    addPad("old");
    addPad("new");
    touches().press({1, 1});
    director().pushScene(Scene::create());
    step();
    tap({1, 1});
    EXPECT_THAT(take(), ElementsAre("new began", "new cancelled"));

    director().popScene();
    step();
    tap({1, 1});
    EXPECT_THAT(take(), ElementsAre("new began", "new ended"));
}

// Moves of up to 4 units from the press are ignored. Once a move of 20 has counted, later ones are
// reported too, even at (101, 100), back beside the starting point.
TEST_F(InputTest, ATrembleIsNotAMove) {
    addPad("pad");
    touches().press({100, 100});
    touches().move({103, 102});
    touches().release({104, 100});
    EXPECT_THAT(take(), ElementsAre("pad began", "pad ended"));

    touches().press({100, 100});
    touches().move({120, 100});
    touches().move({101, 100});
    touches().cancel();
    EXPECT_THAT(take(), ElementsAre("pad began", "pad moved", "pad moved", "pad cancelled"));
}

TEST_F(InputTest, LayersAddedOrRemovedInAHandlerMissThatTouch) {
    addPad("behind");
    auto* front = addPad("front");
    front->claims = false;
    // The front pad declines, so the touch would go on to the others. The pad behind has just been
    // removed, and the newcomer's priority of 5 puts it later in line, where a walk over the live
    // list would find it.
    front->whenPressed = [&] {
        scene()->removeAllChildren();
        addPad("newcomer", 5);
    };
    step();
    tap({1, 1});
    EXPECT_THAT(take(), ElementsAre("front began"));
}

TEST_F(InputTest, AMenuItemFiresOnlyWhenReleasedOnIt) {
    auto* normal = Node::create();
    auto* pressed = Node::create();
    normal->setSize({100, 40});
    int fired = 0;
    auto* item = MenuItem::create(normal, pressed, nullptr, [&] { ++fired; });
    item->setPosition({200, 200});
    onStage(Menu::create({item}));
    // Added after the menu at the default priority, yet it hears nothing while the item is
    // enabled: the menu is served first and takes the touch. A disabled item lets it through.
    addPad("behind");

    touches().press({240, 210});
    EXPECT_TRUE(pressed->isVisible() && !normal->isVisible());
    touches().release({400, 400});
    EXPECT_EQ(fired, 0);
    tap({240, 210});
    EXPECT_EQ(fired, 1);
    EXPECT_THAT(take(), ElementsAre());

    item->setEnabled(false);
    tap({240, 210});
    EXPECT_EQ(fired, 1);
    EXPECT_THAT(take(), ElementsAre("behind began", "behind ended"));
}

TEST_F(InputTest, TheMouseArrivesInDesignCoordinatesWhateverTheWindow) {
    director().setFrameSize({520, 480});  // half size, with bars of 100 pixels at the sides
    auto* pad = addPad("pad");
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 1, .y = 1}});
    // Window y counts down: x is (150 - 100) / 0.5 = 100 and y is (480 - 80) / 0.5 = 800. The
    // right button before it must leave no trace.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 150, .y = 80}});
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 190, .y = 80}});
    send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 190, .y = 80}});
    send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1}});
    EXPECT_EQ(pad->lastLocation, Vec2(100, 800));
    EXPECT_THAT(take(), ElementsAre("pad began", "pad moved", "pad ended", "pad wheel down"));
}

TEST_F(InputTest, TheKeyboardGoesToTheFocusedFieldAndThenEscapeIsTheBackKey) {
    auto* pad = addPad("pad");
    director().backKey().add(pad, [&] { events.push_back("back"); });
    director().textInput().focus(pad, pad);

    send({.edit = {.type = SDL_TEXTEDITING, .text = "ni"}});
    sendKey(SDLK_BACKSPACE);  // the input method's own
    // Committed text ends the composition, so the pad first hears an empty one and then the text.
    // The next backspace is therefore an edit again.
    send({.text = {.type = SDL_TEXTINPUT, .text = "你"}});
    sendKey(SDLK_BACKSPACE);
    SDL_SetClipboardText("pasted");
    sendKey(SDLK_v, KMOD_LCTRL);
    // The first escape just takes the focus from the field. With nothing focused, the second one
    // reaches the back key.
    sendKey(SDLK_ESCAPE);
    sendKey(SDLK_ESCAPE);
    EXPECT_THAT(take(), ElementsAre("pad composes ni", "pad composes ", "pad got 你", "pad edits", "pad got pasted",
                                    "pad blurred", "back"));
}

TEST_F(InputTest, RegistrationsEndWithTheirOwner) {
    auto* pad = addPad("pad");
    pad->setAccelerometerEnabled(true);
    director().backKey().add(pad, [&] { events.push_back("back"); });
    director().textInput().focus(pad, pad);
    step();
    director().accelerometer().send({});
    EXPECT_THAT(take(), ElementsAre("pad shaken"));

    // From here on the pad may be gone, so it is not touched again. The empty list also means that
    // removal itself reports no loss of focus.
    pad->removeFromParent();
    director().accelerometer().send({});
    director().backKey().send();
    director().textInput().insert("x");
    tap({1, 1});
    EXPECT_THAT(take(), ElementsAre());
}

TEST_F(InputTest, MinimisingIsReportedButLosingTheFocusIsNot) {
    std::vector<bool> reports;
    window().onMinimized = [&](bool minimized) { reports.push_back(minimized); };
    for (const Uint8 change :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }
    // Four events give two reports: true for minimized and false for restored.
    EXPECT_THAT(reports, ElementsAre(true, false));
}

}  // namespace
