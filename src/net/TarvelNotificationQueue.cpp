#include "net/TarvelNotificationQueue.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/VNAnalyze.h"
#include "engine/core/Scheduler.h"

namespace {

constexpr float kTickSeconds = 1.0f / 30;

}  // namespace

template <class Entry>
std::vector<Entry> TarvelNotificationQueue::take(std::vector<Entry>& list) {
    const std::lock_guard lock(m_mutex);
    return std::exchange(list, {});
}

void TarvelNotificationQueue::postNotification(NotificationId id, std::optional<std::string> text) {
    const std::lock_guard lock(m_mutex);
    m_inbound.push_back({id, std::move(text)});
}

void TarvelNotificationQueue::event(std::string name, AnalyticsAttributes parameters, int value) {
    const std::lock_guard lock(m_mutex);
    m_events.push_back({std::move(name), std::move(parameters), value});
}

bool TarvelNotificationQueue::isEmpty() const {
    const std::lock_guard lock(m_mutex);
    return m_inbound.empty() && m_outbound.empty() && m_events.empty();
}

void TarvelNotificationQueue::schedule() {
    auto& scheduler = engine::Scheduler::instance();
    scheduler.schedule(this, "postNotifications", kTickSeconds, [this] { postNotifications(); });
    scheduler.schedule(this, "notificationMove", kTickSeconds, [this] { notificationMove(); });
    scheduler.schedule(this, "sendOutEvents", kTickSeconds, [this] { sendOutEvents(); });
}

void TarvelNotificationQueue::unschedule() {
    engine::Scheduler::instance().unscheduleAll(this);
}

void TarvelNotificationQueue::postNotifications() {
    for (auto& entry : take(m_outbound)) {
        engine::RefPtr<engine::String> payload;
        if (entry.text) {
            payload = engine::makeRef<engine::String>(std::move(*entry.text));
            post(Event::AnswerReceived, payload);
        }
        post(entry.id, payload);
    }
}

void TarvelNotificationQueue::notificationMove() {
    const std::lock_guard lock(m_mutex);
    std::ranges::move(m_inbound, std::back_inserter(m_outbound));
    m_inbound.clear();
}

void TarvelNotificationQueue::sendOutEvents() {
    for (const auto& event : take(m_events)) VNAnalyze::event(event.name, event.parameters, event.value);
}

void postToMainThread(NotificationId id, std::optional<std::string> text) {
    TarvelNotificationQueue::sharedNotificationQueue()->postNotification(id, std::move(text));
}
