/*
 * Turns one JSON record into a PVPUser, and an array of them into a list in the order of the
 * answer. The records differ by source, so read checks for several keys and leaves those members
 * at their defaults when the key is missing.
 */
#include "features/pvp/model/PVPUser.h"

#include <algorithm>
#include <numeric>

#include "base/Numbers.h"

PVPUser* PVPUser::create(const json::Value& record) {
    auto* user = engine::make<PVPUser>();
    user->read(record);
    return user;
}

void PVPUser::read(const json::Value& record) {
    const bool hasBeatFlag = json::has(record, "beat_flag");
    // Opponents carry their grade here; plain lists count their places from 0.
    if (json::has(record, "ranking")) {
        // With a beat flag the number is kept, so 5 stays 5; without one, place 0 becomes 1. The
        // sum saturates in 64 bits and is then clamped, so a huge value cannot wrap round.
        m_rank = clampedTo<int>(saturatingAdd(json::getInt64(record, "ranking"), std::int64_t{hasBeatFlag ? 0 : 1}));
    }
    m_name = json::getString(record, "nick_name");
    m_level = json::getInt(record, "level");
    if (json::has(record, "avatar")) m_avatar = json::member(record, "avatar");
    if (json::has(record, "user_id")) m_id = std::to_string(json::getUInt64(record, "user_id"));
    m_heroId = json::getInt(record, "hero_id");
    if (json::has(record, "award_gold")) m_awardGold = json::getInt(record, "award_gold");
    if (json::has(record, "award_prestige")) m_awardExploit = json::getInt(record, "award_prestige");
    if (json::has(record, "pos")) m_pos = json::getInt(record, "pos");
    m_beated = json::getBool(record, "beat");
    m_fighting = json::getInts(record, "battle_index");
    // Appends without clearing, which suits a fresh object: create calls read once.
    for (const auto& hero : json::elements(record, "hero")) m_heroList.emplace_back(Hero::create(hero));
    // Read from the avatar record, so m_avatar must be set first.
    m_lastEnterTime = json::getInt64(m_avatar, "last_enter_arena_nb_time");
    if (hasBeatFlag) m_beatFlag = static_cast<BeatFlag>(json::getInt(record, "beat_flag"));
    m_playArenaGradeTimes = json::getUInt(record, "play_arena_grade_times");
    m_playArenaGradeWinTimes = json::getUInt(record, "play_arena_grade_win_times");
}

std::uint64_t PVPUser::getUserId() const {
    return json::asUInt64(json::Value(m_id));
}

// A count beyond the list means the whole list, as with the default. For {100, 200, 300} a count
// of 2 gives 300. The sum runs in 64 bits and is clamped to int at the end.
int PVPUser::totalFighting(std::size_t count) const {
    const auto end = m_fighting.begin() + static_cast<std::ptrdiff_t>(std::min(count, m_fighting.size()));
    return clampedTo<int>(std::accumulate(m_fighting.begin(), end, std::int64_t{0}));
}

PVPUsers readPVPUsers(const json::Value& answer, std::string_view key) {
    PVPUsers users;
    for (const auto& record : json::elements(answer, key)) users.emplace_back(PVPUser::create(record));
    return users;
}
