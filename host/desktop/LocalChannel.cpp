#include "host/desktop/LocalChannel.h"

#include <fmt/core.h>

#include <random>

#include "engine/io/Settings.h"

namespace desktop {
namespace {

std::string storedSecret(const char* key) {
    auto& settings = engine::Settings::instance();
    if (!settings.has(key)) {
        std::random_device entropy;
        settings.setString(key, fmt::format("{:08x}{:08x}{:08x}", entropy(), entropy(), entropy()));
    }
    return settings.getString(key);
}

}  // namespace

void LocalChannel::finishAnswering() {
    if (m_answering.joinable()) m_answering.join();
}

channel::Plugin* LocalChannel::loadPlugin(const std::string& name) {
    if (name == kUserPluginName) return static_cast<channel::UserPlugin*>(this);
    if (name == kPayPluginName) return static_cast<channel::PayPlugin*>(this);
    return nullptr;
}

void LocalChannel::login() {
    if (m_loginFails) return answerUser(channel::UserAction::LoginFailed, "refused");

    if (m_uid.empty()) m_uid = storedSecret("local_channel_uid");
    m_signedIn = true;
    answerUser(channel::UserAction::LoginSucceeded, m_uid + "_" + storedSecret("local_channel_token"));
}

void LocalChannel::logout() {
    m_signedIn = false;
    answerUser(channel::UserAction::LoggedOut, "");
}

void LocalChannel::callFunction(const std::string& name, const TextMap&) {
    if (name == "showToolBar") m_toolBarShown = true;
    if (name == "hideToolBar") m_toolBarShown = false;
}

void LocalChannel::payForProduct(const TextMap& product) {
    if (!m_payListener) return;
    answer([listener = m_payListener, result = m_payResult, product] { listener->onPayResult(result, "", product); });
}

void LocalChannel::answerUser(channel::UserAction action, std::string message) {
    if (!m_userListener) return;
    answer([this, action, message = std::move(message)] { m_userListener->onActionResult(this, action, message); });
}

void LocalChannel::answer(std::function<void()> delivery) {
    finishAnswering();
    m_answering = std::jthread(std::move(delivery));
}

}  // namespace desktop
