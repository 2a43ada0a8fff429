/*
 * Forwards the game's calls to the Device last given to setDevice, or to a plain Device with
 * default answers when none is set. The functions in c_call_java fetch their target through
 * device() on each call, so a host set or cleared later takes effect from the next call on. Plugin
 * settings also pass through logged() on their way back.
 */
#include "base/Device.h"

#include "engine/core/Log.h"
#include "engine/io/Http.h"

namespace {

Device* hostDevice = nullptr;

Device& device() {
    // Built on the first call and kept until the program ends, so there is an object to refer to
    // even with no host set.
    static Device absent;
    return hostDevice ? *hostDevice : absent;
}

// The values include the channel's keys, so only the names are logged.
TextMap logged(TextMap config) {
    for (const auto& [name, value] : config) engine::log::debug("Plugin setting {}", name);
    return config;
}

}  // namespace

void setDevice(Device* device) {
    hostDevice = device;
}

namespace c_call_java {

void playVideo() {
    device().playVideo();
}
void LoginChangeAccount() {
    device().loginChangeAccount();
}
void loginResult(bool succeeded, const std::string& text) {
    device().loginResult(succeeded, text);
}
void registerResult(bool succeeded, const std::string& text) {
    device().registerResult(succeeded, text);
}
void CloseAndroidQuaternionCallback() {
    device().closeAttitudeUpdates();
}
void Charge_startPayCallback(int chargeId, int price, const std::string& notifyAddress, const std::string& userId,
                             const std::string& orderNumber) {
    device().startPay(chargeId, price, notifyAddress, userId, orderNumber);
}
void ShowEditBoxCallback() {
    device().showEditBox();
}
void UpdateNewVersionCallback() {
    device().showUpdatePage();
}
void ShowAnnouncementCallback(const std::string& url) {
    // An address that fails the check is dropped: the host is not called and the caller gets no
    // sign of it.
    if (engine::http::isWebAddress(url)) device().showAnnouncement(url);
}
void reBootApp() {
    device().restartApp();
}
void keyBackClicked() {
    device().keyBackClicked();
}
TextMap getPluginxUserConfig() {
    return logged(device().userPluginConfig());
}
TextMap getPluginxIAPConfig() {
    return logged(device().payPluginConfig());
}
std::string getPackageName() {
    return device().packageName();
}
std::string getSdkVersion() {
    return device().systemVersion();
}
std::string getManufacturer() {
    return device().manufacturer();
}

}  // namespace c_call_java
