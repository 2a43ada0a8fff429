#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/action/ActionManager.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/FrameCache.h"
#include "engine/io/TextureCache.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kDefaultFrameInterval = 1.0f / 30;
constexpr Size kDefaultSize{640, 960};

// The C library keeps freed heap for later allocations, and after the pictures of a screen are freed that is most
// of it. Its whole free pages go back to the system; it gives out fresh ones when it needs them again.
void returnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

Director& Director::instance() {
    static auto* director = new Director;
    return *director;
}

Director::Director()
    : m_frameInterval(kDefaultFrameInterval),
      m_designSize(kDefaultSize),
      m_frameSize(kDefaultSize),
      m_renderer(std::make_unique<Renderer>()) {}

// Scenes

void Director::pushScene(Scene* scene) {
    if (!scene) return log::warn("There is no scene to run");
    m_stack.emplace_back(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene || m_stack.empty()) return pushScene(scene);
    // Kept for the frame, because a scene that lies under the running one has no other owner.
    keepForFrame(std::exchange(m_stack.back(), scene));
}

void Director::popScene() {
    if (m_stack.empty()) return;
    keepForFrame(m_stack.back());
    m_stack.pop_back();
    if (m_stack.empty()) end();
}

void Director::switchScene() {
    if (m_stack.empty() || m_stack.back().get() == m_running.get()) return;
    leaveRunningScene();
    // What the old scene was still holding in the pool goes before the new one enters.
    drainPool();
    if (m_stack.empty()) return;

    m_running = m_stack.back();
    m_running->enter();
    m_running->finishEnter();
}

void Director::leaveRunningScene() {
    if (!m_running) return;
    m_touches.cancel();
    m_textInput.blur();
    m_running->startExit();
    m_running->exit();
    if (std::ranges::find(m_stack, m_running.get(), &RefPtr<Scene>::get) == m_stack.end()) m_running->cleanUp();
    m_running.reset();
}

void Director::dropScenes() {
    const auto scenes = std::exchange(m_stack, {});
    leaveRunningScene();
    for (const auto& scene : scenes) scene->cleanUp();
}

void Director::reset() {
    dropScenes();
    drainPool();
    m_stack.clear();
    m_touches.clear();
    m_backKey.clear();
    m_accelerometer.clear();
    FrameCache::instance().clear();
    TextureCache::instance().clear();
    Scheduler::instance().setTimeScale(1);
    m_endRequested = m_ended = false;
    m_animating = true;
    m_frameInterval = kDefaultFrameInterval;
    m_designSize = kDefaultSize;
}

// Frames

void Director::update(float seconds) {
    if (std::exchange(m_endRequested, false)) {
        dropScenes();
        drainPool();
        m_ended = true;
    }
    if (m_ended || !m_animating) return;

    switchScene();
    auto& scheduler = Scheduler::instance();
    const float scaled = seconds * scheduler.timeScale();
    scheduler.update(seconds);
    ActionManager::instance().update(scaled);
    drainPool();
    if (std::exchange(m_returnFreePages, false)) returnFreePages();
}

void Director::draw() {
    if (!gl::hasContext()) return log::warn("Nothing can be drawn without a window");
    m_renderer->beginFrame(viewport(), m_designSize);
    if (m_running) m_running->visit(*m_renderer, {});
    m_renderer->endFrame();
}

void Director::stopAnimation() {
    m_animating = false;
    m_touches.cancel();
}

const RenderStats& Director::renderStats() const {
    return m_renderer->stats();
}

void Director::contextCreated() {
    gl::contextCreated();
}

void Director::purgeCachedData() {
    TextureCache::instance().removeUnused();
    files::forgetResolvedPaths();
    m_returnFreePages = true;  // once the frame has let go of what it holds too
}

// The window

float Director::pixelScale() const {
    return std::min(m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height);
}

Rect Director::viewport() const {
    const float width = std::max(1.0f, std::round(m_designSize.width * pixelScale()));
    const float height = std::max(1.0f, std::round(m_designSize.height * pixelScale()));
    return {std::floor((m_frameSize.width - width) / 2), std::floor((m_frameSize.height - height) / 2), width, height};
}

Vec2 Director::windowToDesign(Vec2 pixel) const {
    const Rect view = viewport();
    return {(pixel.x - view.minX()) * m_designSize.width / view.size.width,
            (m_frameSize.height - pixel.y - view.minY()) * m_designSize.height / view.size.height};
}

Vec2 Director::designToWindow(Vec2 point) const {
    const Rect view = viewport();
    return {view.minX() + point.x * view.size.width / m_designSize.width,
            m_frameSize.height - view.minY() - point.y * view.size.height / m_designSize.height};
}

Size designSize() {
    return Director::instance().designSize();
}

}  // namespace engine
