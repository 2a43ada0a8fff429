/*
 * Answers the game's requests to its device with alerts, the engine's Director and the local
 * channel's plugin names. An announcement is fetched while the caller waits, reduced to text by
 * pageText and shown. A restart and a confirmed back key both end the Director, which stops the
 * frame loop.
 */
#include "host/desktop/DesktopDevice.h"

#include <sys/utsname.h>

#include <cctype>

#include "base/Text.h"
#include "engine/io/Http.h"
#include "engine/scene/Director.h"
#include "host/desktop/LocalChannel.h"
#include "scene/SceneController.h"
#include "toolkit/Popups.h"
#include "toolkit/VNAlertView.h"

namespace desktop {
namespace {

constexpr int kNoticeCharacters = 200;
constexpr const char* kChannelNumber = "1";

}  // namespace

void DesktopDevice::showUpdatePage() {
    showTip("Update your checkout and run ./play again");
}

void DesktopDevice::showAnnouncement(const std::string& url) {
    const auto page = engine::http::get(url, {.connectSeconds = 2, .totalSeconds = 3, .maxBytes = 1 << 20});
    const std::string notice = page.ok() ? pageText(page.body) : "";

    // Only the notice of the start-up holds the channel login back; the one after a login comes with a zone's address.
    const bool holdsLogin = url.find("/tarvel_notice/zone") == std::string::npos;
    // Runs when the alert closes, or at once when there is no text, so a page that cannot be
    // fetched still lets the login go on.
    const auto close = [holdsLogin] {
        if (holdsLogin) post(Event::RequestChannelLogin);
    };
    if (notice.empty()) return close();
    showAlert(notice, nullptr, close);
}

void DesktopDevice::restartApp() {
    engine::Director::instance().end();
}

void DesktopDevice::keyBackClicked() {
    // While the question is open, further presses add no second one; the weak pointer does not
    // keep a closed one alive.
    if (m_leaveQuestion) return;
    m_leaveQuestion = showQuestion("Leave the game?", nullptr, [] { engine::Director::instance().end(); });
}

TextMap DesktopDevice::userPluginConfig() {
    return {{"PluginXname", LocalChannel::kUserPluginName}, {"cpprivateinfo", kChannelNumber}};
}

TextMap DesktopDevice::payPluginConfig() {
    return {{"PluginXname", LocalChannel::kPayPluginName}, {"cpprivateinfo", kChannelNumber}};
}

std::string DesktopDevice::systemVersion() {
    utsname system{};
    return uname(&system) == 0 ? system.sysname : kUnknown;
}

std::string pageText(const std::string& html) {
    const std::size_t body = html.find("<body");
    std::string text;
    bool inTag = false;
    // Starting at the body leaves out the head's title and styles; a page without a body is read
    // whole. Tags count as white space, and a run of both gives one space.
    for (const char character : html.substr(body == html.npos ? 0 : body)) {
        if (character == '<') inTag = true;
        if (!inTag && !std::isspace(static_cast<unsigned char>(character))) {
            text += character;
        } else if (!text.empty() && text.back() != ' ') {
            text += ' ';
        }
        // Cleared only after the character is handled, so the closing bracket itself does not
        // become text.
        if (character == '>') inTag = false;
    }
    if (text.ends_with(' ')) text.pop_back();
    return text.empty() ? text : CutUtf8StrByLen(text, kNoticeCharacters);
}

}  // namespace desktop
