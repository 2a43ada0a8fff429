#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

/// The log, usable from any thread. A warning means that something is wrong with the game or its data:
/// it fails the test or journey that caused it. Expected refusals and network trouble are `info`.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level level, const std::string& message)>;

/// Lines below this level are dropped. The default is Warning.
void setLevel(Level level);

/// Sends lines to `sink` instead of standard error (null restores that), and returns the previous sink.
Sink setSink(Sink sink);

void write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace engine::log
