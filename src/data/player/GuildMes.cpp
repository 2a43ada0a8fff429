/*
 * Fills a guild record from the server's JSON. The id decides how far the reading goes, as an id
 * of 0 ends it early.
 */
#include "data/player/GuildMes.h"

#include "base/Json.h"

GuildMes* GuildMes::create() {
    return engine::make<GuildMes>();
}

GuildMes* GuildMes::create(const Json::Value& value) {
    GuildMes* guild = create();
    guild->initWithJson(value);
    return guild;
}

void GuildMes::initWithJson(const Json::Value& value) {
    disabled = json::getBool(value, "disable");
    guildId = json::getUInt64(value, "guild_id");
    // The disabled flag is read before this return, so it is set even for a player in no guild.
    // The other fields then keep what they held, which in a new object is their defaults.
    if (guildId == 0) return;

    name = json::getString(value, "guild_name");
    level = json::getInt(value, "guild_level");
    credits = json::getInt(value, "guild_credits");
    presidentName = json::getString(value, "guild_chair_name");
    presidentLevel = json::getInt(value, "guild_chair_level");
    members = json::getInt(value, "cur_guild_members");
    memberLimit = json::getInt(value, "max_guild_members");
    declaration = json::getString(value, "hire_content");
    position = json::getInt(value, "pos");
    // The cast keeps an unknown number as it is. It equals neither president nor vice-president,
    // so it counts as an ordinary member.
    duty = static_cast<GuildDuty>(json::getInt(value, "guild_duty"));
    applying = json::getBool(value, "applying");
    ranking = json::getInt(value, "ranking");
    notice = json::getString(value, "guild_notice");
}
