#include "tests/support/StageTest.h"

#include <stdexcept>

#include "engine/scene/Window.h"
#include "net/Net.h"
#include "resources/ResourceManager.h"

using namespace engine;

void engine::PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void engine::PrintTo(Size size, std::ostream* out) {
    *out << size.width << " by " << size.height;
}

void engine::PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

void engine::PrintTo(Color3 color, std::ostream* out) {
    *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

void engine::PrintTo(Color4 color, std::ostream* out) {
    *out << testing::PrintToString(color.rgb()) << " alpha " << +color.a;
}

namespace {

// The engine's caches empty with the director, and the registry of single pictures with them, or a test would believe
// the sheets of the one before it loaded.
void resetDirector() {
    ResourceManager::getInstance()->rmAllLonelyPNG();
    engine::Director::instance().reset();
}

}  // namespace

StageTest::StageTest() {
    resetDirector();
    director().setFrameSize(designSize());
    director().runScene(Scene::create());
    step(0);
}

StageTest::~StageTest() {
    resetDirector();
    // No server hears the requests that the test's screens and models made, the last of them as the scenes went:
    // they end with it, as a game's do, or the next game in this process would send them first, under a session
    // that its server never gave.
    if (Net* net = Net::ifMade()) net->end();
}

void StageTest::step(float seconds) {
    director().update(seconds);
}

void StageTest::advance(float seconds) {
    constexpr double kNegligible = 1e-6;
    for (double left = seconds; left > kNegligible; left -= Frame) step(std::min(Frame, static_cast<float>(left)));
}

void StageTest::settleRequest(Command command) {
    Net* net = Net::ifMade();
    if (!net) return;
    net->answeredWithoutServer(command);
    constexpr int kMostFrames = 10;  // the pump and the cover take two
    for (int frame = 0; frame < kMostFrames && !net->isIdle(); ++frame) step();
}

void StageTest::tap(Vec2 point) {
    director().touches().press(point);
    director().touches().release(point);
}

void StageTest::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 5;
    director().touches().press(from);
    for (int i = 1; i <= kMoves; ++i) {
        director().touches().move(from + (to - from) * i / kMoves);
        step();
    }
    director().touches().release(to);
}

Window& StageTest::window() {
    if (!m_window) m_window = Window::open({.size = director().frameSize(), .offscreen = true});
    if (!m_window) throw std::runtime_error("No offscreen window");
    return *m_window;
}

Image StageTest::capture() {
    return window().capture();
}

Color3 StageTest::pixelAt(Vec2 point) {
    const Image screen = capture();
    const Vec2 pixel = director().designToWindow(point + Vec2{0.5, 0.5});
    return screen.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).rgb();
}

namespace {

testing::AssertionResult verdict(bool near, const auto& got, const auto& wanted) {
    return testing::AssertionResult(near)
           << "got " << testing::PrintToString(got) << ", wanted " << testing::PrintToString(wanted);
}

}  // namespace

testing::AssertionResult isNear(Vec2 got, Vec2 wanted, float tolerance) {
    return verdict(got.distanceTo(wanted) <= tolerance, got, wanted);
}

testing::AssertionResult isNear(Color3 got, Color3 wanted, int tolerance) {
    const int worst = std::max({std::abs(got.r - wanted.r), std::abs(got.g - wanted.g), std::abs(got.b - wanted.b)});
    return verdict(worst <= tolerance, got, wanted);
}
