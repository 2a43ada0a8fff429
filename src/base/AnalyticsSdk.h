#pragma once

#include <map>
#include <string>

using AnalyticsAttributes = std::map<std::string, std::string>;

// The platform's analytics service, called on the main thread only. A host overrides the reports that it records and
// hands its object to VNAnalyze::setSdk(); the rest are dropped.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    // When Java loads the library: its VM, a `JavaVM*`, and the activity's class.
    virtual void attachToJava(void* /*vm*/, const std::string& /*activityClass*/) {}
    virtual void startWithAppkey(const std::string& /*appKey*/, const std::string& /*channelId*/) {}
    virtual void updateOnlineConfig() {}
    virtual void setAppVersion(const std::string& /*version*/) {}
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void end() {}

    virtual void event(const std::string& /*eventId*/, const std::string& /*label*/) {}
    virtual void event(const std::string& /*eventId*/, const AnalyticsAttributes& /*attributes*/, int /*counter*/) {}
    virtual void beginEvent(const std::string& /*eventId*/) {}
    virtual void endEvent(const std::string& /*eventId*/) {}
    virtual void beginEventWithLabel(const std::string& /*eventId*/, const std::string& /*label*/) {}
    virtual void endEventWithLabel(const std::string& /*eventId*/, const std::string& /*label*/) {}
    virtual void beginEventWithAttributes(const std::string& /*eventId*/, const std::string& /*primaryKey*/,
                                          const AnalyticsAttributes& /*attributes*/) {}
    virtual void endEventWithAttributes(const std::string& /*eventId*/, const std::string& /*primaryKey*/) {}

    virtual void beginLogPageView(const std::string& /*page*/) {}
    virtual void endLogPageView(const std::string& /*page*/) {}
    virtual void startLevel(const std::string& /*level*/) {}
    virtual void finishLevel(const std::string& /*level*/) {}
    virtual void failLevel(const std::string& /*level*/) {}

    virtual void pay(double /*cash*/, int /*source*/, double /*coin*/) {}
    virtual void pay(double /*cash*/, int /*source*/, const std::string& /*item*/, int /*amount*/, double /*price*/) {}
    virtual void buy(const std::string& /*item*/, int /*amount*/, double /*price*/) {}
    virtual void use(const std::string& /*item*/, int /*amount*/, double /*price*/) {}
    virtual void bonus(double /*coin*/, int /*source*/) {}
    virtual void bonus(const std::string& /*item*/, int /*amount*/, double /*price*/, int /*source*/) {}
};
