#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/RefPtr.h"

namespace engine {

/// A timer's work: any callable that takes the seconds since it last ran, or nothing.
struct Task {
    template <class F>
    requires(std::is_invocable_v<F&, float> || std::is_invocable_v<F&>) Task(F work) {
        if constexpr (std::is_invocable_v<F&, float>) {
            run = std::move(work);
        } else {
            run = [work = std::move(work)](float) mutable { work(); };
        }
    }

    std::function<void(float seconds)> run;
};

/// Timers, named by target and key. They run in the order scheduled, at most once a frame, from the next update
/// on, and end with their target, which they do not keep alive.
class Scheduler {
public:
    static Scheduler& instance();

    /// Runs every `interval` seconds; 0 means every frame. For a key already scheduled, the interval and the task
    /// change and the time waited so far stays.
    void schedule(Object* target, std::string_view key, float interval, Task task);

    /// Runs once after `delay` seconds; 0 means in the next frame. An empty key always adds another timer.
    void scheduleOnce(Object* target, std::string_view key, float delay, Task task);

    void unschedule(const Object* target, std::string_view key);
    void unscheduleAll(const Object* target);
    bool isScheduled(const Object* target, std::string_view key) const;

    /// Holds or resumes the timers that the target has now. A node does this for itself while it is off stage.
    void setPaused(const Object* target, bool paused);

    /// Speeds up or slows down timers, actions and skeletons alike.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float timeScale() const { return m_timeScale; }

    /// Advances by `seconds` of real time; the time scale is applied here.
    void update(float seconds);

private:
    struct Timer;

    void add(Object* target, std::string_view key, float interval, bool repeats, Task task);
    Timer* find(const Object* target, std::string_view key) const;
    template <class F>
    void forEachTimer(const Object* target, F visit) const;
    void sweep();

    std::vector<std::shared_ptr<Timer>> m_timers;
    std::unordered_multimap<const Object*, Timer*> m_byTarget;
    float m_timeScale = 1;
};

}  // namespace engine
