/*
 * Runs the game's Net against a child server, from the key exchange and login through the move to
 * the game server to a resume after a stop. The hooks read the session out of the stored login
 * answer, so that must be set before any command that needs a session. Nothing ticks by itself:
 * ask() drives the scheduler until Net is idle or a minute has passed.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "base/Answer.h"
#include "engine/core/Scheduler.h"
#include "net/Net.h"
#include "net/NetHooks.h"
#include "sandbox/launch/ChildServer.h"

namespace {

// The game's own network layer against the server program.
class NetClientTest : public testing::Test {
protected:
    NetClientTest() {
        netHooks().userId = [this] { return json::getUInt64(login, "user_id"); };
        netHooks().checkCode = [this] { return json::getUInt64(login, "check_code"); };
        netHooks().homeInitModule = [] { return ModuleName::MODULE_HOME_PAGE; };
        net.setSendMonitor([this](Command command, const std::string&) { sent.push_back(static_cast<int>(command)); });
    }
    // The hooks outlive the test and capture it, so they are emptied before its members go.
    ~NetClientTest() override { netHooks() = {}; }

    // The body of the answer if it succeeds, else null.
    json::Value ask(Command command, json::Value body = {}) {
        json::Value answer;
        Observer observer;
        observer.observe(
            command, [&](auto* payload) { answer = acceptAnswer(payload, MissingRet::Fails).value_or(json::Value()); });
        net.sendMessage(command, std::move(body), true, true);

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!net.isIdle() && std::chrono::steady_clock::now() < deadline) {
            engine::Scheduler::instance().update(0.04f);
            std::this_thread::yield();
        }
        return answer;
    }

    // Declared before net and so destroyed after it.
    sandbox::ChildServer server{sandbox::ChildServer::Options{}};
    Net net;
    json::Value login;
    std::vector<int> sent;
};

TEST_F(NetClientTest, SignsInMovesToTheGameServerAndResumesAfterTheBackground) {
    net.startConnect(server.address());
    net.GetEncryptKey();
    EXPECT_GT(json::size(ask(Command::ServerList)["server_group"]), 0);
    login = ask(Command::GameLogin, json::object({{"uid", "ann"}, {"token", "t"}, {"server_id", 1}}));
    ASSERT_TRUE(login.isObject());

    const auto name = json::object({{"nick_name", "Ann"}});
    net.startConnect(json::getString(login, "server_addr"));
    EXPECT_TRUE(ask(Command::CheckNickName, name).isObject());

    net.stop();
    net.checkReconnect();
    EXPECT_TRUE(ask(Command::CheckNickName, name).isObject());
    // 101 is the nickname check, asked twice; Net itself sent the 156 between them after
    // reconnecting.
    EXPECT_THAT(sent, testing::ElementsAre(76, 52, 218, 101, 156, 101));
}

}  // namespace
