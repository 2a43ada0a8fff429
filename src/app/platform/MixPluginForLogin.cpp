/*
 * Loads the user plugin named in the host's configuration, forwards calls to it and posts its
 * login results to the main thread. loginInit() has to come first: until it finds a plugin, the
 * forwarding calls do nothing and isLogined() is false. A successful login arrives in
 * onActionResult(), which stores the text under the mutex and leaves it to sendLoginInfo() to
 * split and post it.
 */
#include "app/platform/MixPluginForLogin.h"

#include "app/platform/PluginConfig.h"
#include "base/Json.h"
#include "net/TarvelNotificationQueue.h"

void MixPluginForLogin::loginInit() {
    const TextMap config = c_call_java::getPluginxUserConfig();
    m_userPlugin = dynamic_cast<channel::UserPlugin*>(channel::agent().loadPlugin(pluginName(config)));
    if (!m_userPlugin) return;

    m_userPlugin->configDeveloperInfo(config);
    m_userPlugin->setActionListener(this);
}

void MixPluginForLogin::unint() {
    channel::agent().unloadPlugin(pluginName(c_call_java::getPluginxUserConfig()));
    m_userPlugin = nullptr;
}

void MixPluginForLogin::login() {
    if (m_userPlugin) m_userPlugin->login();
}

void MixPluginForLogin::logout() {
    if (m_userPlugin) m_userPlugin->logout();
}

bool MixPluginForLogin::isLogined() const {
    return m_userPlugin && m_userPlugin->isLogined();
}

std::string MixPluginForLogin::getChannel_num() {
    return channelNumber(c_call_java::getPluginxUserConfig());
}

void MixPluginForLogin::sendLoginInfo() const {
    const std::lock_guard lock(m_loginMutex);
    // The cut is at the first underscore: "12_ab_c" gives the uid "12" and the token "ab_c".
    // Without an underscore, both are the whole text.
    const std::size_t split = m_loginText.find('_');
    const std::string uid = m_loginText.substr(0, split);
    const std::string token = split == std::string::npos ? m_loginText : m_loginText.substr(split + 1);
    postToMainThread(Event::ChannelLoginResult, json::write(json::object({{"uid", uid}, {"token", token}})));
}

void MixPluginForLogin::onActionResult(channel::UserPlugin*, channel::UserAction code, const std::string& message) {
    if (code == channel::UserAction::LoggedOut) return postToMainThread(Event::BackToLogin);
    if (code != channel::UserAction::LoginSucceeded) return postToMainThread(Event::ChannelLoginResult);

    {
        // The inner scope releases the lock before sendLoginInfo(), which takes the same
        // non-recursive mutex and would deadlock otherwise.
        const std::lock_guard lock(m_loginMutex);
        m_loginText = message;
    }
    sendLoginInfo();
}

void MixPluginForLogin::call(const std::string& function, const TextMap& parameter) {
    if (m_userPlugin) m_userPlugin->callFunction(function, parameter);
}
