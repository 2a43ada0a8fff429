// The price lookups that take an item. They stand here so that the tables need not know the item classes.

#include "base/Numbers.h"
#include "data/items/PropMes.h"
#include "data/tables/BagTables.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/GemTables.h"
#include "data/tables/PowerUpTables.h"

namespace {

// Takes the quality from the design table by id, not from the item's own getColorType(). The item
// is dereferenced unchecked, so it must not be null.
int qualityOf(const PropMes* item) {
    return EquipmentsConfigManager::GetInstance()->getQualityByID(item->getId());
}

}  // namespace

PowerUpCostInfo PowerUpCostManager::getCostF(const PropMes* item) const {
    // Prices the step to the next level: an item at level 3 looks up level 4. The saturating sum
    // keeps the largest int from overflowing.
    return getCost(qualityOf(item), saturatingAdd(item->level, 1));
}

const AddHoleStruct* AddHoleCostConfigManager::getAddHoleCost(const PropMes* item, int slot) const {
    return getCostByQuality(qualityOf(item), slot);
}

const RemoveDiamondCostStruct* RemoveDiamondCostConfigManager::getCost(const PropMes* item) const {
    return getCostByQuality(qualityOf(item));
}

int quipDropRandomTableConfigManager::getCostByProp(const PropMes* item) const {
    // Uses the level that the item has now, not the next one.
    return getCostByQuality(qualityOf(item), item->level);
}

int quipDropRandomTableConfigManager::getCostByPropAll(const PropMes* item) const {
    // Here the quality is the one stored in the item, not the table's.
    return getCostWithUpgrades(item->getId(), item->getColorType(), static_cast<int>(item->up_level));
}
