/*
 * Holds the steps of a combination and plays them for its subclasses, starting each when it is
 * first reached and deciding when it ends.
 */
#include "engine/action/CompositeAction.h"

#include <cmath>

namespace engine {

CompositeAction::CompositeAction(const std::vector<Action*>& steps) : Action(0) {
    for (Action* step : steps) {
        if (step) ++m_count;
    }
    if (m_count > kKeptInside) m_more.reserve(m_count);
    std::size_t kept = 0;
    for (Action* step : steps) {
        if (!step) continue;
        if (m_count > kKeptInside) {
            m_more.emplace_back(step);
        } else {
            m_steps[kept++] = step;
        }
    }
}

void CompositeAction::begin() {
    // A run stopped halfway leaves steps marked as started; clearing them makes playStep() begin
    // them again.
    for (const auto& step : steps()) step->m_started = false;
    rewind();
}

bool CompositeAction::playStep(Action& step, double startsAt, double seconds, bool toEnd) {
    const bool instant = step.duration() == 0;
    if (!step.m_started) {
        // The root loses its mark when a callback stops it in the middle of a frame.
        const bool stopped = !m_root->m_started;
        if (stopped && !instant) return false;
        step.start(target(), m_root);
    }

    // An easing can overshoot, so time alone does not end the step that ends the whole.
    const double endsAt = startsAt + step.duration();
    // In a spawn of 1 s and 2 s, the first step is due at 1 s, while the second waits for `toEnd`.
    const bool isDue = seconds >= endsAt - kTolerance && endsAt < duration() - kTolerance;
    const double local = std::abs(seconds - startsAt) < kTolerance ? 0 : seconds - startsAt;
    const bool ended = step.play(local, toEnd || instant || isDue);
    if (ended) step.m_started = false;
    return ended;
}

}  // namespace engine
