#pragma once

#include <memory>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Acceleration.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextInput.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

class Renderer;
struct RenderStats;

/// Runs the stack of scenes, fits the design area into the window, and is where input comes in.
/// A host calls update() and then draw() once a frame; update() alone needs no GL context.
class Director {
public:
    static Director& instance();

    /// Scenes. A change takes effect at the start of the next update(). Popping the last scene ends the director.
    void runScene(Scene* scene) { pushScene(scene); }
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* runningScene() const { return m_running.get(); }
    int sceneCount() const { return static_cast<int>(m_stack.size()); }

    /// Drops every scene at the next update(), after which the host should quit.
    void end() { m_endRequested = true; }
    bool hasEnded() const { return m_ended; }
    /// Drops every scene, listener and cached picture at once and starts afresh. Not for use inside a handler.
    void reset();

    /// One frame: the scene change, the timers, the actions, then the release pool. Does nothing while stopped.
    void update(float seconds);
    void draw();
    void stopAnimation();
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    /// The seconds that the host should leave between frames.
    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }

    /// The design area is shown whole and centred, with black bars where the window's shape differs.
    Size designSize() const { return m_designSize; }
    void setDesignSize(Size size) { m_designSize = size; }
    /// The window, in pixels.
    Size frameSize() const { return m_frameSize; }
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    /// Pixels to a design point. Text is rasterised at this scale to stay sharp.
    float pixelScale() const;
    /// The design area within the window, in pixels from its lower-left corner.
    Rect viewport() const;
    /// Between design coordinates and pixels from the window's top-left corner.
    Vec2 windowToDesign(Vec2 pixel) const;
    Vec2 designToWindow(Vec2 point) const;

    /// Input: nodes register with these, and hosts feed them.
    TouchDispatcher& touches() { return m_touches; }
    TextInput& textInput() { return m_textInput; }
    Listeners<>& backKey() { return m_backKey; }
    Listeners<const Acceleration&>& accelerometer() { return m_accelerometer; }

    Renderer& renderer() { return *m_renderer; }
    /// Of the last draw().
    const RenderStats& renderStats() const;
    /// A new GL context is current, the first or one that replaces a lost one. Everything is uploaded again as needed.
    void contextCreated();
    /// Frees the textures that nothing shows and forgets resolved paths; at the end of the frame's update, the free
    /// heap goes back to the system. Loaded frames stay usable.
    void purgeCachedData();

private:
    Director();

    void switchScene();
    void leaveRunningScene();
    void dropScenes();

    std::vector<RefPtr<Scene>> m_stack;
    RefPtr<Scene> m_running;
    bool m_endRequested = false;
    bool m_ended = false;
    bool m_animating = true;
    bool m_returnFreePages = false;
    float m_frameInterval;
    Size m_designSize;
    Size m_frameSize;

    TouchDispatcher m_touches;
    TextInput m_textInput;
    Listeners<> m_backKey;
    Listeners<const Acceleration&> m_accelerometer;
    std::unique_ptr<Renderer> m_renderer;
};

/// The design size: what screens mean by the size of the window.
Size designSize();

}  // namespace engine
