/*
 * Declares an implementation of the analytics interface whose methods pass their reports to one
 * private template, which appends them to a file held open for the object's life.
 */
#pragma once

#include <cstdio>
#include <memory>

#include "base/AnalyticsSdk.h"

namespace desktop {

/// A stand-in for the analytics service: one line for each report, in a file that each run starts afresh.
class AnalyticsLog : public AnalyticsSdk {
public:
    explicit AnalyticsLog(const std::string& path);

    void startWithAppkey(const std::string& appKey, const std::string& channelId) override;
    void setAppVersion(const std::string& version) override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void end() override;
    void event(const std::string& eventId, const std::string& label) override;
    void event(const std::string& eventId, const AnalyticsAttributes& attributes, int counter) override;
    void startLevel(const std::string& level) override;
    void finishLevel(const std::string& level) override;
    void failLevel(const std::string& level) override;
    void pay(double cash, int source, double coin) override;
    void pay(double cash, int source, const std::string& item, int amount, double price) override;
    void buy(const std::string& item, int amount, double price) override;
    void use(const std::string& item, int amount, double price) override;
    void bonus(double coin, int source) override;
    void bonus(const std::string& item, int amount, double price, int source) override;

private:
    // Defined in the source file, which is enough because its callers are this class's own methods
    // there. The values may be of any type that fmt can format.
    template <class... Values>
    void write(const char* report, const Values&... values);

    // Null when the file could not be opened, and reports are then dropped. Otherwise fclose runs
    // on destruction, and the unique_ptr keeps the log from being copied.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
};

}  // namespace desktop
