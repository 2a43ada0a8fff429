#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "base/Json.h"

namespace sandbox {

// What the client fetches over HTTP: table updates, the notice, and the address that takes its statistics.
// Unless a control says otherwise there is no update and no notice. Anyone may post statistics, so what is kept of
// them is bounded: each report is cut short, and the oldest go first. Safe to use from several threads.
class WebPages {
public:
    static constexpr std::size_t longestReportKept = 4 << 10;
    static constexpr std::size_t mostReportBytesKept = 4 << 20;
    // What one kept report costs: its text and the string that holds it, so that empty posts count too.
    static constexpr std::size_t reportBytes(const std::string& report) { return sizeof report + report.size(); }

    struct Page {
        int status = 200;
        std::string body;
        const char* type = "text/plain";
    };

    // `version` is the query's, the client's own version code.
    Page get(const std::string& path, const std::string& version) const;
    Page post(const std::string& path, const std::string& body);
    // Nothing when the control is not one of these pages'.
    std::optional<json::Value> control(const std::string& name, const json::Value& arguments);

private:
    void offerUpdate(const json::Value& arguments);

    mutable std::mutex m_mutex;
    bool m_down = false;
    std::string m_notice;
    std::string m_offeredVersion;
    std::string m_package;
    std::map<std::string, std::string> m_files;
    std::deque<std::string> m_reports;
    std::size_t m_reportBytes = 0;
};

}  // namespace sandbox
