#pragma once

#include "engine/core/Object.h"

namespace engine {

class Node;

/// A change to a node, spread over a duration. The ready-made ones are in Actions.h; for a new kind, override
/// update() and perhaps begin(). An action runs on one node at a time and may be run again once it has ended.
class Action : public Object {
public:
    float duration() const { return m_duration; }
    /// The node that it runs on; set from begin() on.
    Node* target() const { return m_target; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    explicit Action(float seconds) : m_duration(seconds > 0 ? seconds : 0) {}

    /// For a subclass that works its duration out; call it before the action is run or combined.
    void setDuration(float seconds) { m_duration = seconds > 0 ? seconds : 0; }

    /// Called before the first update() of each run: the place to note where the target starts from.
    virtual void begin() {}
    /// Progress runs from 0 and ends with exactly one call at 1, the only call that a zero duration gets.
    /// An elastic easing overshoots on the way.
    virtual void update(float progress) = 0;

private:
    friend class ActionManager;
    friend class CompositeAction;

    /// Thirty steps of 1/30 s do not add up to exactly one second in floating point.
    static constexpr double kTolerance = 1e-5;

    void start(Node* target, const Action* root);
    /// Moves to `seconds` after the start or, with `toEnd`, to the very end. True when it has ended.
    virtual bool play(double seconds, bool toEnd);
    /// The step that the next play() reaches first, if this action is made of steps, so that it can be fetched ahead.
    virtual const Action* nextStep() const { return nullptr; }

    float m_duration;
    int m_tag = -1;
    Node* m_target = nullptr;
    const Action* m_root = nullptr;  // the outermost action that this one is a step of, or itself
    bool m_started = false;

    // Only for an action that a node runs itself.
    int m_slot = -1;  // its place in the ActionManager
    double m_elapsed = 0;
};

}  // namespace engine
