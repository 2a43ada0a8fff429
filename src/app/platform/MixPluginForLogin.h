/*
 * Keeps a raw pointer to the plugin from loginInit() to unint(), and sends the platform calls to
 * it by function name through call(). The text of the last successful login stays stored, so
 * sendLoginInfo() can post it again later.
 */
#pragma once

#include <mutex>
#include <string>

#include "base/ChannelSdk.h"

/// Wraps the channel's user plugin and turns its results into notifications. Without a plugin it does nothing.
class MixPluginForLogin : public channel::UserActionListener {
public:
    void loginInit();
    void unint();

    void login();
    void logout();
    bool isLogined() const;

    void enterPlatform() { call("enterPlatform"); }
    void showToolBar() { call("showToolBar"); }
    void hideToolBar() { call("hideToolBar"); }
    void pause() { call("pause"); }
    void exit() { call("exit"); }
    void destory() { call("destory"); }
    void OnResume() { call("OnResume"); }
    void OnPause() { call("OnPause"); }
    void submitLoginGameRole(const TextMap& role) { call("submitLoginGameRole", role); }
    // The answer is fixed and does not depend on which plugin is loaded.
    static bool isSupportFunction(const std::string& name) { return name == "logout"; }

    static std::string getChannel_num();

    // Any thread.
    void sendLoginInfo() const;
    void onActionResult(channel::UserPlugin* plugin, channel::UserAction code, const std::string& message) override;

protected:
    ~MixPluginForLogin() = default;

private:
    void call(const std::string& function, const TextMap& parameter = {});

    channel::UserPlugin* m_userPlugin = nullptr;
    // Guards m_loginText between the plugin's callback and sendLoginInfo(). It is mutable because
    // that method is const.
    mutable std::mutex m_loginMutex;
    std::string m_loginText;
};
