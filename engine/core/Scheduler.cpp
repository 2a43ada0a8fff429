/*
 * Runs timers from update(), which walks them in the order they were added, and finds them by
 * target through a multimap. Ending a timer only clears its target; it stays in both lists,
 * skipped by lookups, until sweep() at the end of an update. That lets tasks schedule and
 * unschedule freely while the walk is going on.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Thirty steps of 1/30 s do not add up to exactly one second in floating point.
constexpr double kTolerance = 1e-5;

}  // namespace

struct Scheduler::Timer {
    // Kept after the target turns null, because sweep() needs it to find the entry in m_byTarget.
    const Object* address;
    WeakPtr<Object> target;  // Null once ended.
    std::string key;
    std::shared_ptr<Task> task;
    float interval;
    bool repeats;
    bool paused = false;
    double untilDue = 0;
    double sinceRun = 0;
};

Scheduler& Scheduler::instance() {
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

template <class F>
void Scheduler::forEachTimer(const Object* target, F visit) const {
    for (auto [entry, end] = m_byTarget.equal_range(target); entry != end; ++entry) {
        // Skipping ended timers also keeps a new object at a reused address from picking up those
        // of the old one.
        if (entry->second->target) visit(*entry->second);
    }
}

void Scheduler::schedule(Object* target, std::string_view key, float interval, Task task) {
    add(target, key, interval, true, std::move(task));
}

void Scheduler::scheduleOnce(Object* target, std::string_view key, float delay, Task task) {
    add(target, key, delay, false, std::move(task));
}

void Scheduler::unschedule(const Object* target, std::string_view key) {
    if (Timer* timer = find(target, key)) timer->target.reset();
}

void Scheduler::unscheduleAll(const Object* target) {
    forEachTimer(target, [](Timer& timer) { timer.target.reset(); });
}

bool Scheduler::isScheduled(const Object* target, std::string_view key) const {
    return find(target, key) != nullptr;
}

void Scheduler::setPaused(const Object* target, bool paused) {
    forEachTimer(target, [paused](Timer& timer) { timer.paused = paused; });
}

void Scheduler::update(float seconds) {
    const double step = seconds * m_timeScale;
    // Timers added by a task land past this bound and wait for the next update. The walk is by
    // index because adding may reallocate the vector.
    const std::size_t scheduledBefore = m_timers.size();
    for (std::size_t i = 0; i < scheduledBefore; ++i) {
        Timer& timer = *m_timers[i];
        if (timer.paused || !timer.target) continue;

        timer.sinceRun += step;
        // With an interval of 1 and 0.2 left, a step of 0.5 leaves -0.3, so the next run is due in
        // 0.7; a step of 3 leaves -2.8, and the next is due in a full 1.
        timer.untilDue -= step;
        if (timer.untilDue > kTolerance) continue;

        // The overshoot counts towards the next run, so that a countdown keeps time; a long stall is not made up.
        timer.untilDue = timer.interval + (-timer.untilDue < timer.interval ? timer.untilDue : 0);
        const auto targetGuard = timer.target.lock();
        // Held here because the task may reschedule its own key, which replaces timer.task while
        // it runs.
        const auto task = timer.task;
        // Ended before it runs, so the task can schedule the same key again as a new timer.
        if (!timer.repeats) timer.target.reset();
        task->run(static_cast<float>(std::exchange(timer.sinceRun, 0)));
    }
    sweep();
}

void Scheduler::add(Object* target, std::string_view key, float interval, bool repeats, Task task) {
    Timer* timer = find(target, key);
    if (!timer) {
        timer = m_timers.emplace_back(new Timer{target, target, std::string(key), nullptr, 0, repeats}).get();
        m_byTarget.emplace(target, timer);
    }
    // Keeps the time already waited: going from 2 to 5 with 0.5 left gives 3.5. A new timer starts
    // from 0 and gets the whole interval.
    timer->untilDue += interval - timer->interval;
    timer->interval = interval;
    timer->repeats = repeats;
    timer->task = std::make_shared<Task>(std::move(task));
}

Scheduler::Timer* Scheduler::find(const Object* target, std::string_view key) const {
    Timer* found = nullptr;
    // Timers with an empty key cannot be found one by one; they end by running, by unscheduleAll()
    // or with their target.
    if (key.empty()) return found;
    forEachTimer(target, [&](Timer& timer) {
        if (timer.key == key) found = &timer;
    });
    return found;
}

void Scheduler::sweep() {
    // Dropping a task can destroy what it captured, which may come back here: drop them after the lists are whole.
    std::vector<std::shared_ptr<Timer>> ended;
    std::erase_if(m_timers, [&](const auto& timer) {
        if (timer->target) return false;
        const auto [first, last] = m_byTarget.equal_range(timer->address);
        m_byTarget.erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == timer.get(); }));
        ended.push_back(timer);
        return true;
    });
}

}  // namespace engine
