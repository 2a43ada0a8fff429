#include "net/Net.h"

#include <gmock/gmock.h>

#include <random>
#include <thread>

#include "base/Deployment.h"
#include "base/TarvelTime.h"
#include "base/VNAnalyze.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "net/NetHooks.h"
#include "net/TarvelNotificationQueue.h"
#include "net/wire/BaseProtocolPack.h"
#include "net/wire/KeyExchange.h"
#include "net/wire/Messages.h"
#include "net/wire/PacketCipher.h"
#include "tests/net/ScriptedPeer.h"
#include "tests/support/Allocations.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kMail = Command::SystemMailList;
constexpr auto kTavern = Command::EnterTavern;
constexpr std::uint64_t kUserId = 9'000'000'001;
constexpr std::uint64_t kCheckCode = 777'000'111'222;
constexpr int kConnectEntry = static_cast<int>(Command::Connect);

// Passes the network events on to Net, as every live scene does.
struct FakeScene : Observer {
    explicit FakeScene(Net& net) {
        observe(Event::ConnectionFailed, [&net] { net.showAlert(); });
        observe(Event::ClientTooOld, [&net] { net.UpdateClient(); });
        observe(Event::ClientTooNew, [&net] { net.TooNew(); });
        observe(Event::SessionInvalid, [&net] { net.UnValideSession(); });
        observe(Event::Kicked, [&net] { net.KickDown(); });
        observe(Event::ShowCover, [this] { covered = true; });
        observe(Event::HideCover, [this] { covered = false; });
    }

    bool covered = false;
};

class NetTest : public testing::Test, public AnalyticsSdk {
protected:
    struct Posted {
        std::string name;
        std::optional<std::string> text;
    };

    NetTest() {
        auto& hooks = netHooks();
        hooks.userId = [] { return kUserId; };
        hooks.checkCode = [] { return kCheckCode; };
        hooks.homeInitModule = [this] { return module; };
        hooks.goToLoginScene = [this] { module = ModuleName::SCENE_LOGIN; };
        hooks.onLoginScene = [this] { return module == ModuleName::SCENE_LOGIN; };
        hooks.showAlert = [this](const std::string& text, NetHooks::Action onOk) {
            alerts.push_back(text);
            pressOk = std::move(onOk);
        };
        SERVER_HOST = peer.address();
        VNAnalyze::setSdk(this);
        engine::NotificationCenter::instance().setMonitor([this](std::string_view name, engine::Object* payload) {
            posted.push_back({std::string(name), payload ? std::optional(payloadText(payload)) : std::nullopt});
        });
        engine::log::setLevel(engine::log::Level::Info);
        m_previousSink = engine::log::setSink([this](engine::log::Level level, const std::string& line) {
            EXPECT_LT(level, engine::log::Level::Warning) << line;
            EXPECT_EQ(line.find(std::to_string(kCheckCode)), line.npos) << line;
            if (line.starts_with("Cannot connect")) ++failedAttempts;
        });
    }

    ~NetTest() override {
        net.stop();
        stopListening();
        engine::log::setSink(m_previousSink);
        engine::log::setLevel(engine::log::Level::Warning);
        engine::NotificationCenter::instance().setMonitor(nullptr);
        VNAnalyze::setSdk(nullptr);
        netHooks() = {};
    }

    void event(const std::string& id, const AnalyticsAttributes& attributes, int counter) override {
        reports.push_back(id + " " + attributes.at("cmd"));
        lastCost = counter;
    }
    using AnalyticsSdk::event;

    static void tick() { engine::Scheduler::instance().update(0.04f); }

    // Runs frames until nothing is left to hand over.
    static void settle() {
        while (!TarvelNotificationQueue::getInstance()->isEmpty()) tick();
    }

    template <class Condition>
    static void runUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + ScriptedPeer::kPatience;
        for (; !condition(); tick()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
            std::this_thread::yield();
        }
    }

    // Waits for what the peer has sent to be handled, and for what follows from it.
    void awaitPost(NotificationId id) {
        runUntil([&] { return !textsOf(id).empty(); });
        settle();
    }
    void awaitIdle() {
        runUntil([this] { return net.isIdle(); });
    }

    tarvel::RequestMessage nextRequest() {
        runUntil([this] { return peer.hasBytes(); });
        return peer.readRequest();
    }

    void acceptNext() {
        runUntil([this] { return peer.hasCaller(); });
        peer.accept();
    }

    // Answers the next request, which must be this one.
    tarvel::RequestMessage serve(Command command, std::string text = "{}", RetCode result = RetCode::OK) {
        const auto request = nextRequest();
        EXPECT_EQ(request.command, command);
        peer.write({request.command, result, {}, std::move(text)});
        return request;
    }

    void serveKeyExchange() {
        const auto request = nextRequest();
        ASSERT_EQ(request.command, Command::KeyExchange);
        const auto body = json::parse(request.text).value();
        EXPECT_THAT(json::keys(body), ElementsAre("pub_key"));
        const auto sealed = tarvel::sealSessionKey(json::getString(body, "pub_key"), peer.sessionKey).value();
        peer.write(
            {request.command, RetCode::OK, {}, json::write(json::object({{"ret", 0}, {"encrypt_key", sealed}}))});
    }

    void connect() {
        peer.listen();
        net.startConnect(SERVER_HOST);
        net.GetEncryptKey();
        peer.accept();
        serveKeyExchange();
        awaitIdle();
        posted.clear();
        reports.clear();
    }

    void send(Command command, bool cover = true) { net.sendMessage(command, {}, true, cover); }

    // Refuses that many key exchanges in a row, each on its own connection, as they come.
    void refuseExchanges(int times) {
        for (int time = 0; time < times; ++time) {
            const auto answered = textsOf(Command::KeyExchange).size();
            acceptNext();
            EXPECT_EQ(nextRequest().command, Command::KeyExchange);
            peer.write({Command::KeyExchange, RetCode::OK, {}, R"({"ret":260})"});
            runUntil([&] { return textsOf(Command::KeyExchange).size() > answered; });
            settle();
        }
    }

    // On the login page, where the game never gives up on the exchange, the first retry of a failed one waits the
    // first pause of a second, whatever failed before the player got there.
    void expectTheLoginPagesFirstRetryInASecond() {
        ASSERT_EQ(module, ModuleName::SCENE_LOGIN);
        refuseExchanges(1);
        for (int ticks = 0; ticks < 30; ++ticks) tick();
        EXPECT_TRUE(peer.hasCaller()) << "the first pause is a second";
    }

    std::vector<std::optional<std::string>> textsOf(NotificationId id) const {
        std::vector<std::optional<std::string>> texts;
        for (const auto& entry : posted) {
            if (entry.name == id.name()) texts.push_back(entry.text);
        }
        return texts;
    }

    // What has been posted, without the pump's own events.
    std::vector<std::string> delivered() const {
        std::vector<std::string> names;
        for (const auto& entry : posted) {
            const auto is = [&](NotificationId id) { return entry.name == id.name(); };
            if (!is(Event::SendNextRequest) && !is(Event::ShowCover) && !is(Event::HideCover) &&
                !is(Event::CoverMayDrop))
                names.push_back(entry.name);
        }
        return names;
    }

    ScriptedPeer peer;
    Net net;
    FakeScene scene{net};
    FakeScene sceneBeneath{net};
    ModuleName module = ModuleName::MODULE_HOME_PAGE;
    std::vector<Posted> posted;
    std::vector<std::string> alerts;
    std::vector<std::string> reports;
    NetHooks::Action pressOk;
    int failedAttempts = 0;
    int lastCost = -1;

private:
    // Drains the shared hand-over queue, so that nothing reaches the next test.
    void stopListening() {
        net.stopObservingAll();
        settle();
    }

    engine::log::Sink m_previousSink;
};

TEST_F(NetTest, WritesOneRequestAtATimeAndEchoesALocalEventLast) {
    connect();
    net.sendMessage(kMail, json::object({{"type", 2}}), true, true);
    send(kTavern);
    net.sendMessage(Event::ReleaseCover, {}, false, true);

    const auto first = nextRequest();
    EXPECT_EQ(first.text, "{\n   \"type\" : 2,\n   \"user_id\" : \"9000000001\"\n}\n");
    EXPECT_EQ(first.checkCode, kCheckCode);
    EXPECT_EQ(first.userId, kUserId);
    EXPECT_EQ(textsOf(Event::SendNextRequest).size(), 1U);

    post(Event::SendNextRequest);  // a stray one must not write the request again
    settle();
    EXPECT_FALSE(peer.hasBytes());
    EXPECT_TRUE(scene.covered);
    EXPECT_TRUE(net.isAwaitingAnswer());

    peer.write({kMail, RetCode::E_FAIL, {}, R"({"text":"100% + more"})"});
    serve(kTavern, "");
    awaitIdle();

    EXPECT_THAT(delivered(), ElementsAre("12503", "34", "36", "12410", "12502"));
    EXPECT_THAT(textsOf(kMail), ElementsAre(R"({"text":"100% + more"})"));
    EXPECT_THAT(textsOf(kTavern), ElementsAre(std::nullopt));
    EXPECT_THAT(textsOf(Event::ReleaseCover), ElementsAre(std::nullopt));
    EXPECT_THAT(reports, ElementsAre("netsuccess_cost 34", "netsuccess_cost 36"));
    EXPECT_FALSE(scene.covered);
}

// A second tap in the frame of the first must find the cover up, and it must stay up while any request that asked for
// it is still to be answered, whatever goes out before it.
TEST_F(NetTest, TheCoverGoesUpInTheFrameOfTheRequestAndStaysWhileOneWaits) {
    connect();
    send(kTavern, false);
    EXPECT_FALSE(scene.covered);
    send(kMail);
    EXPECT_TRUE(scene.covered) << "before any frame";
    send(Command::BattleMailList, false);
    send(kTavern);

    for (const auto command : {kTavern, kMail, Command::BattleMailList}) {
        serve(command);
        awaitPost(command);
        EXPECT_TRUE(scene.covered) << NotificationId(command).name();
    }
    serve(kTavern);
    awaitIdle();
    EXPECT_FALSE(scene.covered);

    // The last answer's hide must not reach a request sent in the frames after it.
    send(kMail);
    EXPECT_TRUE(scene.covered);
    settle();
    EXPECT_TRUE(scene.covered);
    serve(kMail);
    awaitIdle();
    EXPECT_FALSE(scene.covered);
}

TEST_F(NetTest, PreLoginRequestsCarryTheFixedCode) {
    connect();
    send(Command::Register);
    net.sendLuaMessage(static_cast<int>(kMail), "not json", true, true);
    net.sendLuaMessage(static_cast<int>(Command::ServerList), R"({"a":1})", true, false);

    const auto registration = serve(Command::Register);
    EXPECT_EQ(registration.checkCode, 0x0102030405060708U);
    EXPECT_EQ(registration.text, "null\n");
    EXPECT_THAT(serve(Command::ServerList).text, testing::HasSubstr("user_id"));
    EXPECT_FALSE(scene.covered);
}

TEST_F(NetTest, APushLeavesTheQueueAloneAndSetsTheClock) {
    engine::clock::freeze(1'000'000);
    connect();
    send(kMail);
    nextRequest();

    peer.write({Command::BeingBattledPush, RetCode::OK, 4'000'000'000U, "{}"});
    awaitPost(Command::BeingBattledPush);
    EXPECT_THAT(textsOf(Command::BeingBattledPush), ElementsAre("{}"));
    EXPECT_THAT(net.queuedCommands(), ElementsAre(34));
    EXPECT_EQ(serverTime(), 4'000'000'000);

    // The time that the answer took, which the phone's clock set by hand meanwhile does not change.
    engine::clock::setTimeOfDayBy(3600);
    engine::clock::advance(0.25);
    peer.write({kMail});
    awaitIdle();
    EXPECT_EQ(lastCost, 250);
    engine::clock::useSystemTime();
}

// What the receive thread saw when the frame came decides: a frame under the number of no request in flight is a push,
// and what the game posts itself counts as asked.
TEST_F(NetTest, OnlyTheAnswerToTheRequestInFlightIsTakenForOne) {
    const auto listener = engine::makeRef<Observer>();
    std::vector<bool> asked;
    listener->observe(kMail, [&] { asked.push_back(answersOwnRequest(kMail)); });
    listener->observe(kTavern, [&] { asked.push_back(answersOwnRequest(kMail)); });
    connect();

    peer.write({kMail});
    awaitPost(kMail);
    send(kMail);
    serve(kMail);
    awaitIdle();
    send(kTavern);
    nextRequest();
    peer.write({kMail});
    peer.write({kTavern});
    awaitIdle();
    post(kMail);
    EXPECT_THAT(asked, ElementsAre(false, true, false, true, true));
}

TEST_F(NetTest, AnAnswerRemovesItsOwnRequestWhenAnotherHasJumpedTheQueue) {
    connect();
    send(kMail);
    send(kTavern);
    nextRequest();
    send(Command::Resume);

    peer.write({kMail});
    serve(Command::Resume);
    serve(kTavern);
    awaitIdle();
    EXPECT_THAT(net.queuedCommands(), IsEmpty());
}

TEST_F(NetTest, MovesToTheGameServerWithTheSameKey) {
    connect();
    ScriptedPeer gameServer;
    gameServer.listen();
    Observer player;
    player.observe(Command::GameLogin, [&] {
        net.startConnect("localhost" + gameServer.address().substr(gameServer.address().find(':')));
        send(Command::UserInfo);
    });
    send(Command::GameLogin);
    serve(Command::GameLogin);

    runUntil([&] { return gameServer.hasCaller(); });
    gameServer.accept();
    settle();
    EXPECT_EQ(gameServer.readRequest().command, Command::UserInfo);
    EXPECT_EQ(net.getIP(), gameServer.address());
}

TEST_F(NetTest, ResendsOnceAfterTheServerDropsTheConnectionUnderTheFirstSequence) {
    connect();
    send(kMail);
    const auto first = nextRequest();
    peer.hangUp();

    acceptNext();
    EXPECT_EQ(serve(kMail).sequence, first.sequence) << "a server can tell the repeat from a new request";
    awaitIdle();
    EXPECT_FALSE(peer.hasBytes());
    EXPECT_THAT(textsOf(kMail), ElementsAre("{}"));
    EXPECT_THAT(alerts, IsEmpty());

    send(kMail);
    EXPECT_EQ(serve(kMail).sequence, first.sequence + 1);
    EXPECT_THAT(textsOf(Event::ValueAnswerLost), IsEmpty()) << "a list gives and takes nothing";
}

// The server may have done it once, twice or not at all, so the game is told to read the player back, once the
// repeat has been answered.
TEST_F(NetTest, ALostAnswerToWhatGivesOrTakesIsReportedOnceTheRepeatIsAnswered) {
    connect();
    send(Command::BuyShopItem);
    nextRequest();
    peer.hangUp();
    acceptNext();
    nextRequest();
    settle();
    EXPECT_THAT(textsOf(Event::ValueAnswerLost), IsEmpty());

    peer.write({Command::BuyShopItem, RetCode::E_FAIL});
    awaitIdle();
    EXPECT_THAT(textsOf(Event::ValueAnswerLost), ElementsAre("16"));
    send(Command::BuyShopItem);
    serve(Command::BuyShopItem);
    awaitIdle();
    EXPECT_THAT(textsOf(Event::ValueAnswerLost), ElementsAre("16")) << "an answer that came is not lost";
}

TEST_F(NetTest, AWriteThatStopsHalfWayCountsAsFailed) {
    connect();
    std::string huge(16 << 20, '\0');  // more than the socket buffers take, even compressed
    std::ranges::generate(huge, [random = std::minstd_rand()]() mutable { return static_cast<char>(random() >> 8); });
    net.sendMessage(kMail, huge, true, true);

    const std::jthread server([this] {
        peer.read(1);
        peer.hangUp();
    });
    runUntil([this] { return !textsOf(Event::SendNextRequest).empty(); });
    EXPECT_THAT(net.queuedCommands(), ElementsAre(kConnectEntry, 34));
}

TEST_F(NetTest, ResumesFirstAfterTheBackground) {
    connect();
    send(kMail);
    nextRequest();
    net.stop();

    net.checkReconnect();
    acceptNext();
    serve(Command::Resume, R"({"ret":0})");
    serve(kMail);
    awaitIdle();
    EXPECT_FALSE(peer.hasBytes());
    EXPECT_EQ(module, ModuleName::MODULE_HOME_PAGE);
}

// Right after the background there is no connection until the pump makes one, a tick or two later: a second tap in
// that frame must still find the cover up, and it stays until the answer has come.
TEST_F(NetTest, TheCoverGoesUpBeforeTheConnectionIsBackAfterTheBackground) {
    connect();
    net.stop();

    net.checkReconnect();
    send(kMail);
    EXPECT_TRUE(scene.covered) << "before any frame";
    acceptNext();
    serve(Command::Resume, R"({"ret":0})");
    EXPECT_TRUE(scene.covered);
    serve(kMail);
    awaitIdle();
    EXPECT_FALSE(scene.covered);
}

TEST_F(NetTest, ExchangesKeysAfreshAfterTheBackgroundInTheLoginScene) {
    connect();
    module = ModuleName::SCENE_LOGIN;
    net.stop();
    peer.sessionKey = "another key";

    net.checkReconnect();
    acceptNext();
    serveKeyExchange();
    send(Command::ServerList);
    serve(Command::ServerList);
}

TEST_F(NetTest, AnUnreadableResumeAnswerSignsInAgainAndReentersTheTavern) {
    int floorRequests = 0;
    netHooks().loginAgain = [](NetHooks::Action onSuccess) { onSuccess(); };
    netHooks().reenterTavern = [&] { ++floorRequests; };

    post(Command::Resume, "{ret:1}");
    module = ModuleName::MODULE_TAVERN;
    post(Command::Resume, R"({"ret":1})");
    EXPECT_EQ(floorRequests, 0);
    post(Command::Resume, "{ret:1}");
    EXPECT_EQ(floorRequests, 1);
}

TEST_F(NetTest, GivesUpOnTheEighthFailureAndWorksOnceTheServerIsBack) {
    net.startConnect(SERVER_HOST);
    net.GetEncryptKey();
    settle();
    for (std::size_t alert = 1; alert <= 3; ++alert) {
        EXPECT_EQ(failedAttempts, 4 + static_cast<int>(alert));
        ASSERT_EQ(alerts.size(), alert);
        EXPECT_EQ(alerts.back(), "net_errorPackage");
        EXPECT_FALSE(scene.covered);
        EXPECT_EQ(module, ModuleName::MODULE_HOME_PAGE);
        EXPECT_FALSE(net.hasGivenUp()) << "the alert tries again at a tap";
        pressOk();
        settle();
    }
    EXPECT_EQ(failedAttempts, 8);
    EXPECT_EQ(alerts.size(), 3U);
    EXPECT_EQ(module, ModuleName::SCENE_LOGIN);
    EXPECT_THAT(net.queuedCommands(), IsEmpty());
    EXPECT_TRUE(net.hasGivenUp());

    connect();
    EXPECT_FALSE(net.hasGivenUp());
    send(kMail);
    serve(kMail);
}

// A server can name a game server that does not resolve: OK tries again, and the eighth failure gives up.
TEST_F(NetTest, AnUnknownHostShowsTheAlertAndKeepsTheQueueUntilTheEighthFailure) {
    net.startConnect("no such host:1");
    settle();
    EXPECT_THAT(alerts, ElementsAre("net_errorPackage"));
    EXPECT_THAT(net.queuedCommands(), ElementsAre(kConnectEntry));
    EXPECT_FALSE(scene.covered);
    send(kMail);  // as the end of a countdown may, behind the alert
    EXPECT_FALSE(scene.covered) << "over the alert";

    for (std::size_t alert = 2; alert <= 7; ++alert) {
        pressOk();
        settle();
        ASSERT_EQ(alerts.size(), alert);
        EXPECT_EQ(module, ModuleName::MODULE_HOME_PAGE);
    }
    pressOk();
    settle();
    EXPECT_EQ(alerts.size(), 7U);
    EXPECT_EQ(module, ModuleName::SCENE_LOGIN);
    EXPECT_THAT(net.queuedCommands(), IsEmpty());
}

TEST_F(NetTest, ARequestWaitsForAConnectionAndFailsWithoutAKey) {
    send(kMail);
    settle();
    EXPECT_THAT(net.queuedCommands(), ElementsAre(34));

    peer.listen();
    net.startConnect(SERVER_HOST);
    peer.accept();
    awaitIdle();
    EXPECT_THAT(textsOf(kMail), ElementsAre("{ret:1}"));
}

// Refused, damaged or holding a key that cannot be opened: the two sides share no key, so nothing behind the exchange
// goes until it has been made again, on a fresh connection and after a pause that grows while it keeps failing.
TEST_F(NetTest, AFailedKeyExchangeIsMadeAgainBeforeAnythingElseGoes) {
    constexpr std::size_t kCheckByteOffset = 6;
    const auto exchangeAnswer = [](const char* text) {
        return tarvel::packAnswer({Command::KeyExchange, RetCode::OK, {}, text}, "");
    };
    std::string damaged = exchangeAnswer(R"({"ret":0})");
    ++damaged[tarvel::kFrameHeaderSize + kCheckByteOffset];
    struct Case {
        const char* what;
        std::string answer;
        std::size_t tips;
    };
    const Case cases[] = {{"refused", exchangeAnswer(R"({"ret":260})"), 1},
                          {"damaged", damaged, 0},
                          {"unopenable", exchangeAnswer(R"({"ret":0,"encrypt_key":"x"})"), 0}};

    peer.listen();
    for (const auto& [what, answer, tips] : cases) {
        SCOPED_TRACE(what);
        posted.clear();
        net.startConnect(SERVER_HOST);
        net.GetEncryptKey();
        send(kMail);
        acceptNext();
        for (int failures = 1; failures <= 2; ++failures) {
            EXPECT_EQ(nextRequest().command, Command::KeyExchange);
            peer.write(answer);
            runUntil([&] { return textsOf(Command::KeyExchange).size() == static_cast<std::size_t>(failures); });
            settle();
            // Each pause is at least a second, and the second twice that.
            for (int ticks = 0; ticks < 20 * failures; ++ticks) tick();
            EXPECT_FALSE(peer.hasCaller());
            EXPECT_THAT(net.queuedCommands(), ElementsAre(static_cast<int>(Command::KeyExchange), 34));
            EXPECT_THAT(textsOf(kMail), IsEmpty());
            EXPECT_TRUE(scene.covered) << "a tap between the tries would queue one more request";
            EXPECT_FALSE(net.hasGivenUp()) << "the next try is still to come";
            EXPECT_EQ(textsOf(Event::ErrorTip).size(), tips * failures);
            acceptNext();
        }
        serveKeyExchange();
        serve(kMail);
        awaitIdle();
        EXPECT_THAT(textsOf(kMail), ElementsAre("{}"));
    }
}

// Off the login page the player waits under the cover while the keys are made again, so it is not for ever: as for a
// connection that cannot be made, five tries, then three behind the alert, and then the login page, with nothing of
// what waited sent. On the login page the cover drops between the tries, and they go on.
TEST_F(NetTest, AnExchangeThatKeepsFailingShowsTheAlertAndThenGivesUp) {
    peer.listen();
    net.startConnect(SERVER_HOST);
    net.GetEncryptKey();
    send(kMail);
    refuseExchanges(5);
    ASSERT_THAT(alerts, ElementsAre("net_errorPackage"));
    EXPECT_FALSE(scene.covered) << "over the alert";
    EXPECT_FALSE(peer.hasCaller()) << "only OK tries again";
    EXPECT_THAT(net.queuedCommands(), ElementsAre(static_cast<int>(Command::KeyExchange), 34));
    for (std::size_t alert = 2; alert <= 3; ++alert) {
        pressOk();
        refuseExchanges(1);
        ASSERT_EQ(alerts.size(), alert);
        EXPECT_EQ(module, ModuleName::MODULE_HOME_PAGE);
    }
    pressOk();
    refuseExchanges(1);
    EXPECT_EQ(alerts.size(), 3U);
    EXPECT_EQ(module, ModuleName::SCENE_LOGIN);
    EXPECT_THAT(net.queuedCommands(), IsEmpty());
    EXPECT_FALSE(scene.covered);
    EXPECT_THAT(textsOf(kMail), IsEmpty());

    // The login page's own exchange starts the count afresh, and is tried again without an alert.
    net.startConnect(SERVER_HOST);
    net.GetEncryptKey();
    refuseExchanges(6);
    EXPECT_EQ(alerts.size(), 3U);
    EXPECT_FALSE(scene.covered) << "on the login page, between the tries";
    EXPECT_THAT(net.queuedCommands(), ElementsAre(static_cast<int>(Command::KeyExchange)));
}

// A retry still to come when another try failed, as one after a return from the background during the pause, never
// connects behind the alert, where only OK tries again.
TEST_F(NetTest, AnExchangeRetryThatWasToComeWaitsBehindTheAlertForOk) {
    peer.listen();
    net.startConnect(SERVER_HOST);
    net.GetEncryptKey();
    send(kMail);
    refuseExchanges(4);    // the next try in 8 s
    net.checkReconnect();  // back from the background meanwhile
    refuseExchanges(1);
    ASSERT_THAT(alerts, ElementsAre("net_errorPackage"));
    for (int ticks = 0; ticks < 250; ++ticks) tick();  // 10 s
    EXPECT_FALSE(peer.hasCaller()) << "only OK tries again";
    EXPECT_THAT(net.queuedCommands(), ElementsAre(static_cast<int>(Command::KeyExchange), 34));

    pressOk();
    refuseExchanges(1);
    EXPECT_EQ(alerts.size(), 2U);
    EXPECT_EQ(module, ModuleName::MODULE_HOME_PAGE);
}

// An exchange that fails while another alert is up schedules no try of its own, on the login page as off it: the
// alert's OK connects again, and the exchange goes first.
TEST_F(NetTest, AnExchangeThatFailsBehindAnotherAlertWaitsForItsOk) {
    peer.listen();
    for (const auto page : {ModuleName::MODULE_HOME_PAGE, ModuleName::SCENE_LOGIN}) {
        SCOPED_TRACE(static_cast<int>(page));
        module = page;
        alerts.clear();
        posted.clear();
        net.startConnect(SERVER_HOST);
        net.GetEncryptKey();
        send(kMail);
        acceptNext();
        EXPECT_EQ(nextRequest().command, Command::KeyExchange);
        post(Event::ConnectionFailed);  // up before the exchange is answered
        ASSERT_THAT(alerts, ElementsAre("net_errorPackage"));
        peer.write({Command::KeyExchange, RetCode::OK, {}, R"({"ret":260})"});
        runUntil([&] { return !textsOf(Command::KeyExchange).empty(); });
        settle();
        for (int ticks = 0; ticks < 100; ++ticks) tick();  // 4 s, past the first pause
        EXPECT_FALSE(peer.hasCaller()) << "only OK tries again";
        EXPECT_FALSE(scene.covered) << "over the alert";
        EXPECT_THAT(net.queuedCommands(), ElementsAre(static_cast<int>(Command::KeyExchange), 34));

        pressOk();
        acceptNext();
        serveKeyExchange();
        serve(kMail);
        awaitIdle();
        EXPECT_THAT(textsOf(kMail), ElementsAre("{}"));
        EXPECT_EQ(alerts.size(), 1U);
    }
}

// The failures counted off the login page end with the player there, by whatever way: the session lost in answer to
// an exchange, or the connection given up behind the alert.
TEST_F(NetTest, TheLoginPageCountsFailedExchangesAfreshAfterALostSession) {
    peer.listen();
    net.startConnect(SERVER_HOST);
    net.GetEncryptKey();
    refuseExchanges(3);
    acceptNext();
    EXPECT_EQ(nextRequest().command, Command::KeyExchange);
    peer.write({Command::KeyExchange, RetCode::E_INVALID_SESSION, {}, "{}"});
    runUntil([this] { return !alerts.empty(); });
    ASSERT_THAT(alerts, ElementsAre("service_unvalidesession"));
    pressOk();
    expectTheLoginPagesFirstRetryInASecond();
}

TEST_F(NetTest, TheLoginPageCountsFailedExchangesAfreshAfterTheConnectionGaveUp) {
    peer.listen();
    net.startConnect(SERVER_HOST);
    net.GetEncryptKey();
    refuseExchanges(5);
    ASSERT_THAT(alerts, ElementsAre("net_errorPackage"));
    net.setConnectServer("no such host:1");  // and now no server can be reached
    for (int presses = 0; presses < 10 && module != ModuleName::SCENE_LOGIN; ++presses) {
        pressOk();
        settle();
    }
    EXPECT_TRUE(net.hasGivenUp());

    // As the login page connects.
    net.startConnect(SERVER_HOST);
    net.GetEncryptKey();
    expectTheLoginPagesFirstRetryInASecond();
}

// Returns from the background, with no server to reach, give up behind the alert that is left unanswered. The alert
// goes with the scene, and the login page's failures are handled as if it had never been up.
class NetGivenUpBehindTheAlertTest : public NetTest {
protected:
    void giveUpBehindTheAlert() {
        post(Event::ConnectionFailed);
        ASSERT_THAT(alerts, ElementsAre("net_errorPackage"));
        net.setConnectServer("no such host:1");
        for (int returns = 0; returns < 10 && module != ModuleName::SCENE_LOGIN; ++returns) {
            net.checkReconnect();
            settle();
        }
        ASSERT_EQ(module, ModuleName::SCENE_LOGIN);
        EXPECT_EQ(alerts.size(), 1U) << "only the first, never answered";
        EXPECT_TRUE(net.hasGivenUp());
    }
};

TEST_F(NetGivenUpBehindTheAlertTest, ARefusedExchangeOnTheLoginPageTriesAgainByItself) {
    connect();
    giveUpBehindTheAlert();
    net.startConnect(SERVER_HOST);
    net.GetEncryptKey();
    expectTheLoginPagesFirstRetryInASecond();
}

TEST_F(NetGivenUpBehindTheAlertTest, AConnectionThatCannotBeMadeOnTheLoginPageShowsItsAlert) {
    giveUpBehindTheAlert();
    net.startConnect("no such host:1");
    settle();
    EXPECT_THAT(alerts, ElementsAre("net_errorPackage", "net_errorPackage"));
}

TEST_F(NetGivenUpBehindTheAlertTest, OnTheLoginPageTheAlertThatStaysUpIsTheOnlyOne) {
    module = ModuleName::SCENE_LOGIN;
    post(Event::ConnectionFailed);
    ASSERT_THAT(alerts, ElementsAre("net_errorPackage"));
    SERVER_HOST = "no such host:1";
    for (int returns = 0; returns < 12; ++returns) {
        net.checkReconnect();
        settle();
    }
    EXPECT_THAT(alerts, ElementsAre("net_errorPackage")) << "the first is still up, never answered";
}

TEST_F(NetTest, ALostSessionLeadsToOneAlertANewKeyAndTheLoginScene) {
    connect();
    for (const auto& [result, text] : {std::pair{RetCode::E_GRAB_LOGIN, "service_kickdown"},
                                       std::pair{RetCode::E_INVALID_SESSION, "service_unvalidesession"}}) {
        module = ModuleName::MODULE_HOME_PAGE;
        alerts.clear();
        send(kMail);
        send(kTavern);  // made for the session that ends: it goes too
        serve(kMail, "{}", result);
        awaitIdle();
        ASSERT_THAT(alerts, ElementsAre(text));
        EXPECT_THAT(textsOf(kMail), IsEmpty());
        EXPECT_THAT(net.queuedCommands(), IsEmpty());

        pressOk();
        peer.accept();
        serveKeyExchange();
        awaitIdle();
        EXPECT_EQ(module, ModuleName::SCENE_LOGIN);
    }
}

TEST_F(NetTest, AnOutdatedClientKeepsItsRequestAndItsAlert) {
    connect();
    send(kMail);
    serve(kMail, "{}", RetCode::E_CLIENT_TOO_OLD);
    awaitIdle();
    EXPECT_THAT(net.queuedCommands(), ElementsAre(34));

    ASSERT_THAT(alerts, ElementsAre("version_needtoupdate"));
    pressOk();
    EXPECT_THAT(textsOf(Event::UpdateClient), ElementsAre("2.0.0"));
    post(Event::Kicked);
    EXPECT_EQ(alerts.size(), 1U);
}

TEST_F(NetTest, ADamagedAnswerIsDeliveredAsUnreadableAndTheNextRequestGoes) {
    connect();
    send(kMail);
    send(kTavern);
    nextRequest();

    std::string frame = tarvel::packAnswer({kMail, RetCode::OK, {}, "{}"}, "");
    constexpr std::size_t kCheckByteOffset = 6;
    ++frame[tarvel::kFrameHeaderSize + kCheckByteOffset];
    peer.write(frame);

    serve(kTavern);
    EXPECT_THAT(textsOf(kMail), ElementsAre("{ret:1}"));
}

// The answer as the server writes it: the JSON as it stands, for it escapes only percent signs.
std::string answerFrame(Command command, std::string_view text, const std::string& key) {
    BaseProtocolPack writer;
    writer.Init();
    writer.SetKey(PackageKey::ResultCode, 0);
    writer.SetKey(PackageKey::AnswerText, text);
    tarvel::TarvelPacket packet;
    packet.set_version(tarvel::kProtocolVersion);
    packet.set_cmd(static_cast<std::uint32_t>(command));
    *packet.mutable_content() = tarvel::EncryptPacket(key, writer.GetPackage()).value();
    std::string frame;
    packet.Pack(frame);
    return frame;
}

// An array of that many zeros.
std::string zeros(std::size_t count) {
    std::string text(2 * count + 1, ',');
    text.front() = '[';
    text.back() = ']';
    for (std::size_t at = 1; at < text.size(); at += 2) text[at] = '0';
    return text;
}

// A text that makes the package of an answer this long, escaped or not.
std::string textOfPackage(std::size_t size) {
    BaseProtocolPack writer;
    writer.Init();
    writer.SetKey(PackageKey::ResultCode, 0);
    writer.SetKey(PackageKey::AnswerText, std::string_view());
    return std::string(size - writer.GetPackage().size(), 'x');
}

// Snappy lets one frame unpack to 43 MB, and a package within its bound can still hold a million values. Past either
// bound the answer is damaged, and no more memory is taken for it than for the frame.
TEST_F(NetTest, AnAnswerPastItsBoundsIsDamagedAndTakesNoMemoryForIt) {
    connect();
    struct Case {
        const char* what;
        std::string text;
        bool delivered;
    };
    const Case cases[] = {
        {"a frame that unpacks to 42 MB", zeros(21'000'000), false},
        {"a package a byte past its bound", textOfPackage(tarvel::kMaxPackageSize + 1), false},
        {"a package at its bound", textOfPackage(tarvel::kMaxPackageSize), true},
        {"one zero more than an answer may hold", zeros(Net::kMostAnswerValues + 1), false},
        {"as many, behind a comment that holds a quote", "/* \" */" + zeros(Net::kMostAnswerValues + 1), false},
        {"as many zeros as an answer may hold", zeros(Net::kMostAnswerValues), true},
    };
    for (const auto& [what, text, delivered] : cases) {
        SCOPED_TRACE(what);
        const auto frame = answerFrame(kMail, text, peer.sessionKey);
        ASSERT_LE(frame.size(), std::size_t{tarvel::kMaxFrameSize});
        send(kMail);
        nextRequest();
        posted.clear();
        {
            const AllocationWatch watch;
            peer.write(frame);
            awaitPost(kMail);
            EXPECT_LE(watch.largest(), tarvel::kMaxPackageSize + 1) << "a package's worth, with a NUL after it";
        }
        const auto texts = textsOf(kMail);
        ASSERT_EQ(texts.size(), 1U);
        EXPECT_TRUE(texts[0] == (delivered ? text : "{ret:1}")) << texts[0]->substr(0, 20);
    }
    awaitIdle();
    EXPECT_THAT(net.queuedCommands(), IsEmpty());
}

TEST_F(NetTest, AnOversizeFrameRestartsTheConnection) {
    connect();
    send(kMail);
    nextRequest();

    tarvel::TarvelPacket packet;
    packet.mutable_content()->resize(2'048'001 - tarvel::kFrameHeaderSize);
    std::string frame;
    packet.Pack(frame);
    peer.write(frame.substr(0, tarvel::kFrameHeaderSize));

    acceptNext();
    serve(kMail);
    EXPECT_THAT(alerts, IsEmpty());
}

// Pushes of 1 MB each, faster than the game takes them out, while a request waits for its answer.
class FloodTest : public NetTest {
protected:
    static constexpr int kPushes = 24;
    static constexpr std::size_t kPushSize = 1 << 20;

    ~FloodTest() override {
        net.stop();  // so that a server still writing fails, and ends
        if (m_server.joinable()) m_server.join();
    }

    static ByteBudget& budget() { return TarvelNotificationQueue::getInstance()->handOverBudget(); }

    static std::string pushText(int index) { return std::to_string(index) + std::string(kPushSize, 'a'); }

    // The pushes, then the answer, from a thread of the server's own. Without a tick, this returns once the receive
    // thread waits for room or has handed over the whole flood.
    void floodWithoutTaking(const std::string& answer = "{}") {
        connect();
        send(kMail);
        nextRequest();
        budget().takePeak();
        m_server = std::jthread([this, answer] {
            for (int index = 0; index <= kPushes; ++index) {
                const tarvel::AnswerMessage message =
                    index < kPushes ? tarvel::AnswerMessage{Command::BeingBattledPush, RetCode::OK, {}, pushText(index)}
                                    : tarvel::AnswerMessage{kMail, RetCode::OK, {}, answer};
                const auto frame = tarvel::packAnswer(message, peer.sessionKey);
                if (!peer.line().SendAll(frame.data(), frame.size())) return;  // the game has hung up
            }
        });
        const auto deadline = std::chrono::steady_clock::now() + ScriptedPeer::kPatience;
        while (!budget().isWaiting() && budget().held() < kPushes * kPushSize &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::jthread m_server;
};

TEST_F(FloodTest, TheReceiveThreadWaitsOnTheConnectionAndEveryAnswerComes) {
    const auto answer = textOfPackage(tarvel::kMaxPackageSize);  // the largest that a package holds
    floodWithoutTaking(answer);
    EXPECT_TRUE(budget().isWaiting());
    EXPECT_LE(budget().takePeak(), budget().limit() + 2 * kPushSize);

    awaitPost(kMail);
    EXPECT_THAT(textsOf(kMail), ElementsAre(answer));
    const auto pushes = textsOf(Command::BeingBattledPush);
    ASSERT_EQ(pushes.size(), std::size_t{kPushes});
    for (int index = 0; index < kPushes; ++index) EXPECT_TRUE(pushes[index] == pushText(index)) << index;
    EXPECT_THAT(net.queuedCommands(), IsEmpty());
    EXPECT_EQ(budget().held(), 0U);
}

TEST_F(FloodTest, StoppingWakesAReceiveThreadThatWaitsForRoom) {
    floodWithoutTaking();
    ASSERT_TRUE(budget().isWaiting());
    net.stop();
    EXPECT_FALSE(budget().isWaiting());
    m_server.join();
    settle();
    posted.clear();

    net.checkReconnect();
    acceptNext();
    serve(Command::Resume, R"({"ret":0})");
    serve(kMail);
    awaitIdle();
    EXPECT_THAT(textsOf(kMail), ElementsAre("{}"));
}

TEST_F(NetTest, TheServerCannotPostEventsOrReplaceTheKey) {
    connect();
    send(kMail);
    nextRequest();
    peer.write({static_cast<Command>(Event::VipUpgraded), RetCode::OK, {}, "{}"});
    peer.write({Command::KeyExchange, RetCode::OK, {}, R"({"ret":0,"encrypt_key":"x"})"});
    peer.write({kMail});
    awaitIdle();
    EXPECT_THAT(textsOf(Event::VipUpgraded), IsEmpty());

    send(kTavern);
    serve(kTavern);
}

TEST_F(NetTest, HandsOverWhatThreadsPostInOrderAndNeverWithinAFlush) {
    constexpr int kEach = 50;
    const auto produce = [this](Event event) {
        for (int i = 0; i < kEach; ++i) net.sendMessage(event, std::to_string(i), false, false);
    };
    const std::jthread first(produce, Event::HoldCover);
    const std::jthread second(produce, Event::ReleaseCover);
    runUntil([this] { return textsOf(Event::AnswerReceived).size() == 2 * kEach && net.isIdle(); });
    for (const auto event : {Event::HoldCover, Event::ReleaseCover}) {
        const auto texts = textsOf(event);
        ASSERT_EQ(texts.size(), std::size_t{kEach});
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(texts[i], std::to_string(i));
    }

    Observer relay;
    relay.observe(Event::AccountChanged, [] { postToMainThread(Event::BackToLogin); });
    postToMainThread(Event::AccountChanged);
    runUntil([this] { return !textsOf(Event::AccountChanged).empty(); });
    EXPECT_THAT(textsOf(Event::BackToLogin), IsEmpty());
    tick();
    EXPECT_EQ(textsOf(Event::BackToLogin).size(), 1U);
}

}  // namespace
