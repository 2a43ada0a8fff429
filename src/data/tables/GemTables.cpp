/*
 * Loads the prices of opening a gem slot and of taking a gem out, and the recipes for combining
 * gems, and works out the chance that a combination succeeds. A recipe is found by its source gem,
 * and the gems added to it raise the chance by how their quality compares with the source's.
 * Qualities come from EquipmentsConfigManager, so its table must be loaded before a chance is
 * asked for.
 */
#include "data/tables/GemTables.h"

#include <algorithm>
#include <cstdlib>

#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/TableRow.h"

AddHoleStruct::AddHoleStruct(TableRow row)
    : m_costType(static_cast<CurrencyType>(row.u8("costType"))), m_costValue(row.i32("costValue")) {}

void AddHoleCostConfigManager::loadingConfig() {
    readTable("addholecost.json", [this](TableRow root) {
        m_byQuality.clear();
        for (const auto& [quality, slots] : root.numberedMembers()) {
            m_byQuality.put(quality, slots.numberedRecords<AddHoleStruct>());
        }
    });
}

RemoveDiamondCostStruct::RemoveDiamondCostStruct(TableRow row)
    : m_type(row.as<CurrencyType>("costType")), m_cost(row.i32("costValue")) {}

void RemoveDiamondCostConfigManager::loadingConfig() {
    readTable("removeDiamondCost.json",
              [this](TableRow root) { m_byQuality = root.numberedRecords<RemoveDiamondCostStruct>(); });
}

CombineStruct::CombineStruct(TableRow row)
    : m_index(row.i16("idx")),
      m_sourceId(row.i32("sourceid")),
      m_sourceDescription(row.text("sourcedes")),
      m_targetId(row.i32("targetid")),
      m_targetDescription(row.text("targetdes")),
      m_costType(row.as<CurrencyType>("costtype")),
      m_costValue(row.i32("costval")),
      m_baseChance(row.i32("baseper")) {
    // The columns are named "-3" to "3", and the shift by 3 makes them indexes 0 to 6: column "-1"
    // is kept at index 2.
    for (int difference = -kWidestDifference; difference <= kWidestDifference; ++difference) {
        m_provide[difference + kWidestDifference] = row.i32(std::to_string(difference));
    }
}

// The range test comes first because a difference beyond 3 either way has no place in the array.
int CombineStruct::getProvide(int qualityDifference) const {
    return std::abs(qualityDifference) > kWidestDifference ? 0 : m_provide[qualityDifference + kWidestDifference];
}

void CombineConfigManager::loadingConfig() {
    readTable("combineToJson.json", [this](TableRow root) {
        m_bySource.clear();
        for (const TableRow row : root.elements()) m_bySource.put(row.i32("sourceid"), CombineStruct(row));
    });
}

// An id listed twice counts twice. With a base of 2000 and two added gems that provide 1500 each,
// the result is 5000; the sum is not capped here.
int CombineConfigManager::getSuccessPer(int sourceId, const std::vector<int>& addedIds) const {
    const CombineStruct* recipe = getCombineBySourceId(sourceId);
    if (!recipe) return 0;

    const auto* items = EquipmentsConfigManager::GetInstance();
    int chance = recipe->getBasePer();
    for (const int id : addedIds)
        chance += recipe->getProvide(items->getQualityByID(id) - items->getQualityByID(sourceId));
    return chance;
}

int CombineConfigManager::getBenchChance(int sourceId, std::vector<int> addedIds) const {
    const auto* items = EquipmentsConfigManager::GetInstance();
    // Copies of the source gem itself stay in the list. The list is this method's own copy, so the
    // caller's is not shortened.
    std::erase_if(addedIds, [&](int id) {
        return id != sourceId && items->getQualityByID(id) == items->getQualityByID(sourceId);
    });

    const int chance = getSuccessPer(sourceId, addedIds);
    // A sum of 0 or less becomes 100, which is 1 %, and 12000 becomes 10000. A source without a
    // recipe gets the 1 % too, since getSuccessPer gives 0 for it.
    return chance <= 0 ? kCertain / 100 : std::min(chance, kCertain);
}
