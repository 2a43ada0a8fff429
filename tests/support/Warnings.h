/*
 * Swaps the engine's log sink for one that stores warnings and anything more severe, so that a
 * test can count them or search their text. The sink that was set before comes back when the
 * object dies.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace test {

/// While it lives, warnings are collected instead of failing the test.
class Warnings {
public:
    Warnings()
        : m_previous(engine::log::setSink([this](engine::log::Level level, const std::string& message) {
              const std::lock_guard lock(m_mutex);
              if (level >= engine::log::Level::Warning) m_messages.push_back(message);
          })) {}
    ~Warnings() { engine::log::setSink(m_previous); }

    std::size_t count() const {
        const std::lock_guard lock(m_mutex);
        return m_messages.size();
    }

    bool mention(const std::string& text) const {
        const std::lock_guard lock(m_mutex);
        return std::ranges::any_of(m_messages, [&](const auto& line) { return line.find(text) != line.npos; });
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_messages;
    // Declared last, so the mutex and the list exist before the sink that uses them is installed.
    engine::log::Sink m_previous;
};

}  // namespace test
