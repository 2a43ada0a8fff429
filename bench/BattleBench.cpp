#include <chrono>

#include "bench/Bounds.h"
#include "tools/battle/digest/GeneratedBattles.h"

namespace {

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

}  // namespace

BENCHMARK(threeASideBattles)->Iterations(20000)->Unit(benchmark::kMicrosecond);
