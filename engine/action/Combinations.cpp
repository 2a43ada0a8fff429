/*
 * Plays actions one after another, all at once, over and over, or along a curve. Each class passes
 * its steps to CompositeAction::playStep() with the second at which they start, and its own play()
 * tells whether the whole has ended. Sequence, Repeat and Forever remember where they are between
 * frames, and rewind() resets that for each new run.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/action/Actions.h"
#include "engine/action/CompositeAction.h"

namespace engine::actions {
namespace {

class Sequence final : public CompositeAction {
public:
    explicit Sequence(const std::vector<Action*>& actions) : CompositeAction(actions) {
        double total = 0;
        for (const auto& step : steps()) total += step->duration();
        setDuration(static_cast<float>(total));
    }

private:
    void rewind() override {
        m_current = 0;
        m_currentStart = 0;
    }

    bool play(double seconds, bool toEnd) override {
        // Goes on to the next step within the same frame, so no time is lost. With steps of 0.2 s
        // and 1 s, a frame at 0.25 s ends the first and plays the second at 0.05 s.
        for (; m_current < steps().size(); ++m_current) {
            Action& step = *steps()[m_current];
            if (!playStep(step, m_currentStart, seconds, toEnd)) return false;
            m_currentStart += step.duration();
        }
        return true;
    }

    const Action* nextStep() const override { return m_current < steps().size() ? steps()[m_current].get() : nullptr; }

    std::size_t m_current = 0;
    double m_currentStart = 0;
};

class Spawn final : public CompositeAction {
public:
    explicit Spawn(const std::vector<Action*>& actions) : CompositeAction(actions) {
        for (const auto& step : steps()) setDuration(std::max(duration(), step->duration()));
    }

private:
    void rewind() override { m_ended.assign(steps().size(), false); }

    bool play(double seconds, bool toEnd) override {
        bool allEnded = true;
        for (std::size_t i = 0; i < steps().size(); ++i) {
            // An ended step must not be played again: playStep() has cleared its m_started, so
            // another call would start it afresh.
            if (!m_ended[i]) m_ended[i] = playStep(*steps()[i], 0, seconds, toEnd);
            allEnded = allEnded && m_ended[i];
        }
        return allEnded;
    }

    std::vector<bool> m_ended;
};

class Repeat final : public CompositeAction {
public:
    Repeat(Action* action, int times) : CompositeAction({action}), m_times(times) {
        // With `times` at 0 or less the duration stays 0, and play() ends at once without touching
        // the step.
        if (times > 0) setDuration(action->duration() * times);
    }

private:
    void rewind() override { m_done = 0; }

    bool play(double seconds, bool toEnd) override {
        Action& step = *steps().front();
        // Resumes at the first unfinished round: after two rounds of 0.5 s, the third starts at 1
        // s. The test on m_done matters for an endless step, as infinity times 0 is not a number.
        for (double start = m_done > 0 ? double{step.duration()} * m_done : 0; m_done < m_times; ++m_done) {
            if (!playStep(step, start, seconds, toEnd)) return false;
            start += step.duration();
        }
        return true;
    }

    int m_times;
    int m_done = 0;
};

class Forever final : public CompositeAction {
public:
    explicit Forever(Action* action) : CompositeAction({action}) {
        // Infinity carries over into the duration of a sequence or spawn around it, so elapsed
        // time never ends those either.
        setDuration(std::numeric_limits<float>::infinity());
    }

private:
    void rewind() override { m_roundStart = 0; }

    // Catches up on every round that has passed: with a step of 0.5 s, a first frame at 1.2 s ends
    // two rounds and plays the third at 0.2 s.
    bool play(double seconds, bool /*toEnd*/) override {
        Action& step = *steps().front();
        // A step that takes no time runs once a frame.
        while (playStep(step, m_roundStart, seconds, false) && step.duration() > 0) m_roundStart += step.duration();
        return false;
    }

    double m_roundStart = 0;
};

class Ease final : public CompositeAction {
public:
    Ease(Action* action, std::function<float(float)> curve) : CompositeAction({action}), m_curve(std::move(curve)) {
        setDuration(action->duration());
    }

private:
    bool play(double seconds, bool toEnd) override {
        // The end is exactly 1 whatever the curve returns. Before that, the curved progress
        // becomes seconds for the step: squaring turns 1 s of a 2 s action into 0.25, so the step
        // is played at 0.5 s.
        const float progress = toEnd ? 1 : m_curve(std::clamp(static_cast<float>(seconds / duration()), 0.0f, 1.0f));
        return playStep(*steps().front(), 0, progress * duration(), toEnd);
    }

    std::function<float(float)> m_curve;
};

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(steps);
}

Action* spawn(const std::vector<Action*>& steps) {
    return make<Spawn>(steps);
}

Action* repeat(Action* action, int times) {
    return action ? make<Repeat>(action, times) : nullptr;
}

Action* repeatForever(Action* action) {
    return action ? make<Forever>(action) : nullptr;
}

Action* tagged(Action* action, int tag) {
    if (action) action->setTag(tag);
    return action;
}

Action* ease(Action* action, std::function<float(float)> curve) {
    // An endless action has no total to measure progress against, so it is returned without the
    // easing.
    if (!action || std::isinf(action->duration())) return action;
    return make<Ease>(action, std::move(curve));
}

}  // namespace engine::actions
