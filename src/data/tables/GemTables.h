#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/CurrencyType.h"
#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

class PropMes;
class TableRow;

class AddHoleStruct {
public:
    explicit AddHoleStruct(TableRow row);

    CurrencyType getCostType() const { return m_costType; }
    int getCostValue() const { return m_costValue; }

private:
    CurrencyType m_costType;
    int m_costValue;
};

/// The price of opening a gem slot, by the quality of the equipment and the slot's number (from 1).
class AddHoleCostConfigManager : public ConfigManager<AddHoleCostConfigManager> {
public:
    void loadingConfig() override;

    const AddHoleStruct* getCostByQuality(int quality, int slot) const {
        return m_byQuality.orBlank(quality).find(slot);
    }
    const AddHoleStruct* getAddHoleCost(const PropMes* item, int slot) const;

private:
    using AddHoleConfig = IdTable<AddHoleStruct>;  ///< by slot

    IdTable<AddHoleConfig> m_byQuality;
};

class RemoveDiamondCostStruct {
public:
    explicit RemoveDiamondCostStruct(TableRow row);

    CurrencyType getType() const { return m_type; }
    int getCost() const { return m_cost; }

private:
    CurrencyType m_type;
    int m_cost;
};

/// The price of taking a gem out, by the quality of the equipment.
class RemoveDiamondCostConfigManager : public ConfigManager<RemoveDiamondCostConfigManager> {
public:
    void loadingConfig() override;

    const RemoveDiamondCostStruct* getCostByQuality(int quality) const { return m_byQuality.find(quality); }
    const RemoveDiamondCostStruct* getCost(const PropMes* item) const;

private:
    IdTable<RemoveDiamondCostStruct> m_byQuality;
};

/// What a gem combines into. Chances are in hundredths of a percent.
class CombineStruct {
public:
    explicit CombineStruct(TableRow row);

    int getIdx() const { return m_index; }
    int getSourceId() const { return m_sourceId; }
    const std::string& getSourceDes() const { return m_sourceDescription; }
    int getTargetId() const { return m_targetId; }
    const std::string& getTargetDes() const { return m_targetDescription; }
    CurrencyType getCostType() const { return m_costType; }
    int getCostVal() const { return m_costValue; }
    int getBasePer() const { return m_baseChance; }
    /// The chance that an added gem brings when its quality is this much above the source gem's.
    int getProvide(int qualityDifference) const;

private:
    static constexpr int kWidestDifference = 3;

    int m_index;
    int m_sourceId;
    std::string m_sourceDescription;
    int m_targetId;
    std::string m_targetDescription;
    CurrencyType m_costType;
    int m_costValue;
    int m_baseChance;
    std::array<int, 2 * kWidestDifference + 1> m_provide{};
};

class CombineConfigManager : public ConfigManager<CombineConfigManager> {
public:
    using CombineConfig = IdTable<CombineStruct>;

    void loadingConfig() override;

    const CombineConfig& getCombineConfig() const { return m_bySource; }
    const CombineStruct* getCombineBySourceId(int gemId) const { return m_bySource.find(gemId); }
    /// The base chance plus what each added gem provides; 0 for a gem that does not combine.
    int getSuccessPer(int sourceId, const std::vector<int>& addedIds) const;
    /// The chance on the combining bench, where another gem of the same quality adds nothing. From 1 % to 100 %.
    int getBenchChance(int sourceId, std::vector<int> addedIds) const;

    static constexpr int kCertain = 10000;

private:
    CombineConfig m_bySource;
};
