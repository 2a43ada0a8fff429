#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/RefPtr.h"

namespace engine {

/// The base of actions that are made of other actions. They work in seconds, so that left-over time carries on.
class CompositeAction : public Action {
protected:
    /// Null steps are left out.
    explicit CompositeAction(const std::vector<Action*>& steps);

    std::span<const RefPtr<Action>> steps() const { return {m_more.empty() ? m_steps.data() : m_more.data(), m_count}; }

    /// Brings a step that starts at `startsAt` up to `seconds`, both counted from this action's start.
    /// True when the step has ended.
    bool playStep(Action& step, double startsAt, double seconds, bool toEnd);
    virtual void rewind() {}

private:
    void begin() final;
    void update(float /*progress*/) final {}
    const Action* nextStep() const override { return steps().empty() ? nullptr : steps().front().get(); }

    // Most combinations have one or two steps. Keeping them in the action itself saves a frame one wait on memory
    // for each level of a combination.
    static constexpr std::size_t kKeptInside = 2;

    std::array<RefPtr<Action>, kKeptInside> m_steps;
    std::vector<RefPtr<Action>> m_more;  // all of them, when they do not fit
    std::size_t m_count = 0;
};

}  // namespace engine
