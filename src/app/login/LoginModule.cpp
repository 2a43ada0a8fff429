/*
 * Carries the traffic that comes before a game login and turns its answers into events for the
 * screens. A channel sign-in result starts the connection, asks for the server list and fills in
 * the player's channel identity. A registration form becomes a request, and its answer, like that
 * of a login by name, ends in adoptAccount(), which stores the account. The constructor wires up
 * the handlers, so nothing is heard until the singleton exists.
 */
#include "app/login/LoginModule.h"

#include "app/login/StoredAccount.h"
#include "app/platform/AnyPluginHandler.h"
#include "base/Answer.h"
#include "base/Deployment.h"
#include "data/DataHooks.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "net/Net.h"
#include "net/PasswordDigest.h"
#include "net/TarvelNotificationQueue.h"

namespace {

// Lets an empty uid or token count as absent, the same state that forgetChannelAccount() leaves
// behind.
std::optional<std::string> unlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

// The account dialog hears of it through `outcome`: with the reason of a refusal, or with nothing.
void adoptAccount(engine::Object* payload, Event outcome) {
    // A payload that cannot be read becomes E_FAIL, so the dialog gets an outcome in that case
    // too.
    const Answer answer = readAnswer(payload, MissingRet::Succeeds).value_or(Answer{RetCode::E_FAIL, {}});
    if (!answer.ok()) return post(outcome, localized(std::to_string(static_cast<int>(answer.ret))));

    // Both halves of the account are stored before either event goes out, so a listener that reads
    // them finds the new pair.
    storedAccount::setName(json::getString(answer.body, "user_name"));
    storedAccount::setPassword(json::getString(answer.body, "password"));
    post(outcome);
    post(Event::AccountChanged);
}

}  // namespace

LoginModule::LoginModule() {
    observe(Command::ServerList, [this](auto* payload) { getSeverListCallBack(payload); });
    observe(Event::RegisterAccount, [this](auto* payload) { CallbackUserRegister(payload); });
    observe(Event::ChannelLoginResult, [this](auto* payload) { CallbackUserLogin(payload); });
    observeOwnAnswers(*this, Command::AccountRegister,
                      [this](auto* payload) { CallbackServerRegisterCallback(payload); });
    observeOwnAnswers(*this, Command::AccountNameLogin,
                      [this](auto* payload) { CallbackServerLoginCallback(payload); });
}

void LoginModule::getServerListRequest() {
    sendRequest(Command::ServerList, json::object({{"server_state", SERVER_STATE_ALL}}));
}

void LoginModule::connectAndRequestServerList() {
    // The order matters: the connection is started before the key is asked for, and the list
    // request goes last.
    Net::getInstance()->startConnect(SERVER_HOST);
    Net::getInstance()->GetEncryptKey();
    getServerListRequest();
}

void LoginModule::getSeverListCallBack(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    if (answer->ok()) {
        // Only a successful answer replaces the list. A refusal leaves the last one standing, but
        // the event below is still posted; an unreadable answer has already returned without one.
        m_serverList.clear();
        for (const auto& entry : json::elements(answer->body, "server_group")) {
            m_serverList.emplace_back(CServerInfo::create(entry));
        }
    }
    postToMainThread(Event::ServerListLoaded);
}

void LoginModule::CallbackUserLogin(engine::Object* payload) {
    // Runs whatever the channel said, so the list is asked for even after a failed sign-in.
    connectAndRequestServerList();

    auto* player = UserInfo::getInstance();
    if (const auto result = payloadJson(payload)) {
        const std::string uid = json::getString(*result, "uid");
        player->setUniID(unlessEmpty(uid));
        player->setUniToken(unlessEmpty(json::getString(*result, "token")));
        player->setUserName(uid);
        player->setPasswd(defaultPasswordDigest());
        AnyPluginHandler::getInstance()->showToolBar();
    } else {
        forgetChannelAccount();
        player->setUserName({});
    }
    post(Event::ChannelLoginHandled);
}

void LoginModule::CallbackUserRegister(engine::Object* payload) {
    const auto* form = payloadAs<engine::Dictionary>(payload);
    if (!form) return;

    json::Value body = json::object({{"user_name", payloadText(form->get("account"))},
                                     {"password", passwordDigest(payloadText(form->get("password")))},
                                     {"channel_num", dataHooks().channelNumber()}});
    // A name without "@" is one that the server made up: its role moves to the new account.
    const std::string present = storedAccount::name();
    // A stored "guest7" goes along as auto_user_name; a name with "@", or none at all, adds no
    // such field.
    if (!present.empty() && present.find('@') == present.npos) body["auto_user_name"] = present;
    sendRequest(Command::AccountRegister, std::move(body));
}

void LoginModule::CallbackServerRegisterCallback(engine::Object* payload) {
    adoptAccount(payload, Event::AccountRegisterAnswered);
}

void LoginModule::CallbackServerLoginCallback(engine::Object* payload) {
    adoptAccount(payload, Event::AccountLoginAnswered);
}
