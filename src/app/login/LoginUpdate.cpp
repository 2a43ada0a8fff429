// The login screen's update of the downloadable tables and scripts.

#include <cstdlib>

#include "app/download/UpdateTexts.h"
#include "app/login/Login.h"
#include "base/Deployment.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "resources/ResourceManager.h"

using namespace engine::actions;
using engine::Settings;
using engine::UpdateManager;

namespace {

constexpr int kShippedVersion = 20000;  // of the tables and scripts inside the package
constexpr int kConnectSeconds = 10;
constexpr float kBlinkSeconds = 2;
constexpr float kNextPassDelay = 0.2f;
constexpr float kRetryDelay = 3;
constexpr const char* kUpdateTimer = "update";

long long versionInUse() {
    return std::strtoll(Settings::instance().getString(UpdateManager::kCurrentVersionKey, "-1").c_str(), nullptr, 10);
}

std::string configAddress(const std::string& page) {
    const std::string version = Settings::instance().getString(UpdateManager::kCurrentVersionKey);
    return deployment().configHost + "/" + page + "?version=" + stringEscape(version) + "&platform=ANDR";
}

}  // namespace

RefPtr<UpdateManager> Login::g_pAssetsManager;

// A package that is at least as new as the download makes that useless.
void Login::discardOldDownload() {
    if (versionInUse() > kShippedVersion) return;
    Settings::instance().setString(UpdateManager::kCurrentVersionKey, std::to_string(kShippedVersion));
    removeDownDir();
}

void Login::useDownloadedFiles() {
    if (versionInUse() != kShippedVersion) {
        engine::files::addSearchPathFirst(getWriteableConfigPath());
        addLuaPathWrite();
    }
    addLuaPathLocal();
}

void Login::updateFiles() {
    g_pAssetsManager.reset();
    createDownDir();

    g_pAssetsManager = engine::makeRef<UpdateManager>(configAddress("cfg_data/cfg_data.php"),
                                                      configAddress("cfg_data/version.php"), getWriteableSavePath());
    g_pAssetsManager->setDelegate(this);
    g_pAssetsManager->setConnectionTimeout(kConnectSeconds);
    g_pAssetsManager->update();
}

void Login::onProgress(int percent, double totalBytes) {
    setPercent("downBar", percent);
    setText("netCheck", localized("loadConfigConnecting", clampedWhole<int>(totalBytes / 1024)));
}

void Login::onSuccess() {
    // Tables that a login earlier in this process loaded, before a logout, are read again with what came down.
    ResourceManager::getInstance()->setTablesLoaded(false);
    Widget* status = setText("netCheck", localized("loadingConfig"));
    status->stopAllActions();
    status->setOpacity(255);
    scheduleOnce(kUpdateTimer, kNextPassDelay, [this] { updateFiles(); });
}

void Login::onError(UpdateManager::ErrorCode code) {
    using enum UpdateManager::ErrorCode;

    setVisible("downBar", false);
    setVisible("loadingBarBg", false);
    setText("netCheck", updateErrorText(code));
    setShown("reconnectBtn", code != NoNewVersion);

    if (code == Uncompress) Settings::instance().setString(UpdateManager::kDownloadedVersionKey, "");
    if (code != NoNewVersion) return;
    setVisible("donwPanel", false);
    isHideAll(true);
    showLongin();
}

void Login::reconnectCall() {
    setText("netCheck", localized("loadConfigConnect"));
    scheduleOnce(kUpdateTimer, kRetryDelay, [this] { updateFiles(); });
}

void Login::loadingShow() {
    setVisible("downBar", false);
    setVisible("loadingBarBg", false);
    setShown("reconnectBtn", false);
    ResourceManager::getInstance()->setTablesLoaded(false);
    isHideAll(true);
    showLongin();
    setVisible("netCheck", false);
}

void Login::showGoOn(Widget* label) {
    label->runAction(repeatForever(sequence({fadeOut(kBlinkSeconds), fadeIn(kBlinkSeconds)})));
}
