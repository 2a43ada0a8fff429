/*
 * Brings a storage folder up to date from a server. `update` starts a `Pass`, whose thread fetches
 * the version text, compares it and, when it differs, downloads and unpacks the package. Meanwhile
 * the scheduled `report` polls the pass, hands progress to the delegate and, once the pass is
 * done, calls `endPass` to store the version and announce the outcome. Settings and delegate are
 * left to that polling side; the worker touches neither.
 */
#include "engine/io/UpdateManager.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include "engine/core/Scheduler.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "engine/io/Zip.h"

namespace engine {
namespace {

constexpr std::string_view kReportTimer = "report";
constexpr std::size_t kMaxVersionBytes = 256;

// Counts the passes of all managers, raised where a pass is made and lowered by its worker.
std::atomic<int> workingPasses{0};

std::string trimmed(const std::string& text) {
    constexpr const char* kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    // For " 1.4\n" the first kept character is at 1 and the last at 3, so three are taken.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

/// The worker's side of one pass. The main thread reads `error` and `version` only once `done` is set.
class UpdateManager::Pass {
public:
    Pass(const UpdateManager& manager, std::string currentVersion) {
        ++workingPasses;
        // The worker uses the pass and the manager by reference, so both must outlive it;
        // destroying the pass requests a stop and joins the thread. The version is copied.
        m_thread = std::jthread([this, &manager, currentVersion](const std::stop_token& stop) {
            error = run(manager, currentVersion, stop);
            // Must follow the result: setting this flag is what lets the other thread read `error`
            // and `version`.
            done = true;
            --workingPasses;
        });
    }

    std::atomic<double> received{0};
    std::atomic<double> total{0};
    std::atomic<bool> done{false};
    std::optional<ErrorCode> error;
    std::string version;

private:
    std::optional<ErrorCode> run(const UpdateManager& manager, const std::string& currentVersion,
                                 const std::stop_token& stop) {
        http::Options options{.connectSeconds = manager.m_connectSeconds, .maxBytes = kMaxVersionBytes, .secure = true};
        options.progress = [&](double, double) { return !stop.stop_requested(); };
        const http::Response answer = http::get(manager.m_versionUrl, options);
        version = trimmed(answer.body);
        if (!answer.ok() || version.empty()) return ErrorCode::Network;
        // Tests for a difference, not for a higher number, so an older version on the server is
        // installed too.
        if (version == currentVersion) return ErrorCode::NoNewVersion;

        // The same options serve the package, so the small limit meant for the version text has to
        // go.
        options.maxBytes = http::Options().maxBytes;
        options.progress = [&](double bytes, double allBytes) {
            received = bytes;
            total = allBytes;
            return !stop.stop_requested();
        };
        const http::Response package = http::get(manager.m_packageUrl, options);
        if (!package.ok()) return ErrorCode::Network;
        // Brings the progress to 100 percent even when no total was announced during the download.
        received = total = static_cast<double>(package.body.size());

        switch (zip::unpack(package.body, manager.m_storagePath, {{kVersionFile, version + "\n"}})) {
            case zip::Result::BadArchive: return ErrorCode::Uncompress;
            case zip::Result::CannotWrite: return ErrorCode::CreateFile;
            case zip::Result::Done: break;
        }
        return std::nullopt;
    }

    std::jthread m_thread;  // Last, so that it is joined before the rest goes.
};

UpdateManager::UpdateManager(std::string packageUrl, std::string versionUrl, std::string storagePath)
    : m_packageUrl(std::move(packageUrl)), m_versionUrl(std::move(versionUrl)), m_storagePath(std::move(storagePath)) {}

// Defined here because deleting a `Pass` needs its full type.
UpdateManager::~UpdateManager() = default;

std::optional<std::string> UpdateManager::recordedVersion(const std::string& storagePath) {
    const std::string path = storagePath + "/" + kVersionFile;
    if (!files::exists(path)) return std::nullopt;
    // An unreadable or blank file gives an empty version, distinct from the nothing given for an
    // absent one.
    return trimmed(files::read(path).value_or(""));
}

bool UpdateManager::recordVersion(const std::string& storagePath, const std::string& version) {
    return files::writeAtomically(storagePath + "/" + kVersionFile, version + "\n", files::Access::OwnerOnly);
}

void UpdateManager::update() {
    if (m_pass) return;
    // No real percentage equals -1, so even a first 0 is reported.
    m_reportedPercent = -1;
    m_pass = std::make_unique<Pass>(*this, Settings::instance().getString(kCurrentVersionKey));
    Scheduler::instance().schedule(this, kReportTimer, 0, [this] { report(); });
}

bool UpdateManager::isAnyWorking() {
    return workingPasses > 0;
}

void UpdateManager::report() {
    // Read before the figures: if the pass finished between the two reads in the other order, it
    // could end with its last progress unreported.
    const bool done = m_pass->done;
    if (const double total = m_pass->total; total > 0) {
        // A server may send more than it said it would.
        const int percent = static_cast<int>(std::min<double>(m_pass->received, total) * 100 / total);
        // Calls the delegate only when the whole percentage changes: 4500 and then 4510 of 6000
        // bytes both give 75, so the second is silent.
        if (std::exchange(m_reportedPercent, percent) != percent && m_delegate) m_delegate->onProgress(percent, total);
    }
    if (done) endPass();
}

void UpdateManager::endPass() {
    Scheduler::instance().unschedule(this, kReportTimer);
    // Taken out of the member first, so that `update` can start a new pass from within the
    // delegate's callback.
    const auto pass = std::move(m_pass);

    auto& settings = Settings::instance();
    // Remembers which version failed to unpack; a later success empties the key, and other errors
    // leave it alone.
    if (pass->error == ErrorCode::Uncompress) settings.setString(kDownloadedVersionKey, pass->version);
    if (!pass->error) {
        settings.setString(kCurrentVersionKey, pass->version);
        settings.setString(kDownloadedVersionKey, "");
    }

    // The delegate comes last, when the settings already hold the outcome, and no member is used
    // after its call.
    if (!m_delegate) return;
    if (pass->error) {
        m_delegate->onError(*pass->error);
    } else {
        m_delegate->onSuccess();
    }
}

}  // namespace engine
