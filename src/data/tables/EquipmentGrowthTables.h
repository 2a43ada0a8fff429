#pragma once

#include "base/CurrencyType.h"
#include "data/tables/Attributes.h"
#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

class TableRow;

inline constexpr int kBaseGrowthKind = 1;
inline constexpr int kAttachedGrowthKind = 2;

/// How one attribute grows on equipment of one quality.
class EquipGrowupItem {
public:
    explicit EquipGrowupItem(TableRow row);

    /// The share of the base value that each upgrade adds.
    float getGrowUp() const { return m_growUp; }
    float getWeight() const { return m_weight; }
    /// The last digit says how the value is shown (0 whole, 1 or 2 percent); the digits before it are the value.
    float getOrig() const { return m_orig; }

private:
    float m_growUp;
    float m_weight;
    float m_orig;
};

/// How one attribute grows, by quality.
class EquipGrowupStruct {
public:
    explicit EquipGrowupStruct(TableRow row);

    const IdTable<EquipGrowupItem>& getProperArr() const { return m_byQuality; }
    const std::string& getDescrip() const { return m_description; }
    const EquipGrowupItem* getGrowupInfo(int quality) const { return m_byQuality.find(quality); }

private:
    IdTable<EquipGrowupItem> m_byQuality;
    std::string m_description;
};

/// What upgrades add to equipment, by kind, attribute number and quality.
class EquipGrowupConfigManager : public ConfigManager<EquipGrowupConfigManager> {
public:
    void loadingConfig() override;

    const EquipGrowupItem* getGrowupInfo(int kind, int quality, int number) const;
    /// The entries of the listed attribute numbers. A seed other than 0 spreads each by up to 50 %.
    std::vector<AttributeEntry> getAttatchArr(unsigned seed, const std::vector<int>& numbers, int powerUpLevel,
                                              int upLevel, int quality, int kind) const;
    std::string getAttatchAttr(unsigned seed, const std::vector<int>& numbers, int powerUpLevel, int upLevel,
                               int quality, int kind) const;

private:
    IdTable<IdTable<EquipGrowupStruct>> m_byKind;
};

/// The experience and money that one upgrade level involves.
class EquipmentUpgradeCostItem {
public:
    explicit EquipmentUpgradeCostItem(TableRow row);

    int getNeed() const { return m_need; }
    int getTotal() const { return m_total; }
    /// The experience that an item of this level gives when it is fed to another.
    int getOffer() const { return m_offer; }
    CurrencyType getCostType() const { return m_costType; }
    int getCostValue() const { return m_costValue; }

private:
    int m_need;
    int m_total;
    int m_offer;
    CurrencyType m_costType;
    int m_costValue;
};

class EquipmentUpgradeCostConfigManager : public ConfigManager<EquipmentUpgradeCostConfigManager> {
public:
    void loadingConfig() override;

    const EquipmentUpgradeCostItem* getCost(int upLevel, int quality) const {
        return m_byLevel.orBlank(upLevel).find(quality);
    }
    /// The highest up level that has a row, 0 when none has.
    int highestLevel() const { return m_highestLevel; }

private:
    IdTable<IdTable<EquipmentUpgradeCostItem>> m_byLevel;
    int m_highestLevel = 0;
};
