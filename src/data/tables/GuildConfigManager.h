#pragma once

#include <vector>

#include "base/CurrencyType.h"
#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

/// A donation, and what it earns the member and the guild.
struct GuildContributionConfig {
    int type = 0;
    int value = 0;
    int contribution = 0;
    int guildCredits = 0;
};

struct GuildConfig {
    int level = 0;
    int maxPlayer = 0;
    int upgradtNeddCredits = 0;  ///< guild credits for the next level
    std::vector<GuildContributionConfig> contributions;
};

/// The price of founding a guild, and what each guild level allows.
class GuildConfigManager : public ConfigManager<GuildConfigManager> {
public:
    void loadingConfig() override;

    int getMaxLevel() const { return m_maxLevel; }
    const GuildConfig* getConfigByGuildLevel(int level) const { return m_levels.find(level); }

    CurrencyType createCostType = CURRENCY_TYPE_NONE;
    int createCostValue = 0;

private:
    IdTable<GuildConfig> m_levels;
    int m_maxLevel = 0;
};
