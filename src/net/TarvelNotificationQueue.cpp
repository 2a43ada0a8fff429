/*
 * Carries notifications and analytics events from any thread to handlers that run from the
 * scheduler's ticks. A notification goes into m_inbound, notificationMove() shifts it to
 * m_outbound, and postNotifications() takes that list and delivers it; events have a list of their
 * own, which sendOutEvents() empties. Each list has its own lock, and the lists are emptied under
 * it but delivered without it. The byte budget grows when a notification is posted and shrinks
 * once it has been delivered or forgotten.
 */
#include "net/TarvelNotificationQueue.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/VNAnalyze.h"
#include "engine/core/Scheduler.h"
#include "net/thread/Mutex.h"

namespace {

constexpr float kTickSeconds = 1.0f / 30;

// One lock for each list, made when the library loads. Whoever needs two takes the outbound lock first.
pthread_mutex_t sharedNotificationQueueInLock = PTHREAD_MUTEX_INITIALIZER;
pthread_mutex_t sharedNotificationQueueOutLock = PTHREAD_MUTEX_INITIALIZER;
pthread_mutex_t sharedEventQueueLock = PTHREAD_MUTEX_INITIALIZER;
const LifeManager_PThreadMutex inLockLife(&sharedNotificationQueueInLock);
const LifeManager_PThreadMutex outLockLife(&sharedNotificationQueueOutLock);
const LifeManager_PThreadMutex eventLockLife(&sharedEventQueueLock);

// Takes the whole list, so that no lock is held while its entries are delivered and their handlers post more.
template <class Entry>
std::vector<Entry> take(std::vector<Entry>& list, pthread_mutex_t* lock) {
    const LifeCircleMutexLocker locked(lock);
    return std::exchange(list, {});
}

}  // namespace

void TarvelNotificationQueue::postNotification(NotificationId id, std::optional<std::string> text, Origin origin) {
    // Measured before the text is moved away and stored in the entry, so that exactly the same
    // number is released later, whatever has become of the string by then.
    const std::size_t bytes = sizeof(NotificationArgs) + (text ? text->capacity() : 0);
    const LifeCircleMutexLocker locked(&sharedNotificationQueueInLock);
    m_inbound.push_back({id, std::move(text), bytes, origin});
    // Still under the inbound lock: the entry cannot move on and be released before it has been
    // counted.
    m_budget.add(bytes);
}

void TarvelNotificationQueue::event(std::string name, AnalyticsAttributes parameters, int value) {
    const LifeCircleMutexLocker locked(&sharedEventQueueLock);
    m_events.push_back({std::move(name), std::move(parameters), value});
}

bool TarvelNotificationQueue::isEmpty() const {
    {
        // Both locks are held together, or an entry on its way from one list to the other could be
        // missed. Entries that postNotifications() has already taken no longer count.
        const LifeCircleMutexLocker outLocked(&sharedNotificationQueueOutLock);
        const LifeCircleMutexLocker inLocked(&sharedNotificationQueueInLock);
        if (!m_inbound.empty() || !m_outbound.empty()) return false;
    }
    const LifeCircleMutexLocker locked(&sharedEventQueueLock);
    return m_events.empty();
}

void TarvelNotificationQueue::forgetNotifications() {
    const LifeCircleMutexLocker outLocked(&sharedNotificationQueueOutLock);
    const LifeCircleMutexLocker inLocked(&sharedNotificationQueueInLock);
    // Sums up only what is still in the two lists. A batch already taken by postNotifications() is
    // released there, so no entry is released twice.
    std::size_t bytes = 0;
    for (const auto* list : {&m_inbound, &m_outbound}) {
        for (const auto& entry : *list) bytes += entry.bytes;
    }
    m_inbound.clear();
    m_outbound.clear();
    m_budget.release(bytes);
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
    auto entries = take(m_outbound, &sharedNotificationQueueOutLock);
    std::size_t bytes = 0;
    for (auto& entry : entries) {
        bytes += entry.bytes;
        engine::RefPtr<engine::String> payload;
        if (entry.text) {
            // The text is moved into one shared payload, which both posts below use. An entry
            // without text is posted once, with a null payload.
            payload = engine::makeRef<engine::String>(std::move(*entry.text));
            post(Event::AnswerReceived, payload);
        }
        // Set only around the post under the entry's own id, so the observers of AnswerReceived do
        // not see a push being handed over.
        if (entry.origin == Origin::Push) m_pushHandedOver = entry.id;
        post(entry.id, payload);
        m_pushHandedOver.reset();
    }
    // Released in one sum after the whole batch, so the bytes stay counted while the handlers run.
    m_budget.release(bytes);
}

void TarvelNotificationQueue::notificationMove() {
    const LifeCircleMutexLocker outLocked(&sharedNotificationQueueOutLock);
    const LifeCircleMutexLocker inLocked(&sharedNotificationQueueInLock);
    // Appends behind whatever has not been delivered yet, which keeps the order of posting. The
    // clear() below removes the emptied entries that the move leaves behind.
    std::ranges::move(m_inbound, std::back_inserter(m_outbound));
    m_inbound.clear();
}

void TarvelNotificationQueue::sendOutEvents() {
    // The loop keeps the taken list alive, while the lock is already free again, so an event
    // recorded meanwhile waits for the next tick.
    for (const auto& event : take(m_events, &sharedEventQueueLock))
        VNAnalyze::event(event.name, event.parameters, event.value);
}

void postToMainThread(NotificationId id, std::optional<std::string> text, TarvelNotificationQueue::Origin origin) {
    TarvelNotificationQueue::sharedNotificationQueue()->postNotification(id, std::move(text), origin);
}
