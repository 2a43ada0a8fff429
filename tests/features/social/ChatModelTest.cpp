/*
 * Checks how chat lines are sorted into the World, Guild and Private lists, what gaps in server
 * messages become, and which events follow. Lines enter by addMessage, sendMessage or a pushed
 * answer, and the tests read them back from the lists. The chat module is a singleton that
 * outlives a test, so the fixture empties its lists on both sides of each one.
 */
#include <gmock/gmock.h>

#include <limits>

#include "data/player/UserInfo.h"
#include "features/social/model/ChatModule.h"
#include "features/social/ui/ChatMsgCell.h"
#include "tests/support/PlayerTest.h"

using testing::Contains;
using testing::Not;

namespace {

// Cut to 32 bits this would be 0x23456789, so a lost high part is noticed.
constexpr UserId kFarId = 0x1'2345'6789ULL;  // more than 31 bits

class ChatModel : public PlayerTest {
protected:
    ChatModel() { chat().clearAllMegs(); }
    ~ChatModel() override { chat().clearAllMegs(); }

    static ChatModule& chat() { return *ChatModule::getInstance(); }
    static std::size_t count(ChatChanel tab) { return chat().getLines(tab).size(); }

    void push(std::initializer_list<json::Field> fields) { answer(Command::ChatPush, fields); }
};

TEST_F(ChatModel, EachListKeepsItsOwnTwentyNewestLines) {
    // The counts are in the order World, Guild, Private. A private line goes into all three lists,
    // a guild line into World and Guild, and the other channels into World only.
    const std::pair<MsgChanel, std::array<std::size_t, 3>> routes[] = {
        {MsgChanel::Private, {1, 1, 1}}, {MsgChanel::Guild, {1, 1, 0}},  {MsgChanel::World, {1, 0, 0}},
        {MsgChanel::System, {1, 0, 0}},  {MsgChanel::Tavern, {1, 0, 0}}, {MsgChanel::Alliance, {1, 0, 0}},
        {MsgChanel::HelpTip, {1, 0, 0}},
    };
    for (const auto& [channel, counts] : routes) {
        chat().clearAllMegs();
        chat().addMessage(Message::create(channel, "hi", 7, "Ann"));
        EXPECT_EQ((std::array{count(ChatChanel::World), count(ChatChanel::Guild), count(ChatChanel::Private)}), counts)
            << "channel " << static_cast<int>(channel);
    }

    chat().clearAllMegs();
    chat().addMessage(Message::create(MsgChanel::Guild, "first guild line", 7, "Ann"));
    // With the guild line before them, these make 21 lines for World. The oldest falls out, which
    // leaves "0" in front, while the Guild list has room and keeps its line.
    for (int i = 0; i < 20; ++i) chat().addMessage(Message::create(MsgChanel::World, std::to_string(i), 7, "Ann"));
    EXPECT_EQ(count(ChatChanel::World), 20u);
    EXPECT_EQ(chat().getLines(ChatChanel::World).front()->text, "0");
    EXPECT_EQ(chat().getLines(ChatChanel::Guild).front()->text, "first guild line");
}

TEST_F(ChatModel, APrivateLineMakesNoSpeechBubble) {
    // Earlier posts are dropped, so the check that no figure speaks looks only at this line.
    forgetPosts();
    chat().addMessage(Message::create(MsgChanel::Private, "psst", 7, "Ann", 8, "Bob"));
    EXPECT_THAT(posted(), Contains(Event::ChatMessageAdded));
    EXPECT_THAT(posted(), Not(Contains(Event::FigureSpeaks)));
}

TEST_F(ChatModel, ALineWithAReceiverIsSentAsPrivate) {
    // Created for World, but the receiver decides: sending rewrites the channel in the line
    // itself, and it is then filed under Private.
    auto* line = Message::create(MsgChanel::World, "psst", 7, "Ann", 8, "Bob");
    chat().sendMessage(line);
    EXPECT_EQ(line->channel, MsgChanel::Private);
    EXPECT_EQ(count(ChatChanel::Private), 1u);
}

TEST_F(ChatModel, PushesFillTheirGapsWithDefaults) {
    // No msg_type reads as World, an empty receiver list as id 0, and a missing nickname as empty
    // text.
    push({{"data", "anyone?"}, {"dest_user_id", json::Value(Json::arrayValue)}});
    const Message& line = *chat().getLines(ChatChanel::World).back();
    EXPECT_EQ(line.channel, MsgChanel::World);
    EXPECT_EQ(line.receiverId, 0u);
    EXPECT_EQ(line.senderNick, "");

    // Type 1 is a private line. The sender's id comes as a decimal string, and the receiver's as a
    // string inside a list.
    push({{"msg_type", 1}, {"user_id", json::decimal(kFarId)}, {"dest_user_id", list({"42"})}});
    const Message& whisper = *chat().getLines(ChatChanel::Private).back();
    EXPECT_EQ(whisper.senderId, kFarId);
    EXPECT_EQ(whisper.receiverId, 42u);
}

TEST_F(ChatModel, AnAnswerWithoutItsCodeIsARefusal) {
    forgetPosts();
    // The body is posted raw, so it really has no ret. The missing code is then read as 1 and not
    // as success.
    post(Command::SendChat, std::string("{}"));
    EXPECT_THAT(posted(), Contains(Event::ErrorTip));
    EXPECT_EQ(payloadInt(payloadOf(Event::ErrorTip)), 1);
}

// The victory broadcast's diamonds are a count, never below nothing.
TEST_F(ChatModel, TheBroadcastsDiamondsAreReadUnsigned) {
    auto* user = UserInfo::getInstance();
    // 3,000,000,000 does not fit an int and stops at its maximum of 2,147,483,647 instead of
    // turning negative; -5 becomes 0.
    const std::pair<json::Value, int> cases[] = {
        {json::Value(250), 250},
        {json::Value(Json::UInt(3'000'000'000U)), std::numeric_limits<int>::max()},
        {json::Value(-5), 0},
    };
    for (const auto& [sent, shown] : cases) {
        // Starting from 77 each time shows that the value was written and is not left over from
        // the case before.
        user->setDiamond(77);
        answer(Command::BroadcastVictory, {{"ret", 0}, {"cur_diamond", sent}});
        EXPECT_EQ(user->getDiamond(), shown) << sent.toStyledString();
    }
    user->setDiamond(77);
    answer(Command::BroadcastVictory, {{"ret", 0}});
    EXPECT_EQ(user->getDiamond(), 77) << "absent, it leaves them be";
}

// A new login empties the lists while the boards still show their cells.
TEST_F(ChatModel, ACellKeepsItsLineWhenTheListsLetGo) {
    chat().addMessage(Message::create(MsgChanel::World, "still here", 7, "Ann"));
    auto* cell = ChatMsgCell::create(400);
    onStage(cell);
    // The cell is given a plain pointer taken from the list, so it has to take its own hold on the
    // line. Otherwise clearing the lists would free the message that the cell still shows.
    cell->setMessage(chat().getLines(ChatChanel::World).back().get());
    chat().clearAllMegs();
    ASSERT_NE(cell->getMessage(), nullptr);
    EXPECT_EQ(cell->getMessage()->text, "still here");
}

}  // namespace
