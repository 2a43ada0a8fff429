/*
 * Builds the guild records from JSON entries, one static create for each type, and derives a
 * member's total power and the text of a history line from them.
 */
#include "features/social/model/GuildRecords.h"

#include <numeric>

#include "data/tables/LocalizedStrings.h"

// The heroes need a loop, so they are gathered first and then moved in. Designated initialisers
// must follow the order in which the struct declares its fields.
GuildMember GuildMember::create(const json::Value& entry) {
    Heroes heroes;
    for (const auto& hero : json::elements(entry, "hero")) heroes.emplace_back(Hero::create(hero));
    return {
        .userId = json::getUInt64(entry, "user_id"),
        .nickName = json::getString(entry, "nick_name"),
        .level = json::getInt(entry, "level"),
        .avatar = json::member(entry, "avatar"),
        .heroes = std::move(heroes),
        .contribution = json::getInt(entry, "guild_contri"),
        .duty = static_cast<GuildDuty>(json::getInt(entry, "guild_duty")),
        .fightIndices = json::getInts(entry, "battle_index"),
        .position = json::getInt(entry, "pos"),
        .lastOperationTime = json::getInt64(entry, "op_time"),
        .lastContributionTime = json::getInt64(entry, "last_contri_time"),
    };
}

std::int64_t GuildMember::fightingPower() const {
    // The 64-bit start value makes the whole sum 64-bit: two heroes of 2,000,000,000 give
    // 4,000,000,000, which a 32-bit int could not hold. A member without heroes' values has 0.
    return std::accumulate(fightIndices.begin(), fightIndices.end(), std::int64_t{0});
}

cContriRecordMsg cContriRecordMsg::create(const json::Value& entry) {
    return {
        .nickName = json::getString(entry, "nick_name"),
        .amount = json::getUInt(entry, "contri"),
        .time = json::getInt64(entry, "last_contri_time"),
    };
}

std::string cContriRecordMsg::getDescrip() const {
    return localized("guild_contributeHistory", nickName, amount);
}

cContriInfoMsg cContriInfoMsg::create(const json::Value& entry) {
    return {
        .currency = static_cast<CurrencyType>(json::getInt(entry, "currency")),
        .cost = json::getUInt(entry, "cost"),
        .creditsGained = json::getUInt(entry, "got_guild_credits"),
        .contributionGained = json::getUInt(entry, "got_guild_contri"),
        .used = json::getBool(entry, "disable"),
    };
}
