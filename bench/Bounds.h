#pragma once

#include <benchmark/benchmark.h>

#include <string>

/// Figures with a bound, which `./check --bench` gathers into one table. Put the unit in the name.
namespace bench {

inline void atMost(benchmark::State& state, const std::string& name, double value, double bound) {
    state.counters[name] = value;
    state.counters[name + " | at most"] = bound;
}

inline void atLeast(benchmark::State& state, const std::string& name, double value, double bound) {
    state.counters[name] = value;
    state.counters[name + " | at least"] = bound;
}

}  // namespace bench
