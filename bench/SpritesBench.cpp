// What the scene tree and the batch cost: against bare GL, and on their own.
#include <GLES2/gl2.h>

#include <chrono>
#include <cstdlib>

#include "bench/Bounds.h"
#include "engine/action/Actions.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Window.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr int kSide = 64;

// Raised by the operator new at the end for the calling thread only, so another thread's
// allocations do not reach the count.
thread_local std::size_t allocations = 0;

double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Other programs disturb single frames; they seldom disturb half of them.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Spreads sprites over 640 by 960 with each wholly inside: index 20 gives x = 740 % 576 = 164 and
// y = 2020 % 896 = 228.
Vec2 placeOf(int index) {
    return {index * 37 % (640 - kSide), index * 101 % (960 - kSide)};
}

// A window and a running scene of half-transparent sprites.
struct Crowd {
    explicit Crowd(int count) {
        auto* texture = Texture::create(Image(kSide, kSide, {200, 120, 40, 128}));
        auto* scene = Scene::create();
        for (int i = 0; i < count; ++i) {
            auto* sprite = Sprite::createWithTexture(texture);
            sprite->setAnchor(anchors::BottomLeft);
            sprite->setPosition(placeOf(i));
            scene->addChild(sprite);
        }
        director.runScene(scene);
        // The first frame is drawn here, before any timing; it also leaves bound the program and
        // texture that BareLoop relies on.
        director.update(0);
        director.draw();
    }
    // This body runs before the members go, so the director is reset while the window is still
    // open.
    ~Crowd() { director.reset(); }

    // Members are set before the constructor's body runs, so the window is opened before the
    // texture is created.
    std::unique_ptr<Window> window = Window::open({.offscreen = true});
    Director& director = Director::instance();
};

// The same quads from ready-made arrays, with the program and the texture that the engine has left bound.
class BareLoop {
public:
    explicit BareLoop(int count) {
        for (int i = 0; i < count; ++i) {
            // Two triangles a sprite, so 300 sprites make 1800 vertices. The v coordinate is
            // turned over: the bottom corners get v = 1.
            for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
                m_vertices.push_back({placeOf(i) + corner * kSide, {corner.x, 1 - corner.y}, colors::White});
            }
        }
    }

    void draw() const {
        // The attributes point straight into m_vertices, so the list must not be empty, nor change
        // while the GL draws from it.
        const Vertex& first = m_vertices.front();
        glClear(GL_COLOR_BUFFER_BIT);
        glVertexAttribPointer(gl::Position, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
        glVertexAttribPointer(gl::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
        glVertexAttribPointer(gl::TexCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    }

private:
    std::vector<Vertex> m_vertices;
};

void spritesAgainstBareGl(benchmark::State& state) {
    constexpr int kCount = 300;
    Crowd crowd(kCount);
    const BareLoop bare(kCount);
    std::vector<double> ours;
    std::vector<double> theirs;
    for (auto _ : state) {
        ours.push_back(millisecondsOf([&] {
            crowd.director.update(kFrame);
            crowd.director.draw();
            glFinish();
        }));
        // Runs after the engine's frame in every pass, since it sets no program or texture of its
        // own.
        theirs.push_back(millisecondsOf([&] {
            bare.draw();
            glFinish();
        }));
    }
    state.counters["frame ms"] = median(ours);
    bench::atMost(state, "300 sprites, times a bare GL loop", median(ours) / median(theirs), 1.2);
}

void movingSprites(benchmark::State& state) {
    using namespace actions;
    Crowd crowd(2000);
    Director& director = crowd.director;
    for (const auto& sprite : director.runningScene()->children()) {
        // Each sprite goes out and back in 0.8 seconds, 24 frames of 1/30, and so stays near its
        // place however many passes run.
        sprite->runAction(repeatForever(sequence({moveBy(0.4f, {20, 10}), moveBy(0.4f, {-20, -10})})));
    }
    director.update(kFrame);

    std::vector<double> times;
    // push_back below runs inside the counted stretch, so growing the list there would count as an
    // allocation.
    times.reserve(state.max_iterations);
    std::size_t allocated = 0;
    for (auto _ : state) {
        director.renderer().beginFrame(director.viewport(), director.designSize());
        const std::size_t before = allocations;
        times.push_back(millisecondsOf([&] {
            director.update(kFrame);
            director.runningScene()->visit(director.renderer(), {});
        }));
        allocated += allocations - before;
        director.renderer().endFrame();
        glFinish();
    }
    bench::atMost(state, "update and batch 2000 sprites, ms", median(times), 1);
    bench::atMost(state, "allocations in steady frames", static_cast<double>(allocated), 0);
}

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like a lack of memory here, while new must give
    // a real address even for size 0.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

// The operator new above takes its memory from malloc, so both forms of delete must hand it to
// free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

BENCHMARK(spritesAgainstBareGl)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(movingSprites)->Iterations(100)->Unit(benchmark::kMillisecond);
