// UserInfo's login against the local server, with the whole game wired but no login screen.

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "app/Wiring.h"
#include "base/Deployment.h"
#include "data/DataHooks.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/TableList.h"
#include "engine/io/Files.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/PieceCollectionModule.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/model/SkillModule.h"
#include "net/Net.h"
#include "sandbox/launch/ChildServer.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"

using testing::ElementsAre;

namespace {

// Plays a login between the game's own network code and a server in a child process. What happens
// on the way is gathered in the public fields, which a test reads once login() has returned.
class PlayerLoading : public StageTest {
protected:
    PlayerLoading() {
        engine::files::setResourceRoot(test::buildFolder());
        engine::files::setWritablePath(m_folder.path());
        loadAllTables();
        wireGame();
        // Role creation becomes a count and the channel is stubbed, so that the login needs no
        // screen and no channel.
        dataHooks().showRoleCreation = [this] { ++roleCreations; };
        dataHooks().channelNumber = [] { return 0; };
        dataHooks().submitRoleToChannel = [] {};

        user.setUniID("wren");
        user.setUniToken("token");
        user.setServerID(1);
        user.addLoginCallback(&m_listener, [this] { ++logins; });
        m_listener.observe(Event::TextTip, [this](auto* text) { tips.push_back(payloadText(text)); });
        net.setSendMonitor([this](Command command, const std::string&) { sent.push_back(static_cast<int>(command)); });
    }
    ~PlayerLoading() override {
        // The monitor captures this fixture, while Net is a singleton that outlives it.
        net.setSendMonitor(nullptr);
        net.end();
    }

    void startServer(bool veteran) {
        // The address is known only once the server exists, so a test must call this before
        // login().
        server.emplace(sandbox::ChildServer::Options{.veteran = veteran, .controls = true, .seed = 1});
        SERVER_HOST = server->address();
    }

    void login() {
        user.login();
        // The minute only guards against a hang. A failed ASSERT_LT leaves this method alone, and
        // the test's own checks still run after it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!net.isIdle()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            if (net.isAwaitingAnswer()) {
                // No step is taken while an answer is awaited, so a slow server costs real time
                // but no game time.
                std::this_thread::yield();
            } else {
                step();
            }
        }
    }

    UserInfo& user = *UserInfo::getInstance();
    Net& net = *Net::getInstance();
    std::optional<sandbox::ChildServer> server;
    // Command numbers in the order of sending; a second login adds to them.
    std::vector<int> sent;
    std::vector<std::string> tips;
    int logins = 0;
    int roleCreations = 0;

private:
    test::TempFolder m_folder;
    Observer m_listener;
};

TEST_F(PlayerLoading, FillsEveryModelAndThenCallsBackOnce) {
    startServer(true);
    login();

    EXPECT_EQ(logins, 1);
    EXPECT_EQ(user.getLevel(), server->control("player")["level"].asInt());
    EXPECT_NE(HeroesModule::getInstance()->getHeroByOnStagePos(0), nullptr);
    EXPECT_NE(EquipmentsBagModule::getInstance()->getPropByPos(places::worn(0, 0)), nullptr);
    EXPECT_GT(PieceCollectionModule::getInstance()->hasCompletedPiece(), 0);
    EXPECT_GT(SkillModule::getInstance()->getCanUseSkillNum(), 0);
    EXPECT_GT(user.getFighting(0), 0);

    // The whole sequence is pinned: a request added, dropped or moved fails here.
    std::vector<int> order{76,  218, 4,   6,   42, 114, 20,  89, 129, 170, 167, 163,
                           169, 181, 179, 197, 44, 51,  150, 66, 47,  100, 239};
    EXPECT_EQ(sent, order);
}

TEST_F(PlayerLoading, OneRefusalKeepsThePlayerOutUntilALoginGoesWell) {
    startServer(true);
    // The refusal is spent on the first login, so the second one meets none.
    server->control("fault", json::object({{"command", static_cast<int>(Command::SkillList)}, {"refuse", 1}}));
    login();
    EXPECT_EQ(logins, 0);
    EXPECT_THAT(tips, ElementsAre(LocalizedStringByKey("userinfo_notsucces")));

    // The callback from the constructor is still registered after the failure, so this login
    // reports without a new one.
    login();
    EXPECT_EQ(logins, 1);
}

TEST_F(PlayerLoading, AnAccountWithoutARoleGoesToRoleCreation) {
    startServer(false);
    login();
    EXPECT_EQ(roleCreations, 1);
    // Nothing is asked for after GameLogin, as there is no role to load.
    EXPECT_EQ(sent.back(), static_cast<int>(Command::GameLogin));
    EXPECT_EQ(logins, 0);
}

}  // namespace
