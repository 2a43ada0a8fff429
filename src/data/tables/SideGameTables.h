#pragma once

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

/// A fishery and the VIP level that it asks for.
struct FishConfig {
    int ID = 0;
    int vipLevel = 0;
};

class FishConfigManager : public ConfigManager<FishConfigManager> {
public:
    void loadingConfig() override;

    const FishConfig* getConfigByID(int id) const { return m_fisheries.find(id); }

private:
    IdTable<FishConfig> m_fisheries;
};

/// A span of whack-a-mole scores and its gold factor.
struct WhacAmoleConfig {
    int ID = 0;
    int lowestScore = 0;
    int theHighestScore = 0;
    float goldNum = 0;
};

class WhacAmoleConfigManager : public ConfigManager<WhacAmoleConfigManager> {
public:
    void loadingConfig() override;
    void removeAllConfig() { m_tiers.clear(); }

    const WhacAmoleConfig* getConfig(int id) const { return m_tiers.find(id); }

private:
    IdTable<WhacAmoleConfig> m_tiers;
};
