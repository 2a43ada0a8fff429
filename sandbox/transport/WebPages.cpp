/*
 * Answers the client's web requests from memory: version, update package, single files, notice and
 * posted statistics. An update control sets the files, the offered version and the package, and
 * get() serves them until the next one replaces them; the down switch goes before everything else.
 * The public methods take the same mutex, and pages are returned as copies, so they stay valid
 * once it is released.
 */
#include "sandbox/transport/WebPages.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace sandbox {
namespace {

constexpr int notFound = 404;
constexpr int unavailable = 503;
constexpr const char* shippedVersion = "20000";
constexpr std::string_view filesFolder = "/cfg_data/files/";

std::string zipOf(const std::map<std::string, std::string>& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    if (!archive) throw std::runtime_error("cannot start the package");
    // zip_close() gives up the archive's hold on the buffer, so a second one is needed to read the
    // bytes back.
    zip_source_keep(buffer.get());
    for (const auto& [name, text] : files) {
        auto* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        // Once added, the source belongs to the archive, so it is freed here only on failure. The
        // texts are not copied, and must live until zip_close() reads them.
        if (zip_file_add(archive, name.c_str(), source, 0) < 0) zip_source_free(source);
    }
    zip_close(archive);

    std::string bytes;
    if (zip_source_open(buffer.get()) != 0) return bytes;
    char chunk[4096];
    for (zip_int64_t size; (size = zip_source_read(buffer.get(), chunk, sizeof chunk)) > 0;) bytes.append(chunk, size);
    zip_source_close(buffer.get());
    return bytes;
}

// At most `longest` bytes, without the start of a character whose end lies beyond. A text that is not UTF-8 is cut
// where it falls.
std::string cutShort(const std::string& text, std::size_t longest) {
    constexpr std::size_t longestCharacter = 4;
    constexpr auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; };
    if (text.size() <= longest) return text;
    // Steps back over continuation bytes to a character's start: "ab€" has 5 bytes, and cut at 4
    // it gives "ab", since the sign's three bytes do not fit. If 3 steps find no start, the text
    // is not UTF-8.
    std::size_t end = longest;
    while (end > 0 && longest - end < longestCharacter - 1 && continues(text[end])) --end;
    return text.substr(0, continues(text[end]) ? longest : end);
}

}  // namespace

WebPages::Page WebPages::get(const std::string& path, const std::string& version) const {
    const std::lock_guard lock(m_mutex);
    if (m_down) return {unavailable};
    if (path == "/cfg_data/version.php" || path == "/cfg_data/version") {
        if (!m_offeredVersion.empty()) return {.body = m_offeredVersion};
        // Echoing the client's own version tells it that nothing newer is on offer.
        return {.body = version.empty() ? shippedVersion : version};
    }
    if (path == "/cfg_data/cfg_data.php" || path == "/cfg_data/cfg_data.zip") {
        return m_package.empty() ? Page{notFound} : Page{.body = m_package, .type = "application/zip"};
    }
    if (path.starts_with(filesFolder) || path == "/CfgServerVersion1.json") {
        const auto file = m_files.find(path.substr(path.starts_with(filesFolder) ? filesFolder.size() : 1));
        return file == m_files.end() ? Page{notFound} : Page{.body = file->second};
    }
    if (path.find("notice") != path.npos && !m_notice.empty()) return {.body = m_notice, .type = "text/html"};
    return {notFound};
}

WebPages::Page WebPages::post(const std::string& path, const std::string& body) {
    const std::lock_guard lock(m_mutex);
    if (m_down) return {unavailable};
    if (path != "/monitor/monitor.php") return {notFound};
    m_reportBytes += reportBytes(m_reports.emplace_back(cutShort(body, longestReportKept)));
    // One report costs far less than the limit, so the loop never drops the newest or empties the
    // queue.
    while (m_reportBytes > mostReportBytesKept) {
        m_reportBytes -= reportBytes(m_reports.front());
        m_reports.pop_front();
    }
    return {};
}

std::optional<json::Value> WebPages::control(const std::string& name, const json::Value& arguments) {
    const std::lock_guard lock(m_mutex);
    if (name == "reports") {
        json::Value reports(Json::arrayValue);
        for (const auto& report : m_reports) reports.append(report);
        return json::object({{"reports", reports}});
    }
    if (name == "web") {
        m_down = json::getBool(arguments, "down");
    } else if (name == "notice") {
        m_notice = json::getString(arguments, "page");
    } else if (name == "update") {
        offerUpdate(arguments);
    } else {
        // Lets the caller try its other controls, unlike the empty object of a control that was
        // carried out.
        return std::nullopt;
    }
    return json::object();
}

void WebPages::offerUpdate(const json::Value& arguments) {
    const auto& files = json::member(arguments, "files");
    m_files.clear();
    for (const auto& name : json::keys(files)) m_files[name] = json::getString(files, name);
    m_offeredVersion = json::getString(arguments, "version");
    // Only the package is spoilt: the version and the single files are still served as ordered.
    m_package = json::getBool(arguments, "damaged") ? "not a zip archive" : zipOf(m_files);
}

}  // namespace sandbox
