/*
 * Works out bag page prices, what equipment sells for and how many stones it returns. Two tables
 * are loaded here; the refund and the stones also draw on base costs, and the refund on upgrade
 * costs and item prices, so those tables must be loaded before the calculations run.
 */
#include "data/tables/BagTables.h"

#include <algorithm>

#include "base/Numbers.h"
#include "data/tables/EquipmentGrowthTables.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/TableRow.h"

namespace {

// Packs both numbers into one key: quality 3 at level 7 is 307. Levels must stay below 100, since
// 3 at level 100 would equal 4 at level 0.
int priceKey(int quality, int powerUpLevel) {
    return quality * 100 + powerUpLevel;
}

}  // namespace

void EquipBagSellingConfigManager::loadingConfig() {
    // Empties the list first, so loading again does not double the offers.
    m_pages.clear();
    readRows("equipBagSellingConfig.json", [this](TableRow row) {
        m_pages.push_back({
            .page = row.i16("page"),
            .currency = static_cast<CurrencyType>(row.u8("currency")),
            .price = row.i32("price"),
        });
    });
}

const EquipBagSellingConfig* EquipBagSellingConfigManager::getConfigByPage(int page) const {
    return findFirst(m_pages, [page](const EquipBagSellingConfig& offer) { return offer.page == page; });
}

int EquipBagSellingConfigManager::getMaxPageNumber() const {
    // Also the answer when there are no offers.
    int highest = 0;
    for (const EquipBagSellingConfig& offer : m_pages) highest = std::max(highest, offer.page);
    return highest;
}

quipDropRandomTable::quipDropRandomTable(TableRow row)
    : m_quality(row.u8("valueType")), m_powerUpLevel(row.u8("powerLevel")), m_sellPrice(row.i32("sellPrice")) {}

void quipDropRandomTableConfigManager::loadingConfig() {
    readTable("equipDropRandomTable.json", [this](TableRow root) {
        m_prices.clear();
        for (const TableRow row : root.elements()) {
            const quipDropRandomTable price(row);
            m_prices.put(priceKey(price.getValueType(), price.getPowerLevel()), price);
        }
    });
}

int quipDropRandomTableConfigManager::getCostByQuality(int quality, int powerUpLevel) const {
    return m_prices.orBlank(priceKey(quality, powerUpLevel)).getSellPrice();
}

int quipDropRandomTableConfigManager::getCostWithUpgrades(int itemId, int quality, int upLevel) const {
    const auto* costs = EquipmentUpgradeCostConfigManager::getInstance();
    // An item at up level 4 has paid for levels 1, 2 and 3; at level 1 it has paid nothing.
    int paid = 0;
    // The item's up level is the server's; levels past the table's last cost nothing.
    for (int level = 1; level < upLevel && level <= costs->highestLevel(); ++level) {
        if (const auto* cost = costs->getCost(level, quality)) {
            paid += cost->getCostValue();
        }
    }
    // With 1000 paid and a gold_percent of 0.5 the refund is 500; an item whose own price is 800
    // still sells for 800.
    const auto refund =
        clampedWhole<int>(static_cast<float>(paid) * BaseCostConfigManager::getInstance()->gold_percent);
    return std::max(refund, EquipmentsConfigManager::GetInstance()->getSellPriceByID(itemId));
}

int quenchingValue(const EquipmentsConfig& item, unsigned randomFactor) {
    if (!item.isEquipment()) return 0;

    // Lies below the largest int, so the clamped product fits the result.
    constexpr float kMostStones = 1e9F;
    const float bySeed = static_cast<float>(randomFactor) * BaseCostConfigManager::GetInstance()->quecent_percent;
    // The item's own number is the minimum: a product of 20 against a quenchingStoneNum of 35
    // gives 35.
    return std::max(item.quenchingStoneNum, clampedWhole<int>(std::clamp(bySeed, 0.0F, kMostStones)));
}
