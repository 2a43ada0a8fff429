#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/core/RefPtr.h"

namespace engine {

/// The base of actions that are made of other actions. They work in seconds, so that left-over time carries on.
class CompositeAction : public Action {
protected:
    /// Null steps are left out.
    explicit CompositeAction(const std::vector<Action*>& steps);

    const std::vector<RefPtr<Action>>& steps() const { return m_steps; }

    /// Brings a step that starts at `startsAt` up to `seconds`, both counted from this action's start.
    /// True when the step has ended.
    bool playStep(Action& step, double startsAt, double seconds, bool toEnd);
    virtual void rewind() {}

private:
    void begin() final;
    void update(float /*progress*/) final {}

    std::vector<RefPtr<Action>> m_steps;
};

}  // namespace engine
