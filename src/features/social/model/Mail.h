#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "data/items/PropMes.h"
#include "data/player/Hero.h"

enum class MailFlag : int { Unread = 1, Read = 2, Received = 3 };

// One mail, and what is attached to it.
class Mail : public engine::Object {
public:
    static Mail* create(const json::Value& entry = {});

    bool haveAwardItems() const;
    // Such a mail can be neither deleted nor cleared away.
    bool hasUnreceivedItems() const { return haveAwardItems() && flag != MailFlag::Received; }

    std::uint64_t id = 0;
    std::string title;
    std::string content;
    MailFlag flag{};
    std::int64_t sentTime = 0;  // the server's times
    std::int64_t processedTime = 0;

    int gold = 0;
    int diamond = 0;
    int prestige = 0;
    int sword = 0;
    int jade = 0;
    int expPotion = 0;
    int skillPotion = 0;
    Props items;  // fragments last
    Heroes heroes;
};

using Mails = std::vector<engine::RefPtr<Mail>>;
