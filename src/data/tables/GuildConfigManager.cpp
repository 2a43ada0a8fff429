/*
 * Reads the guild table in one pass: the price of founding a guild from the root object, then the
 * guild levels with their nested donations. The readers above loadingConfig turn one JSON object
 * into one record each, and the levels end up keyed by their number.
 */
#include "data/tables/GuildConfigManager.h"

#include <algorithm>

#include "data/tables/TableRow.h"

namespace {

GuildContributionConfig readContribution(TableRow row) {
    return {
        .type = row.i32("type"),
        .value = row.i32("value"),
        .contribution = row.i16("contribution"),
        .guildCredits = row.i16("guildCredits"),
    };
}

GuildConfig readLevel(TableRow row) {
    return {
        .level = row.u8("level"),
        .maxPlayer = row.u8("maxPlayer"),
        .upgradtNeddCredits = row.i32("upgradtNeddCredits"),
        .contributions = row.list("contributions", readContribution),
    };
}

}  // namespace

void GuildConfigManager::loadingConfig() {
    readTable("GuildConfig.json", [this](TableRow root) {
        createCostType = root.as<CurrencyType>("createCostType");
        createCostValue = root.i16("createCostValue");
        for (const GuildConfig& guild : root.list("arrayLevels", readLevel)) {
            // Taking the maximum keeps the top level right whatever the order of the rows.
            m_maxLevel = std::max(m_maxLevel, guild.level);
            m_levels.put(guild.level, guild);
        }
    });
}
