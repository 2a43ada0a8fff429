#pragma once

#include "base/Device.h"
#include "engine/core/RefPtr.h"

namespace desktop {

/// The device services of a desktop. What a phone shows in dialogs of its own is shown in the game's alerts.
class DesktopDevice : public Device {
public:
    void showUpdatePage() override;
    void showAnnouncement(const std::string& url) override;
    void restartApp() override;
    void keyBackClicked() override;

    TextMap userPluginConfig() override;
    TextMap payPluginConfig() override;
    std::string packageName() override { return "com.vorn.tarvel.desktop"; }
    std::string systemVersion() override;
    std::string manufacturer() override { return "desktop"; }

private:
    engine::WeakPtr<engine::Object> m_leaveQuestion;
};

/// What a reader would see of a simple web page, cut to fit an alert.
std::string pageText(const std::string& html);

}  // namespace desktop
