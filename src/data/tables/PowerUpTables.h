#pragma once

#include <json/value.h>

#include <optional>
#include <unordered_map>

#include "base/CurrencyType.h"
#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

class PropMes;

/// What power-ups add to an attribute, in ten-thousandths of its value.
class PowerUpEquipManager : public ConfigManager<PowerUpEquipManager> {
public:
    void loadingConfig() override;

    std::optional<float> getPowerUpPercent(int quality, int attributeNumber, int powerUpLevel) const;

private:
    using PowerUpPercent = std::unordered_map<int, float>;  ///< by power-up level
    using PowerUpType = IdTable<PowerUpPercent>;            ///< by attribute number

    IdTable<PowerUpType> m_byQuality;
};

struct PowerUpCostInfo {
    int cost = 0;
    CurrencyType type = CURRENCY_TYPE_NONE;
    float success = 0;
    float killdown = 0;
};

/// The price and odds of power-ups: the one table that the server may replace while the game runs.
class PowerUpCostManager : public ConfigManager<PowerUpCostManager> {
public:
    void loadingConfig() override;
    void resetData(const Json::Value& document) { m_document = document; }
    const Json::Value& document() const { return m_document; }

    /// The cost of reaching that power-up level; all zeros when the table has no such row.
    PowerUpCostInfo getCost(int quality, int powerUpLevel) const;
    /// The cost of the item's next power-up level.
    PowerUpCostInfo getCostF(const PropMes* item) const;

private:
    Json::Value m_document;
};
