/*
 * Loads what power-ups add and what they cost. The gains are unpacked into nested tables by
 * quality, attribute number and level, while the costs stay as a JSON document that getCost reads
 * afresh on each call, so a document passed to resetData counts from the next call.
 */
#include "data/tables/PowerUpTables.h"

#include "data/tables/TableRow.h"

void PowerUpEquipManager::loadingConfig() {
    readTable("PowerUpEquip.json", [this](TableRow root) {
        m_byQuality.clear();
        for (const auto& [quality, attributes] : root.numberedMembers()) {
            // Stored empty first, then filled through the reference.
            PowerUpType& byAttribute = m_byQuality.put(quality, {});
            for (const auto& [number, levels] : attributes.numberedMembers()) {
                PowerUpPercent& byLevel = byAttribute.put(number, {});
                for (const auto& [level, percent] : levels.numberedMembers()) byLevel[level] = percent.asReal();
            }
        }
    });
}

std::optional<float> PowerUpEquipManager::getPowerUpPercent(int quality, int attributeNumber, int powerUpLevel) const {
    const PowerUpPercent& byLevel = m_byQuality.orBlank(quality).orBlank(attributeNumber);
    const auto found = byLevel.find(powerUpLevel);
    // An empty result tells a missing entry from a stored 0.
    if (found == byLevel.end()) return std::nullopt;
    return found->second;
}

void PowerUpCostManager::loadingConfig() {
    // Emptied before reading, so old prices don't remain if no new document arrives.
    m_document = Json::Value();
    readTable("PowerUpCost.json", [this](TableRow root) { resetData(root.json()); });
}

PowerUpCostInfo PowerUpCostManager::getCost(int quality, int powerUpLevel) const {
    // The document is keyed by decimal strings: quality 3 and level 5 read ["3"]["5"].
    const TableRow row = TableRow(m_document)[std::to_string(quality)][std::to_string(powerUpLevel)];
    return {
        .cost = row.i32("cost"),
        .type = row.as<CurrencyType>("type"),
        .success = row.real("success"),
        .killdown = row.real("killdown"),
    };
}
