#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/AnalyticsSdk.h"
#include "base/Notifications.h"

// The one way from any thread into the main thread. What is posted is delivered in order, one or two ticks of 1/30 s
// later. An entry with text is delivered twice: as Event::AnswerReceived, then under its own id.
class TarvelNotificationQueue : public engine::Object, public Singleton<TarvelNotificationQueue> {
public:
    static TarvelNotificationQueue* sharedNotificationQueue() { return getInstance(); }

    // Any thread.
    void postNotification(NotificationId id, std::optional<std::string> text = std::nullopt);
    void event(std::string name, AnalyticsAttributes parameters, int value);
    bool isEmpty() const;

    // Starts and ends the three periodic tasks below. Net does this.
    void schedule();
    void unschedule();

    void postNotifications();
    void notificationMove();
    void sendOutEvents();

private:
    friend Singleton;
    TarvelNotificationQueue() = default;

    struct NotificationArgs {
        NotificationId id;
        std::optional<std::string> text;
    };

    struct analyzeStruct {
        std::string name;
        AnalyticsAttributes parameters;
        int value;
    };

    std::vector<NotificationArgs> m_inbound;
    std::vector<NotificationArgs> m_outbound;
    std::vector<analyzeStruct> m_events;
};

// Any thread.
void postToMainThread(NotificationId id, std::optional<std::string> text = std::nullopt);
