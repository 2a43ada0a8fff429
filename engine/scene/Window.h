#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/io/Image.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = {};
    Size size{640, 960};
    bool offscreen = false;
    /// Opens a visible window smaller, in the same shape, when the screen cannot hold it.
    bool fitToScreen = true;
};

/// The desktop window and its OpenGL ES 2 context; one at a time. It feeds the Director with its size and its input:
/// the mouse is the touch, Escape the back key, and F2 a shake of the device.
class Window {
public:
    /// Null, with the reason logged, when no window or context can be had.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Also true when a visible window was asked for and there is no display.
    bool isOffscreen() const;

    /// Hands all waiting input to the Director. False once the player has closed the window.
    bool pumpEvents();
    /// Shows what Director::draw() has drawn.
    void present();

    /// Draws a frame and returns the whole window's pixels.
    Image capture();
    bool saveScreenshot(const std::string& fullPath);

    /// Replaces the GL context by a new one, as a phone does to a game in the background.
    bool recreateContext();

    /// Called with true when the window is minimised and false when it is back. Losing the focus is neither.
    std::function<void(bool)> onMinimized;

private:
    explicit Window(SDL_Window* window) : m_window(window) {}

    void destroyContext();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void setMinimized(bool minimized);
    void reportSize();
    void followTextFocus();
    float pixelsPerUnit() const;
    Vec2 toDesign(int x, int y) const;

    SDL_Window* m_window;
    void* m_context = nullptr;
    Vec2 m_pointer;
    bool m_composing = false;
    bool m_minimized = false;
    bool m_closed = false;
};

}  // namespace engine
