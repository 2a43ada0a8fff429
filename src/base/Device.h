#pragma once

#include <map>
#include <string>

using TextMap = std::map<std::string, std::string>;

/// What the host does for the game: the Java bridge class on Android, a stand-in on the desktop.
/// The defaults are what the game gets when no host answers.
class Device {
public:
    static constexpr const char* kUnknown = "none";

    virtual ~Device() = default;

    virtual void playVideo() {}
    virtual void loginChangeAccount() {}
    virtual void loginResult(bool /*succeeded*/, const std::string& /*text*/) {}
    virtual void registerResult(bool /*succeeded*/, const std::string& /*text*/) {}
    virtual void closeAttitudeUpdates() {}
    virtual void startPay(int /*chargeId*/, int /*price*/, const std::string& /*notifyAddress*/,
                          const std::string& /*userId*/, const std::string& /*orderNumber*/) {}
    virtual void showEditBox() {}
    virtual void showUpdatePage() {}
    /// The host posts Event::RequestChannelLogin when the player closes the notice that start-up showed.
    virtual void showAnnouncement(const std::string& /*url*/) {}
    virtual void restartApp() {}
    virtual void keyBackClicked() {}

    virtual TextMap userPluginConfig() { return {}; }
    virtual TextMap payPluginConfig() { return {}; }
    virtual std::string packageName() { return kUnknown; }
    virtual std::string systemVersion() { return kUnknown; }
    virtual std::string manufacturer() { return kUnknown; }
};

/// The host's device, which must outlive its use; null brings back the defaults.
void setDevice(Device* device);

/// The game's calls to its host.
namespace c_call_java {

void playVideo();
void LoginChangeAccount();
void loginResult(bool succeeded, const std::string& text);
void registerResult(bool succeeded, const std::string& text);
void CloseAndroidQuaternionCallback();
void Charge_startPayCallback(int chargeId, int price, const std::string& notifyAddress, const std::string& userId,
                             const std::string& orderNumber);
void ShowEditBoxCallback();
void UpdateNewVersionCallback();
/// Only http and https addresses are passed on.
void ShowAnnouncementCallback(const std::string& url);
void reBootApp();
void keyBackClicked();
TextMap getPluginxUserConfig();
TextMap getPluginxIAPConfig();
std::string getPackageName();
std::string getSdkVersion();
std::string getManufacturer();

}  // namespace c_call_java
