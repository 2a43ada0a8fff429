// How long the first frame takes to appear, against a program that only opens a window and draws in it.
#include <GLES2/gl2.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>

#include "base/Deployment.h"
#include "bench/Bounds.h"
#include "engine/io/Files.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Window.h"
#include "host/desktop/Host.h"
#include "sandbox/launch/ChildServer.h"

using namespace engine;

namespace {

using FrameShown = std::function<void()>;

// A start happens once in a process, so each one gets a process of its own. 0 when it fails.
double millisecondsToFirstFrame(void (*program)(const FrameShown&)) {
    int ends[2];
    if (pipe(ends) != 0) return 0;

    double milliseconds = 0;
    const pid_t child = fork();
    if (child == 0) {
        // The clock starts in the child, so the cost of the fork is left out.
        const auto start = std::chrono::steady_clock::now();
        program([&] {
            // Sets the child's copy of the figure. A program that ends without calling shown
            // leaves it at 0, which counts as a failure.
            milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        });
        _exit(write(ends[1], &milliseconds, sizeof milliseconds) < 0);
    }
    // Once the parent has closed its writing end, read returns 0 bytes if the child dies without
    // writing, instead of waiting forever.
    close(ends[1]);
    if (read(ends[0], &milliseconds, sizeof milliseconds) != sizeof milliseconds) milliseconds = 0;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return milliseconds;
}

void showFrame(Window& window) {
    Director::instance().update(1.0f / 30);
    Director::instance().draw();
    window.present();
    glFinish();
}

void bareProgram(const FrameShown& shown) {
    const auto window = Window::open({.offscreen = true});
    auto* scene = Scene::create();
    scene->addChild(ColorLayer::create(colors::White));
    Director::instance().runScene(scene);
    showFrame(*window);
    shown();
}

// As the desktop host starts it, local server included.
void game(const FrameShown& shown) {
    // The server starts on a thread of its own while the window opens here, so the longer of the
    // two counts: 80 and 50 ms cost about 80, not 130.
    auto starting = std::async(std::launch::async, [] {
        return std::make_unique<sandbox::ChildServer>(
            sandbox::ChildServer::Options{.dataDir = files::writablePath() + "server"});
    });
    const auto window = Window::open({.offscreen = true});
    // Waits for the server, and throws here whatever its start threw. The settings below need it,
    // and the host is built after they are in place.
    const auto server = starting.get();
    Deployment settings;
    desktop::useLocalServer(settings, *server);
    setDeployment(settings);
    const desktop::Host host(Director::instance().frameSize());
    showFrame(*window);
    // Called before the host, the server and the window are destroyed, so closing them is not
    // timed.
    shown();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void firstFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("tarvel-start-" + std::to_string(getpid()));
    // Set before the forks, so each child inherits it; game derives the server's data folder from
    // it.
    files::setWritablePath(folder);

    std::vector<double> ours;
    std::vector<double> bare;
    for (auto _ : state) {
        ours.push_back(millisecondsToFirstFrame(game));
        bare.push_back(millisecondsToFirstFrame(bareProgram));
        if (ours.back() == 0 || bare.back() == 0) state.SkipWithError("a start failed");
    }
    std::filesystem::remove_all(folder);

    state.counters["first frame ms"] = median(ours);
    // With 9 passes the median is the fifth value, so a few disturbed starts hardly move the
    // ratio.
    bench::atMost(state, "first frame, times a bare window", median(ours) / median(bare), 2);
}

}  // namespace

BENCHMARK(firstFrame)->Iterations(9)->Unit(benchmark::kMillisecond);
