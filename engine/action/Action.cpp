/*
 * Starts an action and turns its seconds into progress, with start() always leading to begin()
 * before any update().
 */
#include "engine/action/Action.h"

namespace engine {

void Action::start(Node* target, const Action* root) {
    m_target = target;
    m_root = root;
    m_started = true;
    begin();
}

bool Action::play(double seconds, bool toEnd) {
    // With toEnd the division is skipped, so a zero duration, which is always played to its end,
    // never divides by zero.
    update(toEnd ? 1 : static_cast<float>(seconds / m_duration));
    return toEnd;
}

}  // namespace engine
