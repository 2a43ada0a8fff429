/*
 * Keeps listeners sorted by priority and offers a press to them in that order; those that claim it
 * are gathered in m_claimants, which alone hear its moves and its end. Handlers may add, remove or
 * cancel during a call, so the loops walk copies of the lists.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/KeepAlive.h"

namespace engine {

struct TouchDispatcher::Entry {
    WeakPtr<Object> owner;  // null once removed
    TouchListener* listener;
    int priority = 0;
    bool swallows = false;

    void call(const auto& handler) const {
        callIfAlive(owner, [&] { handler(*listener); });
    }
};

void TouchDispatcher::add(Object* owner, TouchListener* listener, int priority, bool swallows) {
    // Sweeps out dead owners first, so that a new listener at a reused address is not taken for an
    // old one.
    std::erase_if(m_entries, [](const auto& entry) { return !entry->owner; });
    const auto known = std::ranges::find(m_entries, listener, [](const auto& entry) { return entry->listener; });
    // A known entry is moved, not rebuilt, because m_claimants may share it.
    const auto entry = known != m_entries.end() ? *known : std::make_shared<Entry>(Entry{owner, listener});
    if (known != m_entries.end()) m_entries.erase(known);

    entry->priority = priority;
    entry->swallows = swallows;
    m_entries.insert(std::ranges::lower_bound(m_entries, priority, {}, [](const auto& e) { return e->priority; }),
                     entry);
}

void TouchDispatcher::remove(const TouchListener* listener) {
    std::erase_if(m_entries, [listener](const auto& entry) {
        // Running loops and m_claimants share the entry, so clearing its owner silences it there
        // too.
        if (entry->listener == listener) entry->owner.reset();
        return !entry->owner;
    });
}

void TouchDispatcher::clear() {
    for (const auto& entry : std::exchange(m_entries, {})) entry->owner.reset();
    m_claimants.clear();
    m_touch.reset();
}

void TouchDispatcher::press(Vec2 location) {
    cancel();
    const Touch touch{location, location, location};
    m_touch = touch;
    m_dragging = false;

    for (const auto& entry : Entries(m_entries)) {
        bool claimed = false;
        entry->call(
            [&](TouchListener& listener) { claimed = listener.acceptsTouches() && listener.onTouchBegan(touch); });
        if (!m_touch) return;  // the handler has cancelled it
        if (!claimed) continue;
        m_claimants.push_back(entry);
        if (entry->swallows) return;
    }
}

void TouchDispatcher::move(Vec2 location) {
    if (!m_touch || location == m_touch->location) return;
    // Measured from the start, and only until passed once: after a press at (0, 0), a move to (5,
    // 0) is dropped, one to (9, 0) is sent with a delta of 9, and a return to (3, 0) is sent as
    // well.
    if (!m_dragging && m_touch->start.distanceTo(location) < DeadZone) return;
    m_dragging = true;

    const Touch touch{location, m_touch->location, m_touch->start};
    m_touch = touch;
    for (const auto& entry : Entries(m_claimants)) {
        if (m_touch) entry->call([&](TouchListener& listener) { listener.onTouchMoved(touch); });
    }
}

void TouchDispatcher::release(Vec2 location) {
    // Listeners hear of the last position before the end. A press that never left the dead zone
    // ends where it began.
    move(location);
    finish(&TouchListener::onTouchEnded);
}

void TouchDispatcher::cancel() {
    finish(&TouchListener::onTouchCancelled);
}

void TouchDispatcher::finish(void (TouchListener::*handler)(const Touch&)) {
    if (!m_touch) return;
    // Both members are emptied before the handlers run, so a handler that calls cancel() finds no
    // touch to end twice.
    const Touch touch = *std::exchange(m_touch, std::nullopt);
    for (const auto& entry : std::exchange(m_claimants, {})) {
        entry->call([&](TouchListener& listener) { (listener.*handler)(touch); });
    }
}

void TouchDispatcher::wheel(Vec2 location, float notches) {
    if (m_touch) return;
    bool taken = false;
    for (const auto& entry : Entries(m_entries)) {
        entry->call(
            [&](TouchListener& listener) { taken = listener.acceptsTouches() && listener.onWheel(location, notches); });
        if (taken) return;
    }
}

Object* TouchDispatcher::swallower() const {
    // press() stops at a claimant that swallows, so only the last one needs a look.
    return !m_claimants.empty() && m_claimants.back()->swallows ? m_claimants.back()->owner.get() : nullptr;
}

}  // namespace engine
