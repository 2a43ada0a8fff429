#pragma once

#include <vector>

#include "base/CurrencyType.h"
#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

class PropMes;
class TableRow;
struct EquipmentsConfig;

struct EquipBagSellingConfig {
    int page = 0;
    CurrencyType currency = CURRENCY_TYPE_NONE;
    int price = 0;
};

/// The price of each further page of the bag.
class EquipBagSellingConfigManager : public ConfigManager<EquipBagSellingConfigManager> {
public:
    void loadingConfig() override;

    const std::vector<EquipBagSellingConfig>& getConfigArrary() const { return m_pages; }
    const EquipBagSellingConfig* getConfigByPage(int page) const;
    int getMaxPageNumber() const;

private:
    std::vector<EquipBagSellingConfig> m_pages;
};

class quipDropRandomTable {
public:
    quipDropRandomTable() = default;
    explicit quipDropRandomTable(TableRow row);

    /// The quality of the equipment.
    int getValueType() const { return m_quality; }
    int getPowerLevel() const { return m_powerUpLevel; }
    int getSellPrice() const { return m_sellPrice; }

private:
    int m_quality = 0;
    int m_powerUpLevel = 0;
    int m_sellPrice = 0;
};

/// What equipment sells for.
class quipDropRandomTableConfigManager : public ConfigManager<quipDropRandomTableConfigManager> {
public:
    void loadingConfig() override;

    /// The price by quality and power-up level; 0 when the table has no row for them.
    int getCostByQuality(int quality, int powerUpLevel) const;
    int getCostByProp(const PropMes* item) const;

    /// The refunded share of the upgrades paid, or the item's own price when that is more.
    int getCostWithUpgrades(int itemId, int quality, int upLevel) const;
    int getCostByPropAll(const PropMes* item) const;

private:
    IdTable<quipDropRandomTable> m_prices;
};

/// The power-up stones that selling a piece of equipment returns; 0 for any other item.
int quenchingValue(const EquipmentsConfig& item, unsigned randomFactor);
