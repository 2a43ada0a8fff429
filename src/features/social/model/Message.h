#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "features/social/model/UserId.h"

enum class MsgChanel : int {
    Private = 1,  // without a sender, a notice
    Alliance = 2,
    Guild = 3,
    World = 4,
    System = 5,
    Tavern = 6,
    HelpTip = 7,
};

// A tab of the chat board, and the list of lines behind it.
enum class ChatChanel : int { World = 1, Guild = 2, Private = 3 };

// One line of chat.
class Message : public engine::Object {
public:
    static Message* create(MsgChanel channel, std::string text, UserId senderId, std::string senderNick,
                           UserId receiverId = 0, std::string receiverNick = {}, std::uint64_t roomId = 0,
                           GuildId associationId = 0);

    // Private lines show on every tab, and the world tab shows everything.
    bool belongsTo(ChatChanel tab) const;

    bool mine = false;
    MsgChanel channel = MsgChanel::World;
    UserId senderId = 0;
    std::string senderNick;
    UserId receiverId = 0;
    std::string receiverNick;
    std::uint64_t roomId = 0;
    GuildId associationId = 0;
    std::string text;
};
