#pragma once

#include <string>

#include "engine/io/UpdateManager.h"
#include "toolkit/Screen.h"

struct LoadPercent;

/// A screen that downloads the tables as one package, and also shows the progress of DownResourceModule.
/// It posts Event::DownloadFinished when either is done.
class DownResourceUI : public Screen, public engine::UpdateManager::Delegate {
public:
    static DownResourceUI* create();

    DownResourceUI();
    ~DownResourceUI() override;

    /// The package is asked for once in a game.
    void updateFiles();
    /// For a host that starts another game in this process, which asks for the package again.
    static void forgetUpdate();
    void onError(engine::UpdateManager::ErrorCode code) override;
    void onProgress(int percent, double totalBytes) override;
    void onSuccess() override;

    static std::size_t write_callback(const char* data, std::size_t size, std::size_t count, void* file);

private:
    void createDownDir();
    /// Unpacking makes the folders that it needs.
    static void CreateDir(const std::string& /*path*/) {}
    void updateBar(const LoadPercent* progress);
    void updateOver();

    static RefPtr<engine::UpdateManager> g_pAssetsManager;

    std::string m_storagePath;
};
