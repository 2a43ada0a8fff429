/*
 * Writes each analytics call as one text line: the report's name, then its values, each after a
 * space. The public methods choose the name and the order of the values, and write() formats and
 * outputs them. Overloads share a name, so only the values that follow tell them apart in the log.
 */
#include "host/desktop/AnalyticsLog.h"

#include <fmt/core.h>

namespace desktop {

// Mode w empties an existing file. A failed open leaves the pointer null; unique_ptr then skips
// fclose, and write() returns at once.
AnalyticsLog::AnalyticsLog(const std::string& path) : m_file(std::fopen(path.c_str(), "we"), std::fclose) {}

template <class... Values>
void AnalyticsLog::write(const char* report, const Values&... values) {
    if (!m_file) return;
    std::string line = report;
    ((line += fmt::format(" {}", values)), ...);
    // Passed as an argument, not as the format, so that a percent sign in a value is printed as it
    // stands.
    std::fprintf(m_file.get(), "%s\n", line.c_str());
    // Hands the line to the system now, so that a later crash of the program does not lose it.
    std::fflush(m_file.get());
}

void AnalyticsLog::startWithAppkey(const std::string&, const std::string& channelId) {
    write("start", channelId);
}
void AnalyticsLog::setAppVersion(const std::string& version) {
    write("version", version);
}
void AnalyticsLog::applicationDidEnterBackground() {
    write("background");
}
void AnalyticsLog::applicationWillEnterForeground() {
    write("foreground");
}
void AnalyticsLog::end() {
    write("end");
}
void AnalyticsLog::event(const std::string& eventId, const std::string& label) {
    write("event", eventId, label);
}

void AnalyticsLog::event(const std::string& eventId, const AnalyticsAttributes& attributes, int counter) {
    std::string pairs;
    // Each pair ends in a comma, as in a=1,b=2, and with no attributes the field is empty, which
    // leaves two spaces before the counter.
    for (const auto& [name, value] : attributes) pairs += name + "=" + value + ",";
    write("event", eventId, pairs, counter);
}

void AnalyticsLog::startLevel(const std::string& level) {
    write("startLevel", level);
}
void AnalyticsLog::finishLevel(const std::string& level) {
    write("finishLevel", level);
}
void AnalyticsLog::failLevel(const std::string& level) {
    write("failLevel", level);
}
void AnalyticsLog::pay(double cash, int source, double coin) {
    write("pay", cash, source, coin);
}
void AnalyticsLog::pay(double cash, int source, const std::string& item, int amount, double price) {
    write("pay", cash, source, item, amount, price);
}
void AnalyticsLog::buy(const std::string& item, int amount, double price) {
    write("buy", item, amount, price);
}
void AnalyticsLog::use(const std::string& item, int amount, double price) {
    write("use", item, amount, price);
}
void AnalyticsLog::bonus(double coin, int source) {
    write("bonus", coin, source);
}
void AnalyticsLog::bonus(const std::string& item, int amount, double price, int source) {
    write("bonus", item, amount, price, source);
}

}  // namespace desktop
