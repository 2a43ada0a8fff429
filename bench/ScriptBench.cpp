// What a scripted screen's calls cost: a method on a handle, a handle given out again, and a new object's handle that
// dies with it.
#include <lua.hpp>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#include "bench/Bounds.h"
#include "bench/SharedSession.h"
#include "engine/script/ScriptEngine.h"
#include "tools/drive/Session.h"

namespace {

constexpr int kCalls = 200000;
constexpr int kMade = 2000;
constexpr int kFrames = 10;

void run(const std::string& source) {
    lua_State* state = engine::ScriptEngine::current()->state();
    if (luaL_loadstring(state, source.c_str()) != 0 || lua_pcall(state, 0, 0, 0) != 0) {
        const std::string error = lua_tostring(state, -1);
        lua_pop(state, 1);
        throw std::runtime_error(error);
    }
}

double nanosecondsEach(const std::string& loop, int count) {
    const auto start = std::chrono::steady_clock::now();
    run(loop);
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / count;
}

// A layout like a scripted screen's, on show.
void showScreen() {
    run(R"(
        layer = WidgetLayer:create()
        root = VNAutoLayoutController:sharedInstance():getLayoutWidget("res/Module/SoulBox/SoulBoxUI.ExportJson")
        layer:addChild(root)
        button = root:find("closeButton")
        downcast(runningScene(), "VNScene"):addLayer(layer, POPUP_LAYER)
    )");
}

// Other programs disturb a loop now and then: each figure is the best of the iterations.
void scriptCalls(benchmark::State& state) {
    drive::Session& game = bench::sharedSession();
    showScreen();
    const std::string calls = std::to_string(kCalls);
    const std::string made = std::to_string(kMade);
    double method = 1e9;
    double found = 1e9;
    double madeAndGone = 1e9;
    for (auto _ : state) {
        method = std::min(method, nanosecondsEach("for i = 1, " + calls + " do button:setVisible(true) end", kCalls));
        found = std::min(found,
                         nanosecondsEach("for i = 1, " + calls + " do local b = root:find('closeButton') end", kCalls));
        // Each label goes at the end of the frame, and its handle with it.
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            run("for i = 1, " + made + " do VNTimerLabel:create(5):setTime(3) end");
            game.advance(drive::Session::kFrame);
        }
        const auto spent = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        madeAndGone = std::min(madeAndGone, spent / (kFrames * kMade));
        run("collectgarbage('collect')");
    }
    bench::atMost(state, "script method call (ns)", method, 1000);
    bench::atMost(state, "script handle given again (ns)", found, 4000);
    bench::atMost(state, "script object made and gone (ns)", madeAndGone, 30000);
}

}  // namespace

BENCHMARK(scriptCalls)->Iterations(5)->Unit(benchmark::kMillisecond);
