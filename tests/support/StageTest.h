#pragma once

#include <gtest/gtest.h>

#include "base/Command.h"
#include "engine/io/Image.h"
#include "engine/scene/Director.h"

namespace engine {
class Window;

// So that failures print values rather than bytes.
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color3 color, std::ostream* out);
void PrintTo(Color4 color, std::ostream* out);
}  // namespace engine

/// A fresh 640 by 960 director running an empty scene, stepped by hand.
/// An offscreen window is opened only for tests that draw, one pixel to a point.
class StageTest : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 30;

    StageTest();
    ~StageTest() override;

    static engine::Director& director() { return engine::Director::instance(); }
    static engine::Scene* scene() { return director().runningScene(); }

    /// Adds the node to the running scene and hands it back.
    template <class T>
    static T* onStage(T* node) {
        scene()->addChild(node);
        return node;
    }

    /// One update.
    static void step(float seconds = Frame);
    /// As many frames as fill the time, the last one shortened to fit.
    static void advance(float seconds);

    /// For a test that answers in the server's place. No server hears the request that the test's screen or model
    /// queued under this command, and it would wait for ever with its cover up: it counts as answered, and the frames
    /// run in which the cover drops after a real answer, unless another covered request waits.
    static void settleRequest(Command command);

    static void tap(engine::Vec2 point);
    /// Presses, moves in a few steps with a frame after each, and releases.
    static void drag(engine::Vec2 from, engine::Vec2 to);

    /// Call it first in a test that renders to a texture.
    engine::Window& window();
    /// Draws a frame and reads it back.
    engine::Image capture();
    /// Draws a frame and gives the colour at a point in design coordinates.
    engine::Color3 pixelAt(engine::Vec2 point);

private:
    std::unique_ptr<engine::Window> m_window;
};

/// For EXPECT_TRUE: equal but for rounding.
::testing::AssertionResult isNear(engine::Vec2 got, engine::Vec2 wanted, float tolerance = 0.01f);
::testing::AssertionResult isNear(engine::Color3 got, engine::Color3 wanted, int tolerance = 2);
