// The whole program, over real sockets.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "base/Deployment.h"
#include "base/Text.h"
#include "engine/io/Http.h"
#include "features/social/model/Message.h"
#include "net/wire/TarvelPacket.h"
#include "sandbox/core/Random.h"
#include "sandbox/core/Roles.h"
#include "sandbox/launch/ChildServer.h"
#include "sandbox/rules/Chat.h"
#include "tests/sandbox/WireClient.h"
#include "tests/support/Paths.h"

namespace sandbox {
namespace {

// Parses when the test runs, and value() throws on malformed text, so a mistyped literal fails its
// test at once.
json::Value operator""_json(const char* text, std::size_t) {
    return json::parse(text).value();
}

// Letters and digits at random, which neither escaping nor compression makes shorter or longer.
std::string noise(std::size_t size) {
    // The seed is the size, so a text of a given length is the same in every run.
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    Random random(size);
    std::string text(size, ' ');
    for (auto& letter : text) letter = letters[random.between(0, static_cast<int>(letters.size()) - 1)];
    return text;
}

class ServerTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t startTime = 1'800'000'000;

    ServerTest() {
        client.login("tester");
        // The name is escaped once more than it looks: one unescaping turns %25 into a percent
        // sign and leaves 50%22, which is what must be stored. A second would turn that into a
        // quotation mark.
        EXPECT_EQ(resultOf(Command::CreateRole, json::object({{"nick_name", "50%2522"}, {"hero_id", starterHero}})), 0);
    }

    // Holds each answer to two rules besides: it names the command that was asked, and the result
    // in its frame equals the one in its body. A dropped connection throws from value(), so tests
    // that expect one use client.ask() instead.
    int resultOf(Command command, const json::Value& body = json::object()) {
        const auto frame = client.ask(command, body).value();
        EXPECT_EQ(frame.command, command);
        EXPECT_EQ(frame.body["ret"], frame.result);
        return frame.result;
    }
    // A second player, online and hearing what is said in the world.
    WireClient& listener() {
        // Made on first use, so most tests run with a single player. A test must call this before
        // the line that the listener is to hear.
        if (!m_listener) {
            m_listener = std::make_unique<WireClient>(server.port());
            m_listener->login("listener");
            const auto role = json::object({{"nick_name", "ear"}, {"hero_id", starterHero}});
            EXPECT_EQ(m_listener->ask(Command::CreateRole, role)->result, 0);
        }
        return *m_listener;
    }
    // Takes one push for each call, in the order of arrival, so a test can tell that nothing came
    // between two lines.
    std::string heard() {
        const auto push = listener().receive();
        if (!push) return "(disconnected)";
        EXPECT_EQ(push->command, Command::ChatPush);
        return json::getString(push->body, "data");
    }
    int swords() { return json::getInt(client.ask(Command::UserInfo).value().body, "sword"); }

    // The order of these members matters: the server needs the folder and the client the server's
    // port, and they are destroyed in reverse.
    test::TempFolder folder;
    ChildServer server{{.dataDir = folder.path(), .controls = true, .seed = 1, .frozenTime = startTime}};
    WireClient client{server.port()};

private:
    std::unique_ptr<WireClient> m_listener;
};

TEST_F(ServerTest, AnswersCarryTheTimeAndSurviveUnescaping) {
    server.control("clock", R"({"advance": 90})"_json);
    const auto info = client.ask(Command::UserInfo).value();
    EXPECT_FALSE(info.bare);
    EXPECT_EQ(info.time, startTime + 90);
    EXPECT_FALSE(info.wideTime) << "today's time goes as the format's unsigned 32-bit item";
    EXPECT_EQ(info.textKey, 103);
    EXPECT_EQ(info.body["nick_name"], "50%22");
    EXPECT_EQ(resultOf(Command{244}), 1) << "an unknown command is answered too";

    // Past 2^32 seconds, in 2106, only a 64-bit item holds it.
    constexpr std::int64_t pastThirtyTwoBits = std::int64_t{1} << 32;
    // The clock already stands 90 seconds past the start, so the step is 4294967296 - 1800000090 =
    // 2494967206 and lands exactly on 2^32, the first value that 32 bits cannot hold.
    server.control("clock", json::object({{"advance", pastThirtyTwoBits - (startTime + 90)}}));
    const auto later = client.ask(Command::UserInfo).value();
    EXPECT_EQ(later.time, pastThirtyTwoBits);
    EXPECT_TRUE(later.wideTime);
}

TEST_F(ServerTest, PushesFollowUnderTheirOwnKey) {
    server.control("push", R"({"command": 25, "body": {"data": "hello"}})"_json);
    const auto push = client.receive().value();
    EXPECT_EQ(push.command, Command::ChatPush);
    EXPECT_EQ(push.textKey, 102);
    EXPECT_EQ(push.body, R"({"data": "hello"})"_json) << "a chat line carries no result";

    server.control("push", R"({"command": 102, "body": {"unread_mails": 1}})"_json);
    // Unlike a chat line, this push gets a successful result added to its body.
    EXPECT_EQ(client.receive().value().body, R"({"unread_mails": 1, "ret": 0})"_json);
}

TEST_F(ServerTest, AChatLinePastItsBoundIsRefusedAndHeardByNobody) {
    listener();
    const auto say = [&](const std::string& text) {
        const auto line =
            json::object({{"msg_type", static_cast<int>(MsgChanel::World)}, {"data", stringEscape(text)}});
        return resultOf(Command::SendChat, line);
    };
    const auto longest = noise(longestChatLine);
    EXPECT_EQ(say(longest), 0);
    // One character past the bound is refused, and so is a line of almost two million. Both get an
    // answer, and the connection stays usable for the short line after them.
    EXPECT_EQ(say(noise(longestChatLine + 1)), static_cast<int>(RetCode::E_INVALID_OP));
    EXPECT_EQ(say(noise(1'900'000)), static_cast<int>(RetCode::E_INVALID_OP));
    EXPECT_EQ(say("still there?"), 0);

    const auto first = heard();
    EXPECT_EQ(first.size(), longest.size());
    // Compared as a plain truth value so that a failure does not print the whole text.
    EXPECT_TRUE(first == longest);
    // Heard directly after the longest line, which shows that neither refused line reached the
    // listener.
    EXPECT_EQ(heard(), "still there?");
}

// The game drops its connection on a larger frame, and takes a larger package for a damaged one, so an answer says
// that it could not be sent, and a push is lost.
TEST_F(ServerTest, NoFrameGoesOutLargerThanTheGameTakes) {
    // Noise does not compress, so a text as long as the largest frame cannot fit once the rest of
    // the message is added. The one that fits leaves 1000 bytes for that.
    const auto tooLarge = noise(tarvel::kMaxFrameSize);
    const auto pushTo = [&](std::uint64_t player, const std::string& text) {
        const auto body = json::object({{"data", text}});
        server.control("push", json::object({{"user_id", json::decimal(player)}, {"command", 25}, {"body", body}}));
    };
    const auto justFits = noise(tarvel::kMaxFrameSize - 1000);
    pushTo(listener().userId, justFits);
    pushTo(listener().userId, tooLarge);
    pushTo(listener().userId, "after the lost one");
    // Small as a frame, but more than the game unpacks.
    pushTo(listener().userId, std::string(tarvel::kMaxPackageSize, 'a'));
    pushTo(listener().userId, "after the one that unpacks too far");
    // Each lost push is followed by a short one. Hearing the short one next proves the loss
    // without waiting for something that never comes.
    EXPECT_TRUE(heard() == justFits);
    EXPECT_EQ(heard(), "after the lost one");
    EXPECT_EQ(heard(), "after the one that unpacks too far");

    const auto signWith = [&](const std::string& signature) {
        const auto patch = json::object({{"signature", signature}});
        server.control("player", json::object({{"user_id", json::decimal(client.userId)}, {"patch", patch}}));
    };
    // The signature is part of the user info, so an oversized one makes that answer too large to
    // send. The player gets an error in its place, and the same connection works again once the
    // signature is short.
    signWith(tooLarge);
    EXPECT_EQ(resultOf(Command::UserInfo), static_cast<int>(RetCode::E_TRAN_PB_TO_JSON));
    signWith("brief");
    EXPECT_EQ(resultOf(Command::UserInfo), 0);
}

TEST_F(ServerTest, SessionsAreChecked) {
    WireClient stranger(server.port());
    // Copying the key and the user ID is not enough: a connection that has exchanged no keys gets
    // a bare refusal.
    stranger.key = client.key;
    stranger.userId = client.userId;
    const auto unknown = stranger.ask(Command::UserInfo).value();
    EXPECT_TRUE(unknown.bare);
    EXPECT_EQ(unknown.result, 306);

    stranger.exchangeKeys();
    EXPECT_EQ(stranger.ask(Command::UserInfo)->result, 306);
    EXPECT_EQ(stranger.ask(Command::ServerList)->result, 305);
    // The server list is open before login, but only under the deployment's check code for that
    // stage.
    stranger.checkCode = deployment().preLoginCheckCode;
    EXPECT_EQ(json::size(stranger.ask(Command::ServerList)->body["server_group"]), 3);

    // The rightful client keeps its key and check code over a new connection, so it can resume
    // without a login.
    client.reconnect();
    EXPECT_EQ(resultOf(Command::Resume), 0);
    // A second login to the account ends the first session: the old client is told 294 and the new
    // one is served.
    stranger.login("tester");
    EXPECT_EQ(resultOf(Command::UserInfo), 294);
    EXPECT_EQ(stranger.ask(Command::UserInfo)->result, 0);
}

TEST_F(ServerTest, AKillLosesNothingThatWasAnswered) {
    server.control("player", R"({"diamond": 100, "sword": 0})"_json);
    EXPECT_EQ(resultOf(Command::BuySword), 0);
    server.kill();
    server.start();

    client.reconnect();
    // Sessions do not survive the kill, though the purchase does, so the client has to log in
    // again before it can look.
    EXPECT_EQ(resultOf(Command::Resume), 306);
    client.login("tester");
    EXPECT_EQ(swords(), 1);
}

TEST_F(ServerTest, ARepeatOfWhatGivesOrTakesIsAnsweredAsBeforeAndDoneOnce) {
    server.control("player", R"({"diamond": 1000, "sword": 0})"_json);
    client.sequence = 201;
    // With "after" the purchase is carried out and only its answer is lost, which is when a game
    // would send it again.
    server.control("fault", R"({"command": 106, "drop": "after"})"_json);
    EXPECT_FALSE(client.ask(Command::BuySword));
    client.reconnect();
    const auto first = client.ask(Command::BuySword).value();
    EXPECT_EQ(first.result, 0);
    EXPECT_EQ(client.ask(Command::BuySword)->body, first.body) << "the same answer, again";
    // Another number is needed here, as 201 already stands for the purchase.
    client.sequence = 202;
    EXPECT_EQ(swords(), 1);
    client.sequence = 203;
    EXPECT_EQ(resultOf(Command::BuySword), 0);

    // A new session numbers its requests afresh, and the server forgets what it answered to the old one.
    client.login("tester");
    client.sequence = 201;
    EXPECT_EQ(resultOf(Command::BuySword), 0);
    client.sequence = 0;  // not numbered: each is new
    EXPECT_EQ(resultOf(Command::BuySword), 0);
    EXPECT_EQ(resultOf(Command::BuySword), 0);
    // One sword each for 201 and 203 in the old session, one for 201 in the new, and two for the
    // requests without a number: five in all.
    EXPECT_EQ(swords(), 5);
    const auto saved = server.control("player", json::object());
    // Three purchases were made in the new session, but the two without a number leave no entry.
    EXPECT_EQ(json::size(saved["state"]["answered"]["entries"]), 1U) << "only the new session's are kept";
}

// A game that meets a new connection with a new key exchange still sends the repeat under its session's check code,
// and the server tells it by that, whatever key it now comes under.
TEST_F(ServerTest, ARepeatUnderANewKeyIsStillARepeat) {
    server.control("player", R"({"diamond": 1000, "sword": 0})"_json);
    client.sequence = 201;
    server.control("fault", R"({"command": 106, "drop": "after"})"_json);
    EXPECT_FALSE(client.ask(Command::BuySword));
    const auto oldKey = client.key;
    client.reconnect();
    client.exchangeKeys();
    // If the key had stayed the same, the repeat below would prove nothing about a new one.
    ASSERT_NE(client.key, oldKey);
    const auto repeat = client.ask(Command::BuySword).value();
    EXPECT_EQ(repeat.result, 0);
    EXPECT_EQ(json::getInt(repeat.body, "cur_sword"), 1) << "the first sending's answer";
    client.sequence = 202;
    EXPECT_EQ(swords(), 1);
}

// A quit lets the server close its world, so that no change is left in the world's log,
// where a damaged log would lose it.
TEST_F(ServerTest, AQuitLeavesNothingInTheWorldsLog) {
    // SQLite keeps committed changes in this write-ahead file until they are moved into the
    // database, and removes it on a clean close.
    const auto log = folder.path() + "/world.db-wal";
    const auto logged = [&] { return std::filesystem::exists(log) && std::filesystem::file_size(log) > 0; };
    server.control("player", R"({"diamond": 100, "sword": 0})"_json);
    EXPECT_EQ(resultOf(Command::BuySword), 0);
    // Without this the check after the stop could pass because nothing had ever been logged.
    ASSERT_TRUE(logged());
    server.stop();
    EXPECT_FALSE(logged());

    server.start();
    client.reconnect();
    client.login("tester");
    EXPECT_EQ(swords(), 1);
}

TEST_F(ServerTest, MalformedInputNeverEndsTheServer) {
    // The frames themselves are sound and only their text is wrong: not valid JSON, not an object,
    // or nested 5000 deep. Each is answered with 305.
    for (const auto& text : {std::string("{ret:1}"), std::string("[1]"), std::string(5000, '[')}) {
        client.sendBytes(client.frameOf(Command::UserInfo, text));
        EXPECT_EQ(client.receive()->result, 305);
    }
    EXPECT_EQ(resultOf(Command::KeyExchange, R"({"pub_key": "%30%82%ff"})"_json), 305);

    Random random(7);
    const auto sound = client.frameOf(Command::UserInfo, R"({"calc_stamina": true})");
    for (int round = 0; round < 200; ++round) {
        auto frame = sound;
        // The first eight bytes are left alone, and a frame spoilt after them still gets an
        // answer. The XOR value is never 0, so a byte really changes each round, and each round
        // starts from the sound frame.
        frame[random.between(8, static_cast<int>(frame.size()) - 1)] ^= static_cast<char>(random.between(1, 255));
        client.sendBytes(frame);
        ASSERT_TRUE(client.receive()) << round;
    }

    // Here the first eight bytes are wrong too, and the server ends the connection instead of
    // answering.
    client.sendBytes(std::string(40, '\xff'));
    EXPECT_FALSE(client.receive());
    client.login("tester");
    EXPECT_EQ(resultOf(Command::UserInfo), 0);
}

TEST_F(ServerTest, FaultsHitTheAnswerThatTheyWereOrderedFor) {
    server.control("player", R"({"diamond": 1000, "sword": 0})"_json);
    server.control("fault", R"({"command": 106, "refuse": 353})"_json);
    // The order names command 106, the purchase, so it waits while other answers pass untouched.
    EXPECT_EQ(resultOf(Command::UserInfo), 0);
    EXPECT_EQ(resultOf(Command::BuySword), 353);

    // A drop "before" loses the request undone, so no sword is there; a drop "after" loses only
    // the answer, so there is one. The count of 0 also shows that the refusal above bought
    // nothing.
    for (const auto& [when, bought] : {std::pair{"before", 0}, {"after", 1}}) {
        server.control("fault", json::object({{"drop", when}}));
        EXPECT_FALSE(client.ask(Command::BuySword));
        client.reconnect();
        EXPECT_EQ(swords(), bought);
    }

    server.control("fault", R"({"damage": true})"_json);
    EXPECT_TRUE(client.ask(Command::UserInfo)->damaged);

    server.control("fault", R"({"delay": 30, "split": 9})"_json);
    // Both requests go out in one write, and their answers must come back whole and in order
    // though they are delayed and sent in pieces.
    client.sendBytes(client.frameOf(Command::UserInfo, "{}") + client.frameOf(Command::Resume, "null"));
    EXPECT_EQ(client.receive()->body["sword"], 1);
    EXPECT_EQ(client.receive()->command, Command::Resume);
}

TEST_F(ServerTest, AHostileServerSpoilsAnswers) {
    const auto sound = client.ask(Command::UserInfo)->body;
    server.control("hostile", R"({"share": 1, "seed": 3})"_json);
    int spoilt = 0;
    for (int round = 0; round < 100; ++round) {
        const auto frame = client.ask(Command::UserInfo);
        if (!frame) client.reconnect();
        spoilt += !frame || frame->body != sound;
    }
    // Every answer is tampered with, as the count of 100 below confirms, but the test leaves room
    // for some whose body still reads the same.
    EXPECT_GT(spoilt, 90);
    EXPECT_EQ(server.control("hostile", R"({"share": 0})"_json)["faults"], 100);
    EXPECT_EQ(client.ask(Command::UserInfo)->body, sound);
}

// Which answers to a command are spoilt, and how, follows from the seed and their order alone, whatever answers to
// other commands come between them: the game's threads and the server's clock decide those.
TEST_F(ServerTest, AHostileServerSpoilsTheSameAnswersWhateverComesBetween) {
    const auto sound = json::write(client.ask(Command::UserInfo)->body);
    const auto answers = [&](bool othersBetween) {
        // Giving the seed again restarts the draws, so both runs begin from the same state.
        server.control("hostile", R"({"share": 0.5, "seed": 5})"_json);
        std::vector<std::string> seen;
        for (int round = 0; round < 40; ++round) {
            // These answers may be spoilt as well, even dropped, and then the connection must be
            // renewed before the next round.
            if (othersBetween && !client.ask(Command::HeroList)) client.reconnect();
            const auto frame = client.ask(Command::UserInfo);
            if (!frame) client.reconnect();
            seen.push_back(frame ? json::write(frame->body) + (frame->damaged ? " damaged" : "") : "dropped");
        }
        return seen;
    };
    const auto alone = answers(false);
    EXPECT_EQ(answers(true), alone);
    const auto spoilt = std::ranges::count_if(alone, [&](const std::string& answer) { return answer != sound; });
    // Half of 40 is about 20. The wide bounds only make sure that the two runs did not agree
    // because all or none were spoilt.
    EXPECT_GT(spoilt, 5);
    EXPECT_LT(spoilt, 35);
}

TEST_F(ServerTest, ControlsReportMistakesAndAreOffByDefault) {
    const auto failure = [](const char* words) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(words));
    };
    EXPECT_THAT([&] { server.control("nonsense"); }, failure("no such control"));
    EXPECT_THAT([&] { server.control("grant", R"({"items": [-5]})"_json); }, failure("269"));
    // A server started without the controls option refuses even a control that exists.
    EXPECT_THAT([] { ChildServer({}).control("clock"); }, failure("clock"));
    EXPECT_THAT([] { ChildServer({.program = "/nowhere"}); }, failure("/nowhere"));
}

// The server listens before it loads its world, so a world it cannot read is found after it has said it is ready.
TEST(ServerStartTest, AWorldThatCannotBeReadFailsTheControlsThatWaitForIt) {
    const test::TempFolder folder;
    folder.write("world.db", std::string(4096, 'x'));
    // Starting succeeds, because the server reports that it is ready before it has read the file;
    // the first control then meets the failure.
    const ChildServer server({.dataDir = folder.path(), .controls = true});
    EXPECT_THROW(server.control("clock"), std::runtime_error);
}

TEST_F(ServerTest, WebPages) {
    const auto get = [&](const char* path) { return engine::http::get(server.webHost() + path); };
    // While no update is ordered the page returns the version that it was asked with, so the game
    // finds nothing newer.
    EXPECT_EQ(get("/cfg_data/version.php?version=20000&platform=ANDR").body, "20000");
    EXPECT_EQ(get("/notice.html").status, 404);

    server.control("update", R"({"version": "20001", "files": {"res/Config/a.json": "[]"}})"_json);
    server.control("notice", R"({"page": "Back soon"})"_json);
    EXPECT_EQ(get("/cfg_data/version.php?version=20000").body, "20001");
    // A zip archive begins with PK and holds its file names uncompressed, so the path can be found
    // in the raw bytes.
    EXPECT_THAT(get("/cfg_data/cfg_data.php?version=20000").body,
                testing::AllOf(testing::StartsWith("PK"), testing::HasSubstr("res/Config/a.json")));
    EXPECT_EQ(get("/notice.html").body, "Back soon");

    server.control("web", R"({"down": true})"_json);
    EXPECT_EQ(get("/cfg_data/version.php").status, 503);
}

}  // namespace
}  // namespace sandbox
