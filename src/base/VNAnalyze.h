#pragma once

#include "base/AnalyticsSdk.h"

// The one door to analytics. Main thread only: other threads report through TarvelNotificationQueue::event().
class VNAnalyze {
public:
    VNAnalyze() = delete;

    // The caller keeps ownership. With null, reports go nowhere.
    static void setSdk(AnalyticsSdk* sdk);

    static void attachToJava(void* vm, const std::string& activityClass);
    static void startWithAppkey(const std::string& appKey, const std::string& channelId);
    static void setAppVersion(const std::string& version);
    static void applicationDidEnterBackground();
    static void applicationWillEnterForeground();
    static void end();

    static void event(const std::string& eventId, const std::string& label = {});
    static void event(const std::string& eventId, const AnalyticsAttributes& attributes, int counter);
    static void beginEvent(const std::string& eventId);
    static void endEvent(const std::string& eventId);
    static void beginEventWithLabel(const std::string& eventId, const std::string& label);
    static void endEventWithLabel(const std::string& eventId, const std::string& label);
    static void beginEventWithAttributes(const std::string& eventId, const std::string& primaryKey,
                                         const AnalyticsAttributes& attributes);
    static void endEventWithAttributes(const std::string& eventId, const std::string& primaryKey);

    static void beginLogPageView(const std::string& page);
    static void endLogPageView(const std::string& page);
    static void startLevel(const std::string& level);
    static void finishLevel(const std::string& level);
    static void failLevel(const std::string& level);

    // Real money paid for in-game currency, or for items.
    static void pay(double cash, int source, double coin);
    static void pay(double cash, int source, const std::string& item, int amount, double price);
    // An item bought with in-game currency.
    static void buy(const std::string& item, int amount, double price);
    // An item or resource consumed.
    static void use(const std::string& item, int amount, double price);
    // In-game currency or an item granted.
    static void bonus(double coin, int source);
    static void bonus(const std::string& item, int amount, double price, int source);
};
