#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/AnalyticsSdk.h"
#include "base/Notifications.h"
#include "net/thread/ByteBudget.h"

// The one way from any thread into the main thread. What is posted is delivered in order, one or two ticks of 1/30 s
// later. An entry with text is delivered twice: as Event::AnswerReceived, then under its own id. What it holds is
// counted against a budget, which the receive thread waits on before it hands over a frame; nobody else waits.
class TarvelNotificationQueue : public engine::Object, public Singleton<TarvelNotificationQueue> {
public:
    static TarvelNotificationQueue* sharedNotificationQueue() { return getInstance(); }

    // Any thread. A push is a server's frame under the number of no request in flight.
    enum class Origin { Game, Push };
    void postNotification(NotificationId id, std::optional<std::string> text = std::nullopt,
                          Origin origin = Origin::Game);
    void event(std::string name, AnalyticsAttributes parameters, int value);
    bool isEmpty() const;
    // Drops the notifications not yet delivered; the analytics events still go out.
    void forgetNotifications();
    ByteBudget& handOverBudget() { return m_budget; }
    // Main thread: true while the observers of a push under this id run.
    bool isHandingOverPush(NotificationId id) const { return m_pushHandedOver == id; }

    // Starts and ends the three periodic tasks below. Net does this.
    void schedule();
    void unschedule();

    void postNotifications();
    void notificationMove();
    void sendOutEvents();

    // Enough for any burst of honest answers; a single larger one still passes.
    static constexpr std::size_t kHandOverLimit = 4 << 20;

private:
    friend Singleton;
    TarvelNotificationQueue() = default;

    struct NotificationArgs {
        NotificationId id;
        std::optional<std::string> text;
        std::size_t bytes;  // what it counts against the budget
        Origin origin;
    };

    struct analyzeStruct {
        std::string name;
        AnalyticsAttributes parameters;
        int value;
    };

    std::vector<NotificationArgs> m_inbound;
    std::vector<NotificationArgs> m_outbound;
    std::vector<analyzeStruct> m_events;
    ByteBudget m_budget{kHandOverLimit};
    std::optional<NotificationId> m_pushHandedOver;
};

// Any thread.
void postToMainThread(NotificationId id, std::optional<std::string> text = std::nullopt,
                      TarvelNotificationQueue::Origin origin = TarvelNotificationQueue::Origin::Game);
