/*
 * Sends chat lines as one player and looks at the pushes that the world queues for the others. Two
 * players log in, ann as the one who asks and bob as the listener, and each test then takes the
 * queued pushes and checks who gets a line, under whose name and with what text.
 */
#include <gmock/gmock.h>

#include "base/Text.h"
#include "features/social/model/Message.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class ChatTest : public SandboxTest {
protected:
    // The logins may queue pushes of their own, so they are taken away here and a test sees only
    // what it causes.
    ChatTest() : other(login("bob")) {
        m_me = login("ann");
        world().takePushes();
    }

    // Claims to come from bob although ann sends it, so that a server which believed the request
    // would be found out.
    json::Value line(MsgChanel channel, const std::string& text) {
        return json::object({{"msg_type", static_cast<int>(channel)},
                             {"data", stringEscape(text)},
                             {"user_id", json::decimal(other)},
                             {"nick_name", "bob"}});
    }

    // Pushes to others or of other kinds are dropped on the way. A test that compares two
    // receivers has to take the list once and filter it itself, as the test of the world line
    // does.
    std::vector<Push> chatPushesTo(PlayerId id) {
        std::vector<Push> found;
        for (auto& push : world().takePushes()) {
            if (push.to == id && push.command == Command::ChatPush) found.push_back(std::move(push));
        }
        return found;
    }

    PlayerId other;
};

TEST_F(ChatTest, AWorldLineReachesOthersPlainAndFromItsRealSender) {
    // A percent sign, quotes and a backslash would each show an escape that was left in or applied
    // twice.
    const std::string text = R"(50% off "today" \o/)";
    ask(Command::SendChat, line(MsgChanel::World, text));

    const auto pushes = world().takePushes();
    const auto to = [&](PlayerId id) {
        return std::ranges::count_if(pushes, [&](const Push& push) { return push.to == id; });
    };
    EXPECT_EQ(to(m_me), 0) << "the sender would see the line twice";
    ASSERT_EQ(to(other), 1);
    const auto& heard = *std::ranges::find(pushes, other, &Push::to);
    EXPECT_EQ(json::getString(heard.body, "data"), text);
    EXPECT_EQ(json::getUInt64(heard.body, "user_id"), m_me);
    EXPECT_EQ(json::getString(heard.body, "nick_name"), "ann");
}

TEST_F(ChatTest, AWhisperGoesToItsListenerOnly) {
    auto whisper = line(MsgChanel::Private, "psst");
    // The receivers are a list, even for a whisper to one player.
    whisper["dest_user_id"].append(json::decimal(other));
    ask(Command::SendChat, whisper);

    const auto heard = chatPushesTo(other);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(json::asUInt64(json::at(json::member(heard[0].body, "dest_user_id"), 0)), other);
    EXPECT_EQ(json::getString(heard[0].body, "data"), "psst");
}

TEST_F(ChatTest, ASimulatedPlayerAnswersAWhisper) {
    const Player* simulated = world().simulatedPlayers().front();
    auto whisper = line(MsgChanel::Private, "hello?");
    whisper["dest_user_id"].append(json::decimal(simulated->id));
    ask(Command::SendChat, whisper);

    // The test does not move the clock, so the answer has to be queued by the time the request
    // returns.
    const auto answers = chatPushesTo(m_me);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(json::getUInt64(answers[0].body, "user_id"), simulated->id);
}

TEST_F(ChatTest, NoPlayerSpeaksForTheSystemOrTheHelpTips) {
    for (const auto channel : {MsgChanel::System, MsgChanel::HelpTip}) {
        EXPECT_EQ(resultOf(Command::SendChat, line(channel, "free diamonds")), RetCode::E_INVALID_OP);
    }
    auto nobody = line(MsgChanel::Private, "anyone?");
    // An id that belongs to no player.
    nobody["dest_user_id"].append("424242");
    EXPECT_EQ(resultOf(Command::SendChat, nobody), RetCode::E_INVALID_PLAYER);
    // Covers all the refusals above: none of them may let a line through to bob.
    EXPECT_TRUE(chatPushesTo(other).empty());
}

TEST_F(ChatTest, SimulatedPlayersTalkWhileSomeoneListens) {
    // Nobody sends anything here; the passing of time alone has to bring ann at least one line.
    advance(10 * minute);
    EXPECT_FALSE(chatPushesTo(m_me).empty());
}

}  // namespace
}  // namespace sandbox
