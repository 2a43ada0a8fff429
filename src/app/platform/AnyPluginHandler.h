#pragma once

#include "app/platform/MixPluginForLogin.h"
#include "app/platform/MixPluginForPay.h"
#include "base/Notifications.h"

/// The one facade over the store channel: sign-in, the floating tool bar and payment.
class AnyPluginHandler final : public Model<AnyPluginHandler>, public MixPluginForLogin, public MixPluginForPay {
public:
    static constexpr bool kKeepsNoRole = true;  // the channel's account, which stays across roles
    /// Why the role is reported to the channel.
    enum RoleReport { kEnteredGame = 1, kCreatedRole = 2 };

    void init();
    void unint();

    using MixPluginForLogin::login;
    /// Signing in by account name is not offered by any channel.
    void login(const std::string& account);
    std::string getUserID() const;
    void accountSwitch();
    /// Only while signed in.
    void showToolBar();
    void destory();

    bool bSupportEnterplatform() const { return isSupportFunction("enterPlatform"); }
    bool bSupportLogout() const { return isSupportFunction("logout"); }
    bool bSupportExit() const { return isSupportFunction("exit"); }

    std::string getChannelId() const { return getChannel_num(); }
    void submitLoginGameRole(int dataType);

    // What the analytics service calls the store that this package was built for.
    static std::string getSuffixPackgeName();
    int getUmengCashSource() const;
    std::string getUmengChannelName() const;

    void payFinish() override { showToolBar(); }

private:
    friend Singleton;
    AnyPluginHandler();

    void callBackAcountChange();
    void callBackPayItem(int chargeId);
    void CallbackEnterPlatform() { enterPlatform(); }
    void CallbackLogout() { logout(); }
};
