// What the rules cost on their own, and what a busy battle costs on screen at top speed and leaves behind.
#include <GLES2/gl2.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "bench/Bounds.h"
#include "engine/render/Renderer.h"
#include "tests/features/battle/view/StagedBattle.h"
#include "tools/battle/digest/GeneratedBattles.h"

using namespace test;

namespace {

constexpr int kTopSpeed = 2;

std::string buildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// The GL lets go of a texture only after drawing something else.
double heapMegabytes(drive::Session& game) {
    for (int frame = 0; frame < 3; ++frame) game.shot("");
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Only the steps are timed, not the hand-over.
void threeASideBattles(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kStepLimit = 500;

    BattleGenerator generator(1);
    BattleField field;
    BattleControl control;
    std::chrono::duration<double> spent{};
    double steps = 0;
    for (auto _ : state) {
        field.setUp(generator.next(), control);
        field.clearUsedSkills();
        const auto start = Clock::now();
        autoPlay(
            control, [&steps](const BattleOneAttack&) { ++steps; }, kStepLimit);
        spent += Clock::now() - start;
    }
    bench::atLeast(state, "battle steps a second", steps / spent.count(), 1'000'000);
}

Fighter brawler(int id, std::initializer_list<int> types) {
    Fighter fighter{id, 4000, 220};
    for (const int type : types) fighter.skills.push_back(skillOfType(type, 9));
    return fighter;
}

struct Frames {
    std::vector<double> milliseconds;
    std::vector<double> textureSwitches;
};

// The game's own work is the update and the walk that fills the batch; what the GL then does is left out.
Frames playBattle(drive::Session& game, StagedBattle& mode) {
    BattleModule::GetInstance()->setQuickPlay(kTopSpeed);
    mode.start(
        {brawler(kBrenna, {45, 30, 16, 34, 9}), brawler(kOrrin, {22, 24, 35, 3}), brawler(kPip, {37, 28, 12})},
        {brawler(kWyvern, {20, 23, 35, 13, 8}), brawler(kScorpion, {34, 42, 17}), brawler(kSlime, {25, 43, 47})});

    auto& director = engine::Director::instance();
    Frames frames;
    while (mode.outcomes.empty()) {
        director.renderer().beginFrame(director.viewport(), director.designSize());
        const auto start = std::chrono::steady_clock::now();
        director.update(drive::Session::kFrame);
        director.runningScene()->visit(director.renderer(), {});
        frames.milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        director.renderer().endFrame();
        glFinish();
        frames.textureSwitches.push_back(director.renderStats().textureSwitches);
        game.endFrame();
    }
    post(Event::HookLeaveBattle);
    mode.awaitHome();
    return frames;
}

void busyBattle(benchmark::State& state) {
    drive::Session game({.veteran = true});
    game.login();
    StagedBattle mode(game, buildFolder());
    double before = 0;
    for (int warmUp = 0; warmUp < 2; ++warmUp) {  // glyphs, sounds and shaders are cached for good
        playBattle(game, mode);
        before = heapMegabytes(game);
    }

    Frames frames;
    double after = HUGE_VAL;
    for (auto _ : state) {
        frames = playBattle(game, mode);
        after = std::min(after, heapMegabytes(game));  // the driver's own pools come and go; a leak stays
    }

    std::ranges::sort(frames.milliseconds);
    state.counters["slowest battle frame, ms"] = frames.milliseconds.back();
    bench::atMost(state, "battle frame, median ms", frames.milliseconds[frames.milliseconds.size() / 2], 2);
    std::ranges::sort(frames.textureSwitches);
    state.counters["battle frame, most texture switches"] = frames.textureSwitches.back();
    bench::atMost(state, "battle frame, median texture switches",
                  frames.textureSwitches[frames.textureSwitches.size() / 2], 40);
    bench::atMost(state, "heap left by a battle, MB", after - before, 1);
}

}  // namespace

BENCHMARK(threeASideBattles)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(busyBattle)->Iterations(2)->Unit(benchmark::kMillisecond);
