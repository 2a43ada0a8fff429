#pragma once

#include <string>
#include <vector>

#include "sandbox/core/Player.h"

namespace sandbox {

// A mail can carry items, fragments, heroes and every balance but experience, stamina and energy.
// Four attachments fit its window. The first line of the content is the preview in the list.
struct Letter {
    enum class Box { System, Battle };

    std::string title;
    std::string content;
    GoodsList goods = {};
    Box box = Box::System;
    STORED(title, content, goods, box)
};

// sendMail(player, {"Your catch is in", "Your bag was full.", leftOver}); returns the mail's id.
// It also lights the player's badge. Simulated players keep no mail.
std::uint64_t sendMail(Player& player, const Letter& letter);

// Both of a player's boxes, oldest first.
struct Mailbox {
    enum class Flag { Unread = 1, Read = 2, Received = 3 };

    struct Entry {
        bool holdsGoods() const { return !letter.goods.empty() && flag != Flag::Received; }

        std::uint64_t id = 0;
        Letter letter;
        Flag flag = Flag::Unread;
        Seconds sentAt = 0;
        Seconds handledAt = 0;
        STORED(id, letter, flag, sentAt, handledAt)
    };

    std::vector<Entry> mails;
    STORED_AS("mailbox", mails)
};

}  // namespace sandbox
