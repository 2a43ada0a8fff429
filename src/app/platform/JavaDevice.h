#pragma once

#include <jni.h>

#include "base/Device.h"

inline constexpr const char* JNIHelper_ClassName = "com/vorn/tarvel/util/TarvelJNIHelper";

/// The device as the Java bridge class provides it. When the class or a method is missing, or the method throws,
/// the call is left out and gives its default.
class JavaDevice : public Device {
public:
    explicit JavaDevice(JavaVM* vm) : m_vm(vm) {}

    void playVideo() override;
    void loginChangeAccount() override;
    void loginResult(bool succeeded, const std::string& text) override;
    void registerResult(bool succeeded, const std::string& text) override;
    void closeAttitudeUpdates() override;
    void startPay(int chargeId, int price, const std::string& notifyAddress, const std::string& userId,
                  const std::string& orderNumber) override;
    void showEditBox() override;
    void showUpdatePage() override;
    void showAnnouncement(const std::string& url) override;
    void restartApp() override;
    void keyBackClicked() override;

    TextMap userPluginConfig() override;
    TextMap payPluginConfig() override;
    std::string packageName() override;
    std::string systemVersion() override;
    std::string manufacturer() override;

private:
    std::string getText(const char* method);
    TextMap getHashtable(const char* method);

    JavaVM* m_vm;
};
