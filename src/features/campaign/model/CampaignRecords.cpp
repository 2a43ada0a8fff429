/*
 * Copies JSON fields into plain records for the star ranking and the activity dungeons. The
 * ranking's create() builds its rows through the row's own create(), and both turn the wire's rank
 * into one that counts from 1.
 */
#include "features/campaign/model/CampaignRecords.h"

#include "base/Numbers.h"

TopStarRankUser TopStarRankUser::create(const json::Value& record) {
    return {
        .Level = json::getInt(record, "level"),
        .NickName = json::getString(record, "nick_name"),
        .UserAvatar = json::member(record, "avatar"),
        .StarCount = json::getInt(record, "star_count"),
        .Ranking = clampedTo<int>(std::int64_t{json::getUInt(record, "ranking")} + 1),
    };
}

TopStarRankStruct TopStarRankStruct::create(const json::Value& answer) {
    TopStarRankStruct ranking;
    for (const auto& record : json::elements(answer, "top_dungeon_user")) {
        // Rows keep the order of the answer; nothing sorts them by Ranking.
        ranking.TopStarList.push_back(TopStarRankUser::create(record));
    }
    ranking.MyStarCount = json::getInt(answer, "star_count");
    ranking.MyRank = clampedTo<int>(std::int64_t{json::getUInt(answer, "ranking")} + 1);
    return ranking;
}

CampaignDungeonMsg CampaignDungeonMsg::create(const json::Value& record) {
    return {
        .DungeonId = json::getUInt(record, "dungeon_id"),
        .EnterLevelLimit = json::getUInt(record, "enter_level_limit"),
        .RemainTimes = json::getUInt(record, "remain_times"),
        .Enable = json::getBool(record, "enable"),
        .EnableRemainTime = json::getInt(record, "enable_remain_time"),
        .DisableRemainTime = json::getInt(record, "disable_remain_time"),
        .StaminaCost = json::getUInt(record, "stamina_cost"),
    };
}
