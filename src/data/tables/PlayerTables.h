#pragma once

#include <cstdint>
#include <string>

#include "base/CurrencyType.h"
#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

class TableRow;

/// One player level.
class UserGrowUpStruct {
public:
    explicit UserGrowUpStruct(TableRow row);

    int getAddStamin() const { return m_addedStamina; }
    int getTotalStamin() const { return m_staminaLimit; }
    /// The total experience at which the level starts, and the experience from there to the next.
    std::int64_t getTotalExp() const { return m_totalExp; }
    std::int64_t getNeedExp() const { return m_needExp; }
    int getPropertyID() const { return m_propertyId; }
    /// The gold base of a whack-a-mole award.
    int getWhacAMoleUI() const { return m_moleGold; }

private:
    int m_addedStamina;
    int m_staminaLimit;
    std::int64_t m_totalExp;
    std::int64_t m_needExp;
    int m_propertyId;
    int m_moleGold;
};

class UserGrowUpConfigManager : public ConfigManager<UserGrowUpConfigManager> {
public:
    using UserGrowUpConfig = IdTable<UserGrowUpStruct>;

    void loadingConfig() override;

    const UserGrowUpConfig& getConfig() const { return m_levels; }
    const UserGrowUpStruct* getConfigByLeveL(int level) const { return m_levels.find(level); }

private:
    UserGrowUpConfig m_levels;
};

/// Seconds for each regained point, set by the base cost table.
extern int STAMINA_RECOVER;
extern int ENERGY_RECOVER;

/// The running costs and limits of play.
class BaseCostConfigManager : public ConfigManager<BaseCostConfigManager> {
public:
    void loadingConfig() override;

    int stamina_resume = 0;  ///< minutes a point
    int energy_resume = 0;   ///< minutes a point
    int adv_cost = 0;        ///< stamina for a campaign battle
    int tavern_cost = 0;     ///< energy for a challenge from a profile
    int spvp_cost = 0;       ///< energy for a PVP battle
    int fish_cost = 0;
    float quecent_percent = 1;  ///< share of the power-up stones that selling returns
    float gold_percent = 1;     ///< share of the upgrade gold that selling returns
    int giftstamina = 0;
    int maxgiftnum = 0;
    std::string arena_regex;  ///< the rules that the arena shows
    int cleanup_cost = 0;     ///< price of a sweep
};

struct VIPConfig {
    int level = 0;
    int needDiamond = 0;
    int extraMaxEnergy = 0;
    CurrencyType refreshNormalCurrency = CURRENCY_TYPE_NONE;
    int refreshNormalCost = 0;
    bool refreshSpecialAble = false;
    CurrencyType refreshSpecialCurrency = CURRENCY_TYPE_NONE;
    int refreshSpecialCost = 0;
    std::string description;
    std::string colorText;
    int cleanupTimes = 0;
};

class VIPConfigManager : public ConfigManager<VIPConfigManager> {
public:
    void loadingConfig() override;

    const VIPConfig* getVIPConfigByLevel(int level) const { return m_levels.find(level); }
    int getMaxVIPLevel() const;
    int getCleanupTimesByVipLevel(int level) const { return m_levels.orBlank(level).cleanupTimes; }
    /// The lowest level that allows this many sweeps; 0 when none does.
    int getVipLevelByCleanupTimes(int sweeps) const;

    /// The level from which battles can run at triple speed.
    int unlock3xSpeedLevel = 0;

private:
    IdTable<VIPConfig> m_levels;
};

/// The VIP levels at which the home screen shows the soul box and lets it be opened.
class SoulBoxConfigManager : public ConfigManager<SoulBoxConfigManager> {
public:
    void loadingConfig() override;

    int visibleVipLevel = 0;
    int enableVipLevel = 0;
};
