/*
 * Filters, formats and delivers log lines, to the sink if one is set and otherwise to standard
 * error.
 */
#include "engine/core/Log.h"

#include <array>
#include <atomic>
#include <mutex>
#include <utility>

namespace engine::log {
namespace {

struct State {
    std::atomic<Level> level{Level::Warning};
    // Recursive because the sink runs with the lock held and may itself log on the same thread.
    std::recursive_mutex mutex;
    Sink sink;
};

State& state() {
    static auto* shared = new State;
    return *shared;
}

}  // namespace

void setLevel(Level level) {
    state().level = level;
}

Sink setSink(Sink sink) {
    const std::lock_guard lock(state().mutex);
    return std::exchange(state().sink, std::move(sink));
}

void write(Level level, fmt::string_view format, fmt::format_args args) {
    // Checked before formatting, so a dropped line costs no formatting.
    if (level < state().level) return;

    const std::string message = fmt::vformat(format, args);
    const std::lock_guard lock(state().mutex);
    if (state().sink) return state().sink(level, message);

    // In the order of Level, whose value is the index.
    static constexpr std::array kNames{"debug", "info", "warning", "error"};
    std::fprintf(stderr, "%s: %s\n", kNames[static_cast<std::size_t>(level)], message.c_str());
}

}  // namespace engine::log
