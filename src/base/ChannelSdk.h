#pragma once

#include <string>

#include "base/Device.h"

/// The store channel's account and payment services, as a host provides them. Results may come on any thread.
namespace channel {

class Plugin {
public:
    virtual ~Plugin() = default;
    virtual void configDeveloperInfo(const TextMap& /*info*/) {}
};

class UserPlugin;

enum class UserAction { LoginSucceeded = 0, LoginFailed = 1, LoggedOut = 2 };

class UserActionListener {
public:
    /// After a login the message is the uid, an underscore, then the token.
    virtual void onActionResult(UserPlugin* plugin, UserAction code, const std::string& message) = 0;

protected:
    ~UserActionListener() = default;
};

class UserPlugin : public Plugin {
public:
    virtual void setActionListener(UserActionListener* listener) = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual bool isLogined() const = 0;
    virtual std::string getUserID() const = 0;
    /// One of the channel's optional functions; an unknown one is ignored.
    virtual void callFunction(const std::string& name, const TextMap& parameter) = 0;
};

enum class PayResult { Paid = 0, Failed = 1, Abandoned = 4 };

class PayResultListener {
public:
    virtual void onPayResult(PayResult code, const std::string& message, const TextMap& product) = 0;

protected:
    ~PayResultListener() = default;
};

class PayPlugin : public Plugin {
public:
    virtual void setResultListener(PayResultListener* listener) = 0;
    virtual void payForProduct(const TextMap& product) = 0;
};

/// Holds the channel's credentials and its plugins. The defaults stand for a build without a channel.
class Agent {
public:
    virtual ~Agent() = default;

    /// When Java loads the library: its VM, a `JavaVM*`.
    virtual void attachToJava(void* /*vm*/) {}
    virtual void init(const std::string& /*appKey*/, const std::string& /*appSecret*/,
                      const std::string& /*privateKey*/, const std::string& /*verificationUrl*/) {}
    virtual void loadALLPlugin() {}
    virtual void unloadALLPlugin() {}
    virtual UserPlugin* getUserPlugin() { return nullptr; }

    /// Null for an unknown name. The agent owns its plugins.
    virtual Plugin* loadPlugin(const std::string& /*name*/) { return nullptr; }
    virtual void unloadPlugin(const std::string& /*name*/) {}
};

Agent& agent();
/// The host's agent, which must outlive its use; null brings back the defaults.
void setAgent(Agent* agent);

}  // namespace channel
