/*
 * Keeps handlers beside weak references to their owners, and sends each event in the order they
 * were added. Adding goes through remove(), which also sweeps out entries whose owner has died.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/KeepAlive.h"

namespace engine {

/// The handlers of one kind of device event, one for each owner. A handler ends with its owner.
template <class... Args>
class Listeners {
public:
    void add(Object* owner, std::function<void(Args...)> handler) {
        remove(owner);
        m_entries.push_back({WeakPtr<Object>(owner), std::move(handler)});
    }

    void remove(const Object* owner) {
        std::erase_if(m_entries,
                      [owner](const Entry& entry) { return !entry.owner.get() || entry.owner.get() == owner; });
    }

    void clear() { m_entries.clear(); }

    bool contains(const Object* owner) const {
        for (const Entry& entry : m_entries) {
            if (entry.owner.get() == owner) return true;
        }
        return false;
    }

    void send(Args... args) {
        // Handlers may add or remove listeners, so the loop runs over a copy. The check against
        // the live list skips owners removed meanwhile; newly added ones wait for the next send.
        for (const Entry& entry : std::vector(m_entries)) {
            if (contains(entry.owner)) callIfAlive(entry.owner, [&] { entry.handler(args...); });
        }
    }

private:
    struct Entry {
        WeakPtr<Object> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<Entry> m_entries;
};

}  // namespace engine
