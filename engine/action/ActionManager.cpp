#include "engine/action/ActionManager.h"

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager& ActionManager::instance() {
    static auto* manager = new ActionManager;
    return *manager;
}

bool ActionManager::add(Action* action, Node* target) {
    if (action->m_slot >= 0) return false;
    action->m_slot = static_cast<int>(m_running.size());
    action->m_target = target;
    action->m_elapsed = 0;
    action->m_started = false;
    m_running.push_back(action);
    return true;
}

void ActionManager::remove(Action* action) {
    m_running[action->m_slot] = nullptr;
    action->m_slot = -1;
    action->m_started = false;
}

void ActionManager::update(float seconds) {
    const std::size_t startedBefore = m_running.size();
    for (std::size_t i = 0; i < startedBefore; ++i) {
        const RefPtr<Action> action = m_running[i];
        if (!action || !action->target()->isOnStage()) continue;
        action->target()->keepAliveDuring([&] { step(*action, seconds); });
    }
    closeGaps();
}

void ActionManager::stopAll() {
    for (std::size_t i = 0; i < m_running.size(); ++i) {
        if (Action* action = m_running[i]) action->target()->stopAction(action);
    }
}

void ActionManager::step(Action& action, float seconds) {
    if (!action.m_started) action.start(action.target(), &action);
    action.m_elapsed += seconds;
    const bool ended = action.play(action.m_elapsed, action.m_elapsed >= action.duration() - Action::kTolerance);
    // Not started any more: a handler has stopped it, and perhaps run it afresh.
    if (ended && action.m_started) action.target()->stopAction(&action);
}

void ActionManager::closeGaps() {
    if (std::erase(m_running, nullptr) == 0) return;
    for (std::size_t i = 0; i < m_running.size(); ++i) m_running[i]->m_slot = static_cast<int>(i);
}

}  // namespace engine
