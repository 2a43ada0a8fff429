// The login screen's update of the downloadable tables and scripts.

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/download/UpdateTexts.h"
#include "app/login/Login.h"
#include "base/Deployment.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/io/Zip.h"
#include "resources/ResourceManager.h"

using namespace engine::actions;
using engine::Settings;
using engine::UpdateManager;
namespace fs = std::filesystem;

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

std::optional<long long> asVersion(const std::optional<std::string>& text) {
    long long version = 0;
    if (!text || text->empty()) return std::nullopt;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), version);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return version;
}

// Whether a file below the folder passes the test.
bool holdsFile(const std::string& folder, const auto& test) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error) && test(entry->path().filename().string())) return true;
    }
    return false;
}

bool holdsAnyFile(const std::string& folder) {
    return holdsFile(folder, [](const std::string&) { return true; });
}

bool holdsSetAside(const std::string& folder) {
    return holdsFile(folder,
                     [](const std::string& name) { return name.find(engine::files::kSetAsideEnding) != name.npos; });
}

std::string configAddress(const std::string& page) {
    const std::string version = Settings::instance().getString(UpdateManager::kCurrentVersionKey);
    return deployment().configHost + "/" + page + "?version=" + stringEscape(version) + "&platform=ANDR";
}

}  // namespace

RefPtr<UpdateManager> Login::g_pAssetsManager;

// A package that is at least as new as the download makes that useless. The download's own record says how new it
// is: the settings may have lost the version in use with a damaged file, and an update is not thrown away for that.
void Login::discardOldDownload() {
    auto& settings = Settings::instance();
    const std::string folder = getWriteableSavePath();
    const std::string shipped = std::to_string(kShippedVersion);
    engine::zip::takeBack(folder);
    auto recorded = UpdateManager::recordedVersion(folder);
    // Written with its newline: a record without one was cut short, and "2000" of "20001" would read as old.
    const bool cut =
        recorded && !engine::files::read(folder + "/" + UpdateManager::kVersionFile).value_or("").ends_with('\n');
    const auto inSettings = asVersion(settings.getString(UpdateManager::kCurrentVersionKey));

    // A download of an earlier game kept its version only in the settings.
    if (!recorded && holdsAnyFile(folder)) {
        if (inSettings > kShippedVersion) recorded = std::to_string(*inSettings);
        if (recorded) UpdateManager::recordVersion(folder, *recorded);
        if (!inSettings) {
            engine::log::warn(
                "The version of the update in {} is lost with the settings: it is kept, and the next "
                "update replaces it",
                folder);
            return settings.setString(UpdateManager::kCurrentVersionKey, shipped);
        }
    }

    const auto version = asVersion(recorded);
    if (recorded && (!version || cut)) {
        engine::log::warn("The version in {}/{} {}: the update is kept, and the next one replaces it", folder,
                          UpdateManager::kVersionFile, cut ? "is cut short" : "cannot be read");
        return settings.setString(UpdateManager::kCurrentVersionKey, shipped);
    }
    if (!version || *version <= kShippedVersion) {
        settings.setString(UpdateManager::kCurrentVersionKey, shipped);
        return removeDownDir();
    }
    // What was set aside as damaged comes again with the whole update, asked for as from the package.
    if (holdsSetAside(folder)) {
        engine::log::info("The update in {} lacks what was set aside as damaged: it is asked for again", folder);
        return settings.setString(UpdateManager::kCurrentVersionKey, shipped);
    }
    settings.setString(UpdateManager::kCurrentVersionKey, *recorded);
}

// The update was asked for as from the package, for what was set aside, and the server has nothing newer than the
// package: the download is used as it stands, with the game's own copies of what was set aside.
void Login::keepDownloadWithoutNewer() {
    if (const auto recorded = asVersion(UpdateManager::recordedVersion(getWriteableSavePath()));
        recorded > versionInUse()) {
        Settings::instance().setString(UpdateManager::kCurrentVersionKey, std::to_string(*recorded));
    }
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
    engine::zip::takeBack(getWriteableSavePath());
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
    keepDownloadWithoutNewer();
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
