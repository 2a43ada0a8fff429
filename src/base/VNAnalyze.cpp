#include "base/VNAnalyze.h"

namespace {

// Borrowed: the object must stay alive while it is installed, or be taken out with setSdk(nullptr)
// before it is destroyed.
AnalyticsSdk* installedSdk = nullptr;

AnalyticsSdk& sdk() {
    static auto* const silent = new AnalyticsSdk;
    return installedSdk ? *installedSdk : *silent;
}

}  // namespace

// Takes effect from the next report. A begin call made before the change and its end call made
// after it reach different objects.
void VNAnalyze::setSdk(AnalyticsSdk* sdk) {
    installedSdk = sdk;
}

void VNAnalyze::attachToJava(void* vm, const std::string& activityClass) {
    sdk().attachToJava(vm, activityClass);
}

void VNAnalyze::startWithAppkey(const std::string& appKey, const std::string& channelId) {
    sdk().startWithAppkey(appKey, channelId);
    // Part of every start, so callers have no second call to make.
    sdk().updateOnlineConfig();
}

void VNAnalyze::setAppVersion(const std::string& version) {
    sdk().setAppVersion(version);
}

void VNAnalyze::applicationDidEnterBackground() {
    sdk().applicationDidEnterBackground();
}

void VNAnalyze::applicationWillEnterForeground() {
    sdk().applicationWillEnterForeground();
}

void VNAnalyze::end() {
    sdk().end();
}

void VNAnalyze::event(const std::string& eventId, const std::string& label) {
    sdk().event(eventId, label);
}

void VNAnalyze::event(const std::string& eventId, const AnalyticsAttributes& attributes, int counter) {
    sdk().event(eventId, attributes, counter);
}

void VNAnalyze::beginEvent(const std::string& eventId) {
    sdk().beginEvent(eventId);
}

void VNAnalyze::endEvent(const std::string& eventId) {
    sdk().endEvent(eventId);
}

void VNAnalyze::beginEventWithLabel(const std::string& eventId, const std::string& label) {
    sdk().beginEventWithLabel(eventId, label);
}

void VNAnalyze::endEventWithLabel(const std::string& eventId, const std::string& label) {
    sdk().endEventWithLabel(eventId, label);
}

void VNAnalyze::beginEventWithAttributes(const std::string& eventId, const std::string& primaryKey,
                                         const AnalyticsAttributes& attributes) {
    sdk().beginEventWithAttributes(eventId, primaryKey, attributes);
}

void VNAnalyze::endEventWithAttributes(const std::string& eventId, const std::string& primaryKey) {
    sdk().endEventWithAttributes(eventId, primaryKey);
}

void VNAnalyze::beginLogPageView(const std::string& page) {
    sdk().beginLogPageView(page);
}

void VNAnalyze::endLogPageView(const std::string& page) {
    sdk().endLogPageView(page);
}

void VNAnalyze::startLevel(const std::string& level) {
    sdk().startLevel(level);
}

void VNAnalyze::finishLevel(const std::string& level) {
    sdk().finishLevel(level);
}

void VNAnalyze::failLevel(const std::string& level) {
    sdk().failLevel(level);
}

void VNAnalyze::pay(double cash, int source, double coin) {
    sdk().pay(cash, source, coin);
}

void VNAnalyze::pay(double cash, int source, const std::string& item, int amount, double price) {
    sdk().pay(cash, source, item, amount, price);
}

void VNAnalyze::buy(const std::string& item, int amount, double price) {
    sdk().buy(item, amount, price);
}

void VNAnalyze::use(const std::string& item, int amount, double price) {
    sdk().use(item, amount, price);
}

void VNAnalyze::bonus(double coin, int source) {
    sdk().bonus(coin, source);
}

void VNAnalyze::bonus(const std::string& item, int amount, double price, int source) {
    sdk().bonus(item, amount, price, source);
}
