/*
 * Builds a ranking row from its server record.
 */
#include "features/sidegames/model/WhacAMoleRankUser.h"

#include "base/Numbers.h"

// The rank is widened to 64 bits before 1 is added, so the largest unsigned value cannot wrap to
// 0.
WhacAMoleRankUser WhacAMoleRankUser::create(const json::Value& record) {
    return {
        .userId = json::getUInt64(record, "user_id"),
        .nickName = json::getString(record, "nick_name"),
        .rank = clampedTo<int>(std::int64_t{json::getUInt(record, "ranking")} + 1),
        .level = static_cast<int>(json::getUInt(record, "level")),
        .score = static_cast<int>(json::getUInt(record, "score")),
        .avatar = json::member(record, "avatar"),
    };
}
