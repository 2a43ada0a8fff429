#include "engine/action/ActionManager.h"

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Drawing a frame pushes the actions out of the cache, and an action made of steps waits on memory for each level of
// them in turn. Fetching the actions some places ahead, a level deeper at each stage nearer, lets those waits overlap.
constexpr std::size_t kFetchDistance = 4;
constexpr int kFetchLevels = 3;

void fetch(const void* object) {
    if (!object) return;
    __builtin_prefetch(object);
    __builtin_prefetch(static_cast<const char*>(object) + 64);
}

}  // namespace

// Fetches the step `level` levels down, the ones above it being fetched already, and with the first step the node.
void ActionManager::fetchAhead(const Action* action, int level) {
    if (action && level == 1) fetch(action->target());
    for (; action && level > 0; --level) action = action->nextStep();
    if (action) fetch(action);
}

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
        for (int level = 0; level < kFetchLevels; ++level) {
            const std::size_t ahead = i + (kFetchLevels - level) * kFetchDistance;
            if (ahead < startedBefore) fetchAhead(m_running[ahead], level);
        }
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
