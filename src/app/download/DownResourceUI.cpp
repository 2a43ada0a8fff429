/*
 * Feeds one loading bar from two sources: the delegate calls of the package update, and the
 * Event::DownloadProgress reports of DownResourceModule. Both successful ends meet in
 * updateOver(), which posts Event::DownloadFinished. The update manager is static and outlives the
 * screen, so the package is not asked for again until forgetUpdate() drops it.
 */
#include "app/download/DownResourceUI.h"

#include "app/download/DownResourceModule.h"
#include "app/download/LoadPercent.h"
#include "app/download/UpdateTexts.h"
#include "base/Deployment.h"
#include "base/Numbers.h"
#include "engine/io/Files.h"

using engine::UpdateManager;

namespace {

constexpr int kConnectSeconds = 3;
constexpr float kFinishDelay = 0.1f;

}  // namespace

RefPtr<UpdateManager> DownResourceUI::g_pAssetsManager;

DownResourceUI* DownResourceUI::create() {
    return engine::make<DownResourceUI>();
}

DownResourceUI::DownResourceUI() {
    observe(Event::DownloadProgress, [this](auto* payload) { updateBar(payloadAs<LoadPercent>(payload)); });
    LocalizedStringConfigManager::loadingConfig(StringLocation::Game);
    useResource("res/Scenes/LoginScene/DownResourceUI/DownResourceUI0.plist");
    addLayout("res/Scenes/LoginScene/DownResourceUI/DownResourceUI_1.ExportJson");
    updateFiles();
}

DownResourceUI::~DownResourceUI() {
    // The manager may outlive this screen, so it must not keep a pointer to it. The comparison
    // leaves another delegate in place.
    if (g_pAssetsManager && g_pAssetsManager->delegate() == this) g_pAssetsManager->setDelegate(nullptr);
}

void DownResourceUI::createDownDir() {
    m_storagePath = engine::files::writablePath() + "Config";
    CreateDir(m_storagePath);
}

void DownResourceUI::updateFiles() {
    createDownDir();
    if (g_pAssetsManager) return;

    const std::string& host = deployment().configHost;
    g_pAssetsManager =
        engine::makeRef<UpdateManager>(host + "/cfg_data/cfg_data.zip", host + "/cfg_data/version", m_storagePath);
    // The delegate is set before update() starts, so that early errors and progress reach this
    // screen.
    g_pAssetsManager->setDelegate(this);
    g_pAssetsManager->setConnectionTimeout(kConnectSeconds);
    g_pAssetsManager->update();
}

void DownResourceUI::forgetUpdate() {
    g_pAssetsManager.reset();
}

void DownResourceUI::onError(UpdateManager::ErrorCode code) {
    setText("netCheck", updateErrorText(code));
}

void DownResourceUI::onProgress(int percent, double /*totalBytes*/) {
    setPercent("LoadingBar", percent);
}

void DownResourceUI::onSuccess() {
    setText("netCheck", localized("loadConfigSuccess"));
    updateOver();
}

void DownResourceUI::updateBar(const LoadPercent* progress) {
    // A total of zero or less would make the division below meaningless. One step of four gives
    // 25.
    if (!progress || progress->total <= 0) return;
    setPercent("LoadingBar", clampedWhole<int>(100.0 * progress->done / progress->total));
    if (progress->done != progress->total) return;

    scheduleOnce("finish", kFinishDelay, [this] { updateOver(); });
    // The last report comes after all transfers of the pass, so the handle is no longer needed.
    // Another pass has to begin with initCurl().
    DownResourceModule::getInstance()->cleanCurl();
}

void DownResourceUI::updateOver() {
    post(Event::DownloadFinished, this);
}

std::size_t DownResourceUI::write_callback(const char* data, std::size_t size, std::size_t count, void* file) {
    return DownResourceModule::writeCallback(data, size, count, file);
}
