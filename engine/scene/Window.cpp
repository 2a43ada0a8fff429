/*
 * Joins SDL to the Director. open() starts the video system, then makes the window and its
 * context, and reports the size last; the destructor takes them down in reverse. pumpEvents()
 * drains SDL's queue into touches, text and keys, then matches SDL's text input to the focused
 * field. Mouse positions are scaled from window units to pixels before they become design
 * coordinates. The event handlers share m_composing, which keeps keys from the field while the
 * input method uses them.
 */
#include "engine/scene/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Of the screen's usable area; the rest is for the title bar.
constexpr float kLargestShare = 0.92f;
constexpr int kSmallestSide = 200;
constexpr int kStencilBits = 8;
constexpr Acceleration kShake{3, 2, 1};

bool startVideo(bool offscreen) {
    if (offscreen) {
        // The override priority wins over a driver named in the environment, which a plain
        // SDL_SetHint() would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody may be pumping events to hear of a signal.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Lets the click that activates the window count as a press too; SDL drops it by default.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // By default SDL asks X11 compositors to step aside for its window; "0" leaves the desktop's
    // compositing on.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The driver is chosen by now. Without the reset, a visible window opened later would come up
    // offscreen too.
    if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started;
}

// SDL reads these attributes when it makes the window and the context, so they must be set after
// the video system starts and before SDL_CreateWindow().
void askForGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
}

bool hasDisplay() {
    // SDL gives a null name while no video system runs, so this must follow a successful
    // startVideo().
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

Size fitToScreen(Size size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    // One factor for both sides keeps the shape, and the 1 prevents enlarging. For 640 x 960 on a
    // usable 1920 x 1000, the smallest of 1, 2.76 and 0.958 gives about 613 x 920.
    return size * std::min({1.0f, kLargestShare * usable.w / size.width, kLargestShare * usable.h / size.height});
}

std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        default: return std::nullopt;
    }
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

std::string clipboardText() {
    // SDL allocates the text, so it must go back through SDL_free() once it is copied.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    if (!startVideo(options.offscreen)) {
        log::error("Cannot start the video system: {}", SDL_GetError());
        return nullptr;
    }
    askForGles2();
    const Size size = options.fitToScreen && hasDisplay() ? fitToScreen(options.size) : options.size;
    SDL_Window* handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height),
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Wrapped before the null test, so that the failures below run the destructor and shut the
    // video system down again.
    std::unique_ptr<Window> window(new Window(handle));
    if (!handle) {
        log::error("Cannot open a window: {}. Are libgles2, libegl1 and libgl1-mesa-dri installed?", SDL_GetError());
        return nullptr;
    }
    if (hasDisplay()) SDL_SetWindowMinimumSize(handle, kSmallestSide, kSmallestSide);
    if (!window->recreateContext()) return nullptr;
    // SDL may switch text input on when video starts; here it belongs to a focused field, and
    // followTextFocus() starts it.
    SDL_StopTextInput();
    window->reportSize();
    return window;
}

Window::~Window() {
    destroyContext();
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::isOffscreen() const {
    return !hasDisplay();
}

// The old context goes first, so after a failure there is none: m_context stays null and the
// Director is told of no new one.
bool Window::recreateContext() {
    destroyContext();
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        log::error("Cannot make an OpenGL ES 2 context: {}", SDL_GetError());
        return false;
    }
    Director::instance().contextCreated();
    return true;
}

void Window::destroyContext() {
    if (!m_context) return;
    // Announced while the old context still exists. When open() makes the first one, the test
    // above returns early and no loss is announced.
    gl::contextLost();
    SDL_GL_DeleteContext(std::exchange(m_context, nullptr));
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

Image Window::capture() {
    Director& director = Director::instance();
    // Drawn afresh and read before any swap, because the back buffer's contents are undefined
    // after one.
    director.draw();
    return director.renderer().readScreen({{}, director.frameSize()});
}

bool Window::saveScreenshot(const std::string& fullPath) {
    return capture().savePng(fullPath);
}

// Input

bool Window::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    // Runs after the whole queue, since any of the events may have moved the focus.
    followTextFocus();
    return !m_closed;
}

void Window::handle(const SDL_Event& event) {
    Director& director = Director::instance();
    switch (event.type) {
        case SDL_QUIT: m_closed = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event); break;
        case SDL_KEYDOWN: handleKey(event); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            director.touches().press(toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            director.touches().release(toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            m_pointer = toDesign(event.motion.x, event.motion.y);
            director.touches().move(m_pointer);
            break;
        // The wheel turn is placed where the last motion event left the pointer.
        case SDL_MOUSEWHEEL: director.touches().wheel(m_pointer, event.wheel.preciseY); break;
        case SDL_TEXTEDITING:
            // Empty text means that the composition has ended, so handleKey() may act on keys
            // again.
            m_composing = event.edit.text[0] != '\0';
            director.textInput().compose(event.edit.text);
            break;
        case SDL_TEXTINPUT:
            // Confirmed text ends a composition: the field hears an empty one first, so that it
            // can drop the unfinished text before the insertion.
            if (std::exchange(m_composing, false)) director.textInput().compose("");
            director.textInput().insert(event.text.text);
            break;
        default: break;
    }
}

void Window::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        // SDL sends this for changes by the player and by the program alike.
        case SDL_WINDOWEVENT_SIZE_CHANGED: reportSize(); break;
        case SDL_WINDOWEVENT_MINIMIZED: setMinimized(true); break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: setMinimized(false); break;
        // The button may be released over another window, so the touch is cancelled rather than
        // left waiting for its end.
        case SDL_WINDOWEVENT_FOCUS_LOST: Director::instance().touches().cancel(); break;
        default: break;
    }
}

void Window::handleKey(const SDL_Event& event) {
    if (m_composing) return;  // the keys are the input method's
    Director& director = Director::instance();
    TextInput& textInput = director.textInput();
    const SDL_Keysym& key = event.key.keysym;

    if (const auto editKey = editKeyOf(key.sym)) return textInput.pressKey(*editKey);
    if (isPaste(key)) return textInput.insert(clipboardText());
    // Edit keys and pasting are handled above this test, so a held Backspace goes on deleting
    // while a held F2 or Escape acts once.
    if (event.key.repeat) return;

    if (key.sym == SDLK_F2) {
        director.accelerometer().send(kShake);
    } else if (key.sym == SDLK_ESCAPE && textInput.focused()) {
        textInput.cancel();  // as on a phone, where "back" first puts the keyboard away
    } else if (key.sym == SDLK_ESCAPE) {
        director.backKey().send();
    }
}

void Window::setMinimized(bool minimized) {
    // Stores the state before the callback and reports changes only: maximising a window that was
    // not minimised stays silent.
    if (std::exchange(m_minimized, minimized) != minimized && onMinimized) onMinimized(minimized);
}

void Window::followTextFocus() {
    Director& director = Director::instance();
    const TextInputListener* field = director.textInput().focused();
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        // Focus can go in the middle of a composition; if this stayed true, handleKey() would go
        // on ignoring the keys.
        m_composing = false;
        return;
    }
    const Rect area = field->inputArea();
    // Design y grows upwards, so maxY() is the top edge. SDL wants window units, hence the
    // division: with 2 pixels to a unit, pixel (200, 100) becomes (100, 50).
    const Vec2 topLeft = director.designToWindow({area.minX(), area.maxY()}) / pixelsPerUnit();
    const Size size = area.size * (director.pixelScale() / pixelsPerUnit());
    const SDL_Rect place{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(size.width),
                         static_cast<int>(size.height)};
    // Set at each pump while a field has the focus, so the candidates follow a field that moves.
    SDL_SetTextInputRect(&place);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Window::reportSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    Director::instance().setFrameSize({width, height});
}

// More than 1 on a high-density screen, where the mouse is reported in coarser units than pixels.
float Window::pixelsPerUnit() const {
    int width = 0;
    SDL_GetWindowSize(m_window, &width, nullptr);
    // A frame 1280 pixels wide in a window of 640 units gives 2, and toDesign() then turns a mouse
    // x of 100 into pixel 200. The max() avoids dividing by a zero width.
    return Director::instance().frameSize().width / std::max(width, 1);
}

Vec2 Window::toDesign(int x, int y) const {
    return Director::instance().windowToDesign(Vec2{x, y} * pixelsPerUnit());
}

}  // namespace engine
