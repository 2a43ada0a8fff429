/*
 * Works out attribute entries for equipment from growth rows, which are found by kind, then
 * attribute number, then quality. For each listed number getAttatchArr draws a spread, takes the
 * base value, works out the upgrade gain and the power-up, and lets makeEntry choose how the
 * result is shown. Names come from AbilitiShowName and power-up rows from PowerUpEquipManager, so
 * both should be loaded first. The upgrade cost table is separate and goes by up level and
 * quality.
 */
#include "data/tables/EquipmentGrowthTables.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "data/tables/PowerUpTables.h"
#include "data/tables/TableRow.h"
#include "net/wire/Random.h"

namespace {

constexpr int kSpreadPercent = 50;
constexpr float kPowerUpScale = 1000;

// Drops the display digit, then scales and cuts to a whole number. An orig of 1250 gives 125, and
// a spread of 30 makes that 162.5, cut to 162. Skill speed is divided by 10 before the spread and
// keeps its fraction until the cut.
float baseValue(const EquipGrowupItem& growth, int index, int spreadPercent) {
    auto base = static_cast<float>(clampedWhole<int>(growth.getOrig()) / 10);
    if (index == kSkillSpeedIndex) base /= 10;
    if (spreadPercent != 0) base = base * static_cast<float>(100 + spreadPercent) / 100;
    return std::trunc(base);
}

// The last digit of orig picks the form: 1250 shows whole numbers, while 1251 shows base and gain
// divided by 100 as percentages. An index outside the attributes gets an empty name.
AttributeEntry makeEntry(const EquipGrowupItem& growth, int index, float base, float gain, float powerUp) {
    const std::string name = index >= 0 && index < kAttributeCount ? AbilitiShowName[index] : "";
    switch (clampedWhole<int>(growth.getOrig()) % 10) {
        case 0: return {name, base, gain, powerUp, AttributeEntry::Type::Whole};
        case 1:
        case 2: return {name, base / 100, gain / 100, powerUp, AttributeEntry::Type::Percent};
        default: return {name, 0, 0, powerUp, AttributeEntry::Type::NameOnly};
    }
}

}  // namespace

// The division by 10 is between whole numbers and drops the last digit: a growup of 1234 becomes
// 123 and then 0.0123.
EquipGrowupItem::EquipGrowupItem(TableRow row)
    : m_growUp(static_cast<float>(row.i32("growup") / 10 / 10000.0)),
      m_weight(row.real("weight")),
      m_orig(row.real("orig")) {}

EquipGrowupStruct::EquipGrowupStruct(TableRow row) : m_description(row.text("descrip")) {
    for (const auto& [name, item] : row.members()) {
        if (name != "descrip") m_byQuality.put(memberNumber(name), EquipGrowupItem(item));
    }
}

void EquipGrowupConfigManager::loadingConfig() {
    readTable("EquipGrowUpToJson.json", [this](TableRow root) {
        for (const int kind : {kBaseGrowthKind, kAttachedGrowthKind}) {
            m_byKind.put(kind, root[std::to_string(kind)].numberedRecords<EquipGrowupStruct>());
        }
    });
}

const EquipGrowupItem* EquipGrowupConfigManager::getGrowupInfo(int kind, int quality, int number) const {
    const EquipGrowupStruct* attribute = m_byKind.orBlank(kind).find(number);
    return attribute ? attribute->getGrowupInfo(quality) : nullptr;
}

std::vector<AttributeEntry> EquipGrowupConfigManager::getAttatchArr(unsigned seed, const std::vector<int>& numbers,
                                                                    int powerUpLevel, int upLevel, int quality,
                                                                    int kind) const {
    std::vector<AttributeEntry> entries;
    unsigned generator = seed;
    for (const int number : numbers) {
        // Drawn before any number is skipped, so that a 0 in the list still uses up its draw and
        // the later numbers keep theirs. The remainder of 101, less 50, gives -50 to 50.
        const int spreadPercent = tarvel::rand_r_ex(&generator) % (2 * kSpreadPercent + 1) - kSpreadPercent;
        const EquipGrowupItem* growth = number == 0 ? nullptr : getGrowupInfo(kind, quality, number);
        const int index = number - 1;
        if (!growth || index == kSuckProbIndex) continue;

        const float base = baseValue(*growth, index, seed != 0 ? spreadPercent : 0);
        // Level 1 adds nothing. With a growth of 0.05 and a base of 200, level 4 adds 0.05 * 3 *
        // 200 = 30.
        const float gain = upLevel > 1 ? growth->getGrowUp() * static_cast<float>(upLevel - 1) * base : 0;
        float powerUp = 0;
        if (quality != kNoQuality) {
            // Unlike an attribute set, these entries take the power-up row of the index, in thousandths.
            const auto percent = PowerUpEquipManager::getInstance()->getPowerUpPercent(quality, index, powerUpLevel);
            if (!percent) continue;
            powerUp = *percent / kPowerUpScale * base;
        }
        entries.push_back(makeEntry(*growth, index, base, gain, powerUp));
    }
    return entries;
}

std::string EquipGrowupConfigManager::getAttatchAttr(unsigned seed, const std::vector<int>& numbers, int powerUpLevel,
                                                     int upLevel, int quality, int kind) const {
    return attributeLines(getAttatchArr(seed, numbers, powerUpLevel, upLevel, quality, kind));
}

EquipmentUpgradeCostItem::EquipmentUpgradeCostItem(TableRow row)
    : m_need(row.i32("need")),
      m_total(row.i32("total")),
      m_offer(row.i32("offer")),
      m_costType(row.as<CurrencyType>("costtype")),
      m_costValue(row.i32("costvalue")) {}

void EquipmentUpgradeCostConfigManager::loadingConfig() {
    readTable("EquipGrowUpCostToJson.json", [this](TableRow root) {
        m_byLevel.clear();
        // Reset along with the rows, or a shorter table would keep the old highest level.
        m_highestLevel = 0;
        for (const auto& [level, qualities] : root.numberedMembers()) {
            m_byLevel.put(level, qualities.numberedRecords<EquipmentUpgradeCostItem>());
            m_highestLevel = std::max(m_highestLevel, level);
        }
    });
}
