/*
 * Compares the server's checksum list with the installed one and fetches the tables that differ,
 * one blocking curl transfer after another. getServerVersion() gathers the list in the static
 * m_CRCConfig, and matchingWillLoadRes() reads it from there. One curl handle serves all
 * transfers, so initCurl() must come first; without a handle transfer() returns false. New tables
 * land in a writable folder placed first in the search path, and the list saved at the end records
 * which checksums now count as installed.
 */
#include "app/download/DownResourceModule.h"

#include <curl/curl.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "app/download/LoadPercent.h"
#include "base/Deployment.h"
#include "base/Json.h"
#include "base/Notifications.h"
#include "data/tables/VersionConfigManager.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLocalList = "CfgVersion.json";
constexpr long kConnectSeconds = 10;
constexpr long kStalledSeconds = 30;

// The package cannot be written to, so new tables go to a folder that is searched before it.
std::string downloadRoot() {
    return engine::files::writablePath() + "downloadTables";
}

std::string tablePath(const std::string& name) {
    return downloadRoot() + "/res/Config/" + name;
}

// The explicit length of 3 keeps the null character in the forbidden set; without it the view
// would end before the null. Refusing a leading dot rules out ".." and also keeps a table from
// sharing a name with a partial file. So "../a.json" fails at its first character and "a/b.json"
// at the slash.
bool isPlainFileName(const std::string& name) {
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && !name.starts_with('.') && name.find_first_of(kForbidden) == name.npos;
}

// A table that was set aside as damaged is fetched again, whatever the list says of it.
bool wasSetAside(const std::string& name) {
    std::error_code error;
    return isPlainFileName(name) && fs::exists(tablePath(name) + std::string(engine::files::kSetAsideEnding), error);
}

// Matches by prefix, so copies with something after the ending go too. If the exact name stayed
// behind, wasSetAside() would keep answering true and the table would be fetched again on the next
// pass. A missing folder simply yields no entries.
void forgetSetAside(const std::string& name) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(tablePath({}), error)) {
        if (entry.path().filename().string().starts_with(name + std::string(engine::files::kSetAsideEnding))) {
            fs::remove(entry.path(), error);
        }
    }
}

// The server's list, except that a file which did not arrive keeps its old checksum, to be tried again.
std::string listWithChecksums(const std::string& serverList, const std::map<std::string, int>& kept) {
    if (kept.empty()) return serverList;
    json::Value list = json::parse(serverList).value_or(json::Value());
    for (json::Value& entry : list) {
        // If the server offers checksum 7, the installed one is 5 and the download failed, the
        // entry is saved with 5. The next pass then sees 5 against 7 and tries again.
        const auto old = kept.find(json::getString(entry, "resName"));
        if (entry.isObject() && old != kept.end()) entry["CRC"] = old->second;
    }
    return json::write(list);
}

}  // namespace

bool DownResourceModule::initCurl() {
    if (!m_curl) m_curl = curl_easy_init();
    return m_curl != nullptr;
}

void DownResourceModule::cleanCurl() {
    // The member is null before the handle is freed, and curl accepts null here, so a second call
    // does nothing. Later transfers need initCurl() again.
    curl_easy_cleanup(std::exchange(m_curl, nullptr));
}

// True means a finished transfer with status 200. The body of another answer, such as a 404 page,
// has still gone through the sink by then, so the caller must discard what it collected when this
// returns false.
bool DownResourceModule::transfer(const std::string& url, Sink sink, void* user) {
    if (!m_curl || !engine::http::isWebAddress(url)) return false;

    curl_easy_setopt(m_curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Gives up when less than one byte a second arrives for 30 seconds. There is no limit on the
    // total time, so a slow transfer that keeps moving may finish.
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
    // The handle remembers its options between transfers, so the sink and its argument are set
    // anew for each one.
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, sink);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, user);
    if (curl_easy_perform(m_curl) != CURLE_OK) return false;

    long status = 0;
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &status);
    return status == 200;
}

std::size_t DownResourceModule::serverVersionCall(const char* data, std::size_t size, std::size_t count, void*) {
    m_CRCConfig.append(data, size * count);
    m_configCount = m_CRCConfig.size();
    // Curl aborts the transfer if a sink reports a different number of bytes from what it was
    // given.
    return size * count;
}

std::size_t DownResourceModule::writeCallback(const char* data, std::size_t size, std::size_t count, void* file) {
    // Curl passes a size of 1, so the item count that fwrite returns is also the byte count. A
    // full disk gives a smaller number, which ends the transfer.
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file));
}

bool DownResourceModule::getServerVersion() {
    m_CRCConfig.clear();
    const bool fetched = transfer(deployment().configHost + "/CfgServerVersion1.json", serverVersionCall, nullptr);
    // Half a list or an error page must not be left for matchingWillLoadRes() to compare against.
    if (!fetched) m_CRCConfig.clear();
    m_configCount = m_CRCConfig.size();
    return fetched;
}

bool DownResourceModule::downLoadConfigRes(const std::string& url, const std::string& name) {
    if (!isPlainFileName(name)) return false;

    // The partial file sits in the same folder as the table, so the rename stays within one file
    // system and replaces the old table in a single step.
    const std::string partial = tablePath("." + name);
    std::error_code error;
    fs::create_directories(tablePath({}), error);
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file) {
        engine::log::warn("Cannot write {}: {}", partial, std::strerror(errno));
        return false;
    }

    // On the disk before it takes the old one's place, and the rename with its folder, so that a power cut leaves
    // the one or the other.
    const bool fetched = transfer(url, writeCallback, file);
    bool written = !std::ferror(file) && std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
    // fclose() stands first in the condition so that the file is closed even when an earlier write
    // has failed.
    written = std::fclose(file) == 0 && written;
    if (written && fetched) {
        written =
            std::rename(partial.c_str(), tablePath(name).c_str()) == 0 && engine::files::syncFolder(tablePath({}));
    }
    if (!written) engine::log::warn("Cannot write {}: {}; the old table stays", tablePath(name), std::strerror(errno));
    if (!written || !fetched) {
        std::remove(partial.c_str());
        return false;
    }
    forgetSetAside(name);
    engine::files::addSearchPathFirst(downloadRoot());
    return true;
}

// The loop's own reports never reach their total, so this closing 1 of 1 is what tells listeners
// that the pass is over. It is sent even when the list is unusable or nothing has changed.
void DownResourceModule::matchingWillLoadRes() {
    if (const auto list = json::parse(m_CRCConfig); list && list->isArray()) downloadChangedFiles();
    post(Event::DownloadProgress, LoadPercent::create(1, 1));
}

void DownResourceModule::downloadChangedFiles() {
    // The folder must be searchable before the installed list is loaded, so that a list saved by
    // an earlier pass can be found ahead of the packaged one.
    engine::files::addSearchPathFirst(downloadRoot());
    VersionConfigManager::getInstance()->loadingConfig();
    const auto& installed = VersionConfigManager::getInstance()->getConfigDic();

    VersionConfigManager::ResourceList offered;
    VersionConfigManager::analysisString(offered, m_CRCConfig.c_str());
    // These pointers refer into `offered`, which has to outlive them.
    std::vector<const VersionConfig*> changed = offered.pointers();
    // A file that the installed list does not name is dropped, so the lookup of its old checksum
    // below cannot come back null. Checksums 5 and 7 keep a file in the list; 5 and 5 drop it
    // unless the table was set aside.
    std::erase_if(changed, [&](const VersionConfig* file) {
        const VersionConfig* local = installed.find(file->resName);
        return !local || (local->CRC == file->CRC && !wasSetAside(file->resName));
    });

    std::map<std::string, int> keptChecksums;
    const int total = static_cast<int>(changed.size());
    for (int i = 0; i < total; ++i) {
        const VersionConfig& file = *changed[i];
        if (downLoadConfigRes(file.downLoadPath, file.resName)) {
            // With four files the reports run from 0 of 4 to 3 of 4. A file that fails reports
            // nothing.
            post(Event::DownloadProgress, LoadPercent::create(i, total));
        } else {
            keptChecksums[file.resName] = installed.find(file.resName)->CRC;
        }
    }
    // Saved after the tables. If the pass is cut short, the old checksums remain and the changed
    // files are fetched again.
    engine::files::writeAtomically(tablePath(kLocalList), listWithChecksums(m_CRCConfig, keptChecksums));
}
