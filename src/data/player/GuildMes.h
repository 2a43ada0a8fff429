#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

#include "engine/core/RefPtr.h"

// A member's post. Any other value is an ordinary member too.
enum class GuildDuty : int { Member = 0, President = 1, VicePresident = 2 };

// One guild, as the player sees it.
class GuildMes : public engine::Object {
public:
    static GuildMes* create();
    static GuildMes* create(const Json::Value& value);

    void initWithJson(const Json::Value& value);

    std::uint64_t guildId = 0;  // 0: the player is in no guild
    std::string name;
    int level = 0;
    int credits = 0;
    std::string presidentName;
    int presidentLevel = 0;
    int members = 0;
    int memberLimit = 0;
    std::string declaration;  // the recruiting text
    int position = 0;
    GuildDuty duty = GuildDuty::Member;  // the player's own
    bool applying = false;
    int ranking = 0;  // from 0; -1 when not ranked
    std::string notice;
    bool disabled = false;
};
