// What a Node does over time: entering and leaving the stage, actions and timers.
#include <algorithm>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Scheduling and unscheduling must use the same key to reach the same timer.
constexpr std::string_view kUpdateKey = "Node::update";

}  // namespace

// The stage. Any hook may add or remove nodes, so each step checks where the node stands before it acts.

void Node::enter() {
    // A child whose parent is off stage is left for the parent's own enter(). A root has no parent
    // to wait for.
    if (m_stage != Stage::Off || (m_parent && !m_parent->isOnStage())) return;
    // Set before the children are visited, because their enter() requires a parent that is on
    // stage.
    setStage(Stage::Entering);
    forEachChild(&Node::enter);
    // A child's hook may have taken this node off stage by now.
    if (isOnStage()) onEnter();
}

void Node::finishEnter() {
    if (m_stage != Stage::Entering) return;
    setStage(Stage::On);
    forEachChild(&Node::finishEnter);
    if (isOnStage()) onEnterFinished();
}

void Node::startExit() {
    // Does nothing for a node that is off stage or already leaving, so takeOut() can call it
    // without asking.
    if (m_stage == Stage::Off || m_stage == Stage::Leaving) return;
    setStage(Stage::Leaving);
    forEachChild(&Node::startExit);
    if (isOnStage()) onExitStarted();
}

void Node::exit() {
    if (m_stage == Stage::Off) return;
    // Timers pause here, before any exit hook in the branch runs.
    setStage(Stage::Off);
    forEachChild(&Node::exit);
    onExit();
}

void Node::setStage(Stage stage) {
    const bool wasOnStage = isOnStage();
    m_stage = stage;
    // Only a change between Off and the other stages counts. Going from Entering to On to Leaving
    // neither touches the timers nor calls onStageChanged().
    if (wasOnStage == isOnStage()) return;
    syncTimers();
    onStageChanged(isOnStage());
}

void Node::forEachChild(void (Node::*step)()) {
    // The copy holds a reference to each child and is not disturbed when a hook changes the list.
    // A child that has been moved elsewhere meanwhile is passed over.
    for (const auto& child : std::vector(m_children)) {
        if (child->m_parent == this) (child.get()->*step)();
    }
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    forEachChild(&Node::cleanUp);
}

// Actions

void Node::runAction(Action* action) {
    if (!action) return;
    if (ActionManager::instance().add(action, this)) {
        // Recorded only once the manager has accepted it, so stopping this node's actions leaves a
        // refused one alone.
        m_actions.emplace_back(action);
    } else {
        log::warn("\"{}\" was given an action that is already running; build one for each node", m_name);
    }
}

void Node::stopAction(Action* action) {
    const auto found = std::ranges::find(m_actions, action, &RefPtr<Action>::get);
    if (found == m_actions.end()) return;
    // Keeps the action alive past the erase, which may drop the last other reference.
    const RefPtr<Action> stopped = std::move(*found);
    m_actions.erase(found);
    ActionManager::instance().remove(stopped);
}

void Node::stopActionByTag(int tag) {
    // An unknown tag gives null, which matches no entry, so nothing happens.
    stopAction(actionByTag(tag));
}

void Node::stopAllActions() {
    // The list is emptied first, so nothing that remove() sets off can change it under the loop.
    for (const auto& action : std::exchange(m_actions, {})) ActionManager::instance().remove(action);
}

Action* Node::actionByTag(int tag) const {
    const auto found = std::ranges::find_if(m_actions, [tag](const auto& action) { return action->tag() == tag; });
    return found == m_actions.end() ? nullptr : found->get();
}

// Timers

void Node::schedule(std::string_view key, float interval, Task task) {
    Scheduler::instance().schedule(this, key, interval, guarded(std::move(task)));
    // Must precede syncTimers(), which does nothing while the flag is false. A timer made off
    // stage is then paused at once.
    m_hasTimers = true;
    syncTimers();
}

void Node::scheduleOnce(std::string_view key, float delay, Task task) {
    Scheduler::instance().scheduleOnce(this, key, delay, guarded(std::move(task)));
    m_hasTimers = true;
    syncTimers();
}

void Node::unschedule(std::string_view key) {
    // Leaves m_hasTimers set, since timers under other keys may remain.
    Scheduler::instance().unschedule(this, key);
}

void Node::unscheduleAll() {
    Scheduler::instance().unscheduleAll(this);
    m_hasTimers = false;
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::instance().isScheduled(this, key);
}

void Node::scheduleUpdate() {
    schedule(kUpdateKey, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

Task Node::guarded(Task task) {
    // The task may remove its own node, so the node and its ancestors are held during the call.
    // Between calls the lambda has a bare pointer and does not own the node.
    return [this, run = std::move(task.run)](float seconds) { keepAliveDuring([&] { run(seconds); }); };
}

void Node::syncTimers() {
    if (m_hasTimers) Scheduler::instance().setPaused(this, !isOnStage());
}

}  // namespace engine
