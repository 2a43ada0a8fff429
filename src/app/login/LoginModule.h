#pragma once

#include "app/login/CServerInfo.h"
#include "base/Notifications.h"

/// The traffic before the game login: from the channel's sign-in to the server list, and accounts by name.
class LoginModule : public Model<LoginModule> {
public:
    static constexpr bool kKeepsNoRole = true;  // the servers of the account, not of a role
    /// The last list received; empty before the first.
    const ServerList& getServerList() const { return m_serverList; }
    void setServerList(ServerList servers) { m_serverList = std::move(servers); }

    void getServerListRequest();
    /// The same, on a fresh connection to the login server.
    void connectAndRequestServerList();

private:
    friend Singleton;
    LoginModule();

    void getSeverListCallBack(engine::Object* payload);
    void CallbackUserLogin(engine::Object* payload);
    void CallbackUserRegister(engine::Object* payload);
    void CallbackServerRegisterCallback(engine::Object* payload);
    void CallbackServerLoginCallback(engine::Object* payload);

    ServerList m_serverList;
};
