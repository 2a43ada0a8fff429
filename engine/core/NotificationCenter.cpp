/*
 * Keeps a list of observers for each event name and calls them synchronously from post(). Removal
 * both erases an observer from its list and clears its target; the cleared target is what a post
 * already under way notices, since it walks a copy of the list that shares the same observers.
 */
#include "engine/core/NotificationCenter.h"

namespace engine {

struct NotificationCenter::Observer {
    WeakPtr<Object> target;  // Null once removed.
    HandlerId id;
    Handler handler;
    // Null accepts posts of any object.
    const Object* sender;
};

NotificationCenter& NotificationCenter::instance() {
    static auto* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(Object* target, std::string_view name, HandlerId id, Handler handler,
                                     const Object* sender) {
    Observers& observers = m_observers[std::string(name)];
    // With a null target this drops only the observers whose target has died.
    remove(observers, nullptr);
    for (const auto& observer : observers) {
        if (observer->target == target && observer->id == id) return;
    }
    observers.push_back(std::make_shared<Observer>(Observer{target, id, std::move(handler), sender}));
}

void NotificationCenter::removeObserver(const Object* target, std::string_view name) {
    if (const auto found = m_observers.find(name); found != m_observers.end()) remove(found->second, target);
}

void NotificationCenter::removeAllObservers(const Object* target) {
    for (auto& [name, observers] : m_observers) remove(observers, target);
}

void NotificationCenter::post(std::string_view name, Object* payload) {
    // A handler may drop the last other share in the payload; later handlers still need it.
    const RefPtr<Object> payloadGuard = payload;
    if (m_monitor) m_monitor(name, payload);

    const auto found = m_observers.find(name);
    if (found == m_observers.end()) return;

    // Copied because handlers may add or remove observers, which would invalidate a walk over the
    // list itself.
    const Observers recipients = found->second;
    for (const auto& observer : recipients) {
        if (payload && observer->sender && observer->sender != payload) continue;
        // The guard keeps the target alive until its handler returns.
        if (const auto targetGuard = observer->target.lock()) observer->handler(payload);
    }
}

void NotificationCenter::setMonitor(std::function<void(std::string_view, Object*)> monitor) {
    m_monitor = std::move(monitor);
}

void NotificationCenter::remove(Observers& observers, const Object* target) {
    // Dropping a handler can destroy what it captured, which may come back here: drop them after the list is whole.
    Observers removed;
    std::erase_if(observers, [&](const auto& observer) {
        if (observer->target && observer->target != target) return false;
        observer->target.reset();
        removed.push_back(observer);
        return true;
    });
}

}  // namespace engine
