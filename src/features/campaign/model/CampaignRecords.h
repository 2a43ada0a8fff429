#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

// One row of the star ranking. Ranks count from 1 here, and from 0 on the wire.
struct TopStarRankUser {
    static TopStarRankUser create(const json::Value& record);

    int Level = 0;
    std::string NickName;
    json::Value UserAvatar;
    int StarCount = 0;
    int Ranking = 0;
};

struct TopStarRankStruct {
    static TopStarRankStruct create(const json::Value& answer);

    std::vector<TopStarRankUser> TopStarList;
    int MyStarCount = 0;
    int MyRank = 0;
};

// An activity dungeon. The times are in seconds.
struct CampaignDungeonMsg {
    static CampaignDungeonMsg create(const json::Value& record);

    unsigned DungeonId = 0;
    unsigned EnterLevelLimit = 0;
    unsigned RemainTimes = 0;
    bool Enable = false;
    int EnableRemainTime = 0;
    int DisableRemainTime = 0;
    unsigned StaminaCost = 0;
};
