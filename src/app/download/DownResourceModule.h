#pragma once

#include <cstddef>
#include <string>

#include "base/Singleton.h"

/// Brings the design tables up to date file by file, by comparing the server's list of checksums with the local one.
/// Every transfer blocks. A pass is initCurl(), getServerVersion(), matchingWillLoadRes().
class DownResourceModule : public Singleton<DownResourceModule> {
public:
    bool initCurl();
    void cleanCurl();

    /// Fetches the server's list into m_CRCConfig.
    bool getServerVersion();
    /// Downloads what has changed, posting Event::DownloadProgress, and keeps the server's list as the local one.
    void matchingWillLoadRes();
    /// The old file stays unless the new one arrives whole. The name must be a plain file name.
    bool downLoadConfigRes(const std::string& url, const std::string& name);

    // The transfers' sinks. `file` is a FILE.
    static std::size_t serverVersionCall(const char* data, std::size_t size, std::size_t count, void* user);
    static std::size_t writeCallback(const char* data, std::size_t size, std::size_t count, void* file);

    static inline std::string m_CRCConfig;
    static inline std::size_t m_configCount = 0;  // its length

private:
    using Sink = std::size_t (*)(const char*, std::size_t, std::size_t, void*);

    bool transfer(const std::string& url, Sink sink, void* user);
    void downloadChangedFiles();

    void* m_curl = nullptr;
};
