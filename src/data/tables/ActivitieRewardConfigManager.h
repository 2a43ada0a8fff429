/*
 * Holds activity rewards in one table per type, so a lookup needs the type and the ID together.
 */
#pragma once

#include <vector>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

// The values are the numbers in the table's type column. The loader accepts the range from Level
// to Login, so a new type beyond either end needs that check widened too.
enum class ActivitieRewardType { Level = 1, SignIn = 2, Online = 3, Login = 4 };

struct ActivitieRewardConfig_oneRewardConfig {
    int ID = 0;
    int num = 0;
    bool isHero = false;
};

struct ActivitieRewardConfig {
    ActivitieRewardType type{};
    int ID = 0;  ///< within its type
    int requirement = 0;
    std::vector<ActivitieRewardConfig_oneRewardConfig> rewards;
};

/// The rewards for reaching levels, staying online and logging in.
class ActivitieRewardConfigManager : public ConfigManager<ActivitieRewardConfigManager> {
public:
    void loadingConfig() override;

    const IdTable<ActivitieRewardConfig>& all(ActivitieRewardType type) const { return m_byType.orBlank(type); }
    const ActivitieRewardConfig* getConfig(ActivitieRewardType type, int id) const { return all(type).find(id); }

private:
    IdTable<IdTable<ActivitieRewardConfig>, ActivitieRewardType> m_byType;
};
