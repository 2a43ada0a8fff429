/*
 * Sends the player's chat lines, takes in those the server pushes, and keeps the latest of them
 * for each tab. Both ways meet in addMessage(), which files the line and posts the events that
 * screens listen to. Telling of a victory is a separate request, whose answer can update the
 * player's diamonds.
 */
#include "features/social/model/ChatModule.h"

#include "base/Answer.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "data/player/UserInfo.h"
#include "engine/core/Values.h"
#include "features/pvp/model/RewardsModule.h"
#include "features/social/model/ActionSrc.h"
#include "net/Net.h"

namespace {

bool isDoingChatTask() {
    return RewardsModule::getInstance()->isDoingChatTask();
}

json::Value requestFor(const Message& line) {
    auto body = json::object({
        {"msg_type", static_cast<int>(line.channel)},
        {"data", stringEscape(line.text)},
        {"user_id", json::decimal(line.senderId)},
        {"nick_name", line.senderNick},
        {"action_src", actionSourceOr(ACTION_SRC_DEFAULT)},
    });
    // The receiver's id goes out as an array with one decimal string; receivedMessage() reads it
    // back from element 0 of the same key.
    if (line.receiverId != 0) body["dest_user_id"].append(json::decimal(line.receiverId));
    if (!line.receiverNick.empty()) body["dest_nick_name"] = line.receiverNick;
    if (line.roomId != 0) body["room_id"] = json::decimal(line.roomId);
    if (line.associationId != 0) body["ass_id"] = json::decimal(line.associationId);
    // The key is left out altogether when no chat task is running.
    if (isDoingChatTask()) body["doing_chat_task"] = true;
    return body;
}

}  // namespace

ChatModule::ChatModule() {
    observeOwnAnswers(*this, Command::SendChat, [this](auto* payload) { sendMsgCallBack(payload); });
    observeOwnAnswers(*this, Command::BroadcastVictory, [this](auto* payload) { boardcastWinCallBack(payload); });
    observe(Command::ChatPush, [this](auto* payload) { receivedMessage(payload); });
}

void ChatModule::sendMessage(Message* line) {
    // The channel must be settled before the next two calls: requestFor() writes it into the
    // request, and addMessage() uses it to decide whether a figure speaks.
    if (line->receiverId != 0) line->channel = MsgChanel::Private;
    sendRequest(Command::SendChat, requestFor(*line), Cover::Hidden);
    addMessage(line);
}

void ChatModule::addMessage(Message* line) {
    for (auto& [tab, lines] : m_lines) {
        // A line may belong to several tabs or to none, and each tab that takes it holds its own
        // reference.
        if (!line->belongsTo(tab)) continue;
        lines.emplace_back(line);
        // Each tab has its own limit: with 20 lines kept, adding the 21st drops the oldest.
        if (lines.size() > kLinesKept) lines.pop_front();
    }
    post(Event::ChatMessageAdded, line);
    // Private lines are not spoken aloud by a figure in the scene.
    if (line->channel != MsgChanel::Private) post(Event::FigureSpeaks, line);
}

void ChatModule::clearAllMegs() {
    // Only the lines go; the tab keys must stay, because getLines() uses at(), which throws for a
    // missing key.
    for (auto& [tab, lines] : m_lines) lines.clear();
}

void ChatModule::boardcastWin(UserId destUserId) {
    sendRequest(Command::BroadcastVictory, json::object({{"dest_user_id", json::decimal(destUserId)}}));
}

void ChatModule::sendMsgCallBack(engine::Object* payload) {
    // The result is not used: sendMessage() has already stored the line, and a refusal does not
    // take it back.
    acceptAnswer(payload, MissingRet::Fails);
}

void ChatModule::receivedMessage(engine::Object* payload) {
    const auto push = payloadJson(payload);
    if (!push) return;

    // A push without a channel counts as a World line.
    const auto channel = static_cast<MsgChanel>(json::getInt(*push, "msg_type", static_cast<int>(MsgChanel::World)));
    const UserId receiverId = json::asUInt64(json::at(json::member(*push, "dest_user_id"), 0));
    addMessage(Message::create(channel, json::getString(*push, "data"), json::getUInt64(*push, "user_id"),
                               json::getString(*push, "nick_name"), receiverId,
                               json::getString(*push, "dest_nick_name"), json::getUInt64(*push, "room_id"),
                               json::getUInt64(*push, "ass_id")));
}

void ChatModule::boardcastWinCallBack(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (answer && json::has(*answer, "cur_diamond")) {
        // The answer carries the new balance, not the price, so it replaces the old value and
        // nothing is subtracted here.
        UserInfo::getInstance()->setDiamond(clampedTo<int>(json::getUInt(*answer, "cur_diamond")));
    }
}

void startPrivateChat(UserId userId, const std::string& nick) {
    // The id travels as text under "id", so a listener has to turn it back into a number.
    auto* partner = engine::Dictionary::create();
    partner->set("id", engine::String::create(covertInt64ToString(userId)));
    partner->set("name", engine::String::create(nick));
    post(Event::StartPrivateChat, partner);
}
