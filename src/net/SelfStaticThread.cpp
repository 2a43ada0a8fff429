/*
 * Queues form-encoded lines from any thread and posts them one by one from a single worker thread.
 * AddAsyncData() appends to m_lines and wakes the worker, whose Routine() takes a line through
 * waitForLine() and passes it to postLine(), which uses a new curl handle for each post. m_mutex
 * guards the queue and the making of the stop request. Start() has to come before Run(); with an
 * empty URL the worker is not set going and lines are dropped on entry.
 */
#include "net/SelfStaticThread.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "base/Deployment.h"
#include "engine/core/Log.h"
#include "net/thread/ThisThread.h"

namespace {

constexpr const char* kReportPath = "/monitor/monitor.php";
constexpr const char* kProtocols = "http,https";
constexpr long kTransferTimeoutMilliseconds = 5000;
constexpr std::size_t kMaxResponseKept = 4096;

}  // namespace

// The settings come with each start of the game, and a later game in this process may bring another host: its reports
// go there, by a poster of their own. The old poster ends once the line that it is posting has gone.
SelfStaticThread* SelfStaticThread::SharedThread() {
    static SelfStaticThread* shared = nullptr;
    static std::string host;
    if (!shared || host != deployment().statisticsHost) {
        host = deployment().statisticsHost;
        // The new poster is in place before delete runs the old one's Uninit(), so this call can
        // block until the post under way ends. Lines still queued there are dropped, and a pointer
        // from an earlier call is good only until the host changes.
        delete std::exchange(shared, new SelfStaticThread(host));
        shared->Start();
        shared->Run();
    }
    return shared;
}

SelfStaticThread::SelfStaticThread(const std::string& host) : m_url(host.empty() ? "" : host + kReportPath) {}

void SelfStaticThread::Start() {
    m_thread.Initialize(NewPermanentClosure(this, &SelfStaticThread::Routine));
}

void SelfStaticThread::Run() {
    if (!m_url.empty()) m_thread.Start();
}

void SelfStaticThread::Uninit() {
    {
        // Without the lock, the request could fall between the worker's check of its condition and
        // its going to sleep, and the wake-up would be lost.
        const std::lock_guard lock(m_mutex);
        m_thread.SendStopRequest();
    }
    m_wake.notify_one();
    m_thread.StopAndWaitForExit();
}

void SelfStaticThread::AddAsyncData(std::string line) {
    if (m_url.empty()) return;
    const std::lock_guard lock(m_mutex);
    m_lines.push_back(std::move(line));
    m_wake.notify_one();
}

std::size_t SelfStaticThread::yytest(const char* data, std::size_t size, std::size_t count, void* text) {
    auto& response = *static_cast<std::string*>(text);
    if (response.size() < kMaxResponseKept)
        response.append(data, std::min(size * count, kMaxResponseKept - response.size()));
    // With 4000 bytes kept and 200 arriving, 96 are appended but 200 is returned, because curl
    // takes a smaller count as a write error and aborts the transfer.
    return size * count;
}

void SelfStaticThread::sleep_ms(int milliseconds) {
    ThisThread::Sleep(milliseconds);
}

void SelfStaticThread::Routine() {
    while (const auto line = waitForLine()) postLine(*line);
}

std::optional<std::string> SelfStaticThread::waitForLine() {
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_thread.IsStopRequested() || !m_lines.empty(); });
    // A stop wins over lines still queued.
    if (m_thread.IsStopRequested()) return std::nullopt;

    std::string line = std::move(m_lines.front());
    m_lines.pop_front();
    return line;
}

void SelfStaticThread::postLine(const std::string& line) const {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) {
        engine::log::info("curl is null");
        return;
    }
    const std::string body = line + "&debug=0";
    std::string response;
    curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // curl keeps only the pointer, so body has to outlive curl_easy_perform().
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &SelfStaticThread::yytest);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kTransferTimeoutMilliseconds);
    // Keeps curl from using signals for its timeouts, which would disturb the other threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (curl_easy_perform(curl) != CURLE_OK) engine::log::info("curl post error");
}
