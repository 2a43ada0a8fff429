#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include <thread>

#include "base/ChannelSdk.h"

namespace desktop {

/// A stand-in for a store channel: it signs in this installation's own account and takes payments that move no money.
/// Like a real channel, it answers from another thread.
class LocalChannel : public channel::Agent, private channel::UserPlugin, private channel::PayPlugin {
public:
    static constexpr const char* kUserPluginName = "LocalUser";
    static constexpr const char* kPayPluginName = "LocalPay";

    /// The file in the writable folder that holds this installation's account.
    static constexpr const char* kAccountFile = "local-account.json";
    static std::string accountPath();

    /// Without a uid, the account's own is used: made up at the first login and kept in `kAccountFile`.
    explicit LocalChannel(std::string uid = {}) : m_uid(std::move(uid)) {}

    void setPayResult(channel::PayResult result) { m_payResult = result; }
    void setLoginFails(bool fails) { m_loginFails = fails; }
    bool isToolBarShown() const { return m_toolBarShown; }
    /// Waits for the answer on its way, if there is one.
    void finishAnswering();

    channel::UserPlugin* getUserPlugin() override { return this; }
    channel::Plugin* loadPlugin(const std::string& name) override;

private:
    struct Account {
        std::string uid;
        std::string token;
    };
    /// Nothing when the file is damaged: it is kept for the player to mend, and nobody signs in. Nothing either when a
    /// new account cannot be kept.
    static std::optional<Account> storedAccount();

    void setActionListener(channel::UserActionListener* listener) override { m_userListener = listener; }
    void login() override;
    void logout() override;
    bool isLogined() const override { return m_signedIn; }
    std::string getUserID() const override { return m_uid; }
    void callFunction(const std::string& name, const TextMap& parameter) override;

    void setResultListener(channel::PayResultListener* listener) override { m_payListener = listener; }
    void payForProduct(const TextMap& product) override;

    void answerUser(channel::UserAction action, std::string message);
    void answer(std::function<void()> delivery);

    std::string m_uid;
    channel::PayResult m_payResult = channel::PayResult::Paid;
    bool m_loginFails = false;
    std::atomic<bool> m_signedIn{false};
    std::atomic<bool> m_toolBarShown{false};
    channel::UserActionListener* m_userListener = nullptr;
    channel::PayResultListener* m_payListener = nullptr;
    std::jthread m_answering;
};

}  // namespace desktop
