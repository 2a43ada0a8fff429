#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/CurrencyType.h"
#include "base/Json.h"
#include "data/player/GuildMes.h"
#include "data/player/Hero.h"
#include "features/social/model/UserId.h"

// A member of a guild, or an applicant.
struct GuildMember {
    static GuildMember create(const json::Value& entry);

    std::int64_t fightingPower() const;

    UserId userId = 0;
    std::string nickName;
    int level = 0;
    json::Value avatar;  // a screen builds the figure
    Heroes heroes;
    int contribution = 0;
    GuildDuty duty = GuildDuty::Member;
    std::vector<int> fightIndices;       // one for each hero
    int position = 0;                    // from 0
    std::int64_t lastOperationTime = 0;  // the server's times
    std::int64_t lastContributionTime = 0;
};

// One line of a guild's history of donations.
struct cContriRecordMsg {
    static cContriRecordMsg create(const json::Value& entry);

    std::string getDescrip() const;

    std::string nickName;
    unsigned amount = 0;
    std::int64_t time = 0;  // the server's
};

// One way to donate.
struct cContriInfoMsg {
    static cContriInfoMsg create(const json::Value& entry);

    CurrencyType currency = CURRENCY_TYPE_NONE;
    unsigned cost = 0;
    unsigned creditsGained = 0;       // by the guild
    unsigned contributionGained = 0;  // by the player
    bool used = false;
};
