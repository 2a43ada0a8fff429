#include "features/sidegames/model/WhacAMoleRankUser.h"

WhacAMoleRankUser WhacAMoleRankUser::create(const json::Value& record) {
    return {
        .userId = json::getUInt64(record, "user_id"),
        .nickName = json::getString(record, "nick_name"),
        .rank = static_cast<int>(json::getUInt(record, "ranking")) + 1,
        .level = static_cast<int>(json::getUInt(record, "level")),
        .score = static_cast<int>(json::getUInt(record, "score")),
        .avatar = json::member(record, "avatar"),
    };
}
