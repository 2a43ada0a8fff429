/*
 * Builds chat lines and decides on which tabs they show.
 */
#include "features/social/model/Message.h"

Message* Message::create(MsgChanel channel, std::string text, UserId senderId, std::string senderNick,
                         UserId receiverId, std::string receiverNick, std::uint64_t roomId, GuildId associationId) {
    auto* line = engine::make<Message>();
    // Worked out once, so the line keeps its answer even if another role signs in later.
    line->mine = senderId == ownUserId();
    line->channel = channel;
    line->senderId = senderId;
    line->senderNick = std::move(senderNick);
    line->receiverId = receiverId;
    line->receiverNick = std::move(receiverNick);
    line->roomId = roomId;
    line->associationId = associationId;
    line->text = std::move(text);
    return line;
}

// A guild line shows on the world and guild tabs, a system line only on the world tab, and a
// private line on all three.
bool Message::belongsTo(ChatChanel tab) const {
    if (tab == ChatChanel::World || channel == MsgChanel::Private) return true;
    return tab == ChatChanel::Guild && channel == MsgChanel::Guild;
}
