#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/RefPtr.h"

namespace engine {

/// Brings a folder of downloaded files up to date. It asks a server for the current version code and, when that
/// differs from the stored one, downloads a zip package and unpacks it. The work runs on a thread of its own;
/// the delegate hears of it on the main thread. Dropping the manager gives up the work.
class UpdateManager : public Object {
public:
    enum class ErrorCode { CreateFile, Network, NoNewVersion, Uncompress };

    class Delegate {
    public:
        virtual void onError(ErrorCode code) = 0;
        virtual void onProgress(int /*percent*/, double /*totalBytes*/) {}
        virtual void onSuccess() = 0;

    protected:
        ~Delegate() = default;
    };

    /// Keys in the settings store: the version in use, and that of a package fetched but not yet unpacked.
    static constexpr const char* kCurrentVersionKey = "current-version-code";
    static constexpr const char* kDownloadedVersionKey = "downloaded-version-code";
    /// The file in the storage folder that holds the version of what is in it. It is switched with the files, so it
    /// holds even when the settings store lost the version in use.
    static constexpr const char* kVersionFile = "version-code";

    /// What the storage folder's own record says; nothing when it has none.
    static std::optional<std::string> recordedVersion(const std::string& storagePath);
    /// For a folder of an earlier version, which kept its version only in the settings store.
    static bool recordVersion(const std::string& storagePath, const std::string& version);

    UpdateManager(std::string packageUrl, std::string versionUrl, std::string storagePath);
    ~UpdateManager() override;

    void setDelegate(Delegate* delegate) { m_delegate = delegate; }
    Delegate* delegate() const { return m_delegate; }
    void setConnectionTimeout(int seconds) { m_connectSeconds = seconds; }

    /// Starts a pass, unless one is running.
    void update();

    /// Whether any manager is fetching or unpacking now. A stepped clock waits for that.
    static bool isAnyWorking();

private:
    class Pass;

    void report();
    void endPass();

    std::string m_packageUrl;
    std::string m_versionUrl;
    std::string m_storagePath;
    int m_connectSeconds = 10;
    int m_reportedPercent = -1;
    Delegate* m_delegate = nullptr;
    std::unique_ptr<Pass> m_pass;
};

}  // namespace engine
