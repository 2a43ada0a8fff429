/*
 * Builds attribute sets from the base table and shows them as entries or lines of text for a given
 * seed, quality and levels. The constructor sorts each row into attributes and elements and leaves
 * unset what the row lacks. From these getAttrArr spreads, cuts, upgrades and powers up each
 * attribute in turn, while getSpecialString only powers up the elements. The same load fills
 * AbilitiShowName, which the equipment growth entries also read, so it should run before any
 * entries are built.
 */
#include "data/tables/EquipmentsAttributeConfigManager.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "data/tables/EquipmentGrowthTables.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PowerUpTables.h"
#include "data/tables/TableRow.h"
#include "net/wire/Random.h"

namespace {

constexpr int kSpreadPercent = 5;
constexpr float kPowerUpScale = 10000;

template <std::size_t Count>
std::optional<std::size_t> indexOf(const std::array<std::string_view, Count>& keys, std::string_view key) {
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return std::nullopt;
    return found - keys.begin();
}

bool isAttributeNumber(int number) {
    return number >= 1 && number <= kAttributeCount;
}

// The draw becomes -5 to 5 percent: a draw of 14 leaves 3, hence -2, and turns 200 into 196.
float spread(float value, int draw) {
    const int percent = draw % (2 * kSpreadPercent + 1) - kSpreadPercent;
    return value / 100 * static_cast<float>(100 + percent);
}

// Level 1 and a missing growth row both add nothing. A growth of 0.05 at level 3 adds 0.05 * 2 *
// 200 = 20 to a value of 200.
float upgradeGain(float value, int number, int quality, int upLevel) {
    const auto* growth = EquipGrowupConfigManager::getInstance()->getGrowupInfo(kBaseGrowthKind, quality, number);
    return growth && upLevel > 1 ? growth->getGrowUp() * static_cast<float>(upLevel - 1) * value : 0;
}

}  // namespace

EquipmentsAttributeConfig::EquipmentsAttributeConfig(TableRow row) {
    for (const auto& [key, value] : row.members()) {
        // An empty value leaves the attribute unset and so unlisted, whereas a 0 in the file is
        // stored and can get an entry.
        if (value.json().empty()) continue;
        if (const auto attribute = indexOf(kAttributeKeys, key)) {
            m_attributes[*attribute] = value.asReal();
        } else if (const auto element = indexOf(kElementKeys, key)) {
            m_elements[*element] = static_cast<float>(value.asInt());
        }
    }
}

int EquipmentsAttributeConfig::getValueByIndex(int number) const {
    return isAttributeNumber(number) ? clampedWhole<int>(m_attributes[number - 1].value_or(0)) : 0;
}

// The pointer leads into AbilitiShowName and may dangle once the names are loaded again.
const char* EquipmentsAttributeConfig::getStringByIndex(int number) {
    return isAttributeNumber(number) ? AbilitiShowName[number - 1].c_str() : nullptr;
}

float EquipmentsAttributeConfig::getOneAttr(std::string_view key) const {
    const auto index = indexOf(kAttributeKeys, key);
    return index ? m_attributes[*index].value_or(0) : 0;
}

std::vector<AttributeEntry> EquipmentsAttributeConfig::getAttrArr(unsigned seed, int powerUpLevel, int quality,
                                                                  int upLevel) const {
    std::vector<AttributeEntry> entries;
    unsigned generator = seed;
    for (int index = 0; index < kAttributeCount; ++index) {
        // One draw for every index, so that an attribute spreads alike in every set.
        const int draw = tarvel::rand_r_ex(&generator);
        if (!m_attributes[index] || index == kSuckProbIndex) continue;

        // Cut before the gain and the power-up are worked out, so both build on the value that is
        // shown.
        float value = std::trunc(seed != 0 ? spread(*m_attributes[index], draw) : *m_attributes[index]);
        // The division is between whole numbers, so a skill speed of 1250 becomes 12.
        if (index == kSkillSpeedIndex) value = static_cast<float>(clampedWhole<int>(value) / 100);

        float powerUp = 0;
        if (quality != kNoQuality && powerUpLevel > 0) {
            const auto percent =
                PowerUpEquipManager::getInstance()->getPowerUpPercent(quality, index + 1, powerUpLevel);
            if (!percent) continue;
            // A row of 500 on a value of 200 adds 10.
            powerUp = *percent / kPowerUpScale * value;
        }
        entries.push_back({AbilitiShowName[index], value, upgradeGain(value, index + 1, quality, upLevel), powerUp,
                           AttributeEntry::Type::Whole, index});
    }
    return entries;
}

std::string EquipmentsAttributeConfig::getAttrString(unsigned seed, int powerUpLevel, int quality, int upLevel) const {
    return attributeLines(getAttrArr(seed, powerUpLevel, quality, upLevel));
}

std::string EquipmentsAttributeConfig::getSpecialString(unsigned /*seed*/, int powerUpLevel, int quality) const {
    std::string text;
    for (int index = 0; index < std::ssize(m_elements); ++index) {
        if (!m_elements[index]) continue;
        // The break comes before the power-up row is asked for, so an element without one leaves an empty line.
        if (!text.empty()) text += '\n';
        float value = *m_elements[index];
        if (quality != kNoQuality) {
            const auto percent =
                PowerUpEquipManager::getInstance()->getPowerUpPercent(quality, index + 1, powerUpLevel);
            if (!percent) continue;
            // Unlike an attribute, which reports its power-up apart, an element takes it into the
            // value: a row of 500 makes 40 into 42.
            value *= *percent / kPowerUpScale + 1;
        }
        text += localized(std::string(kElementKeys[index]), double{value});
    }
    return text;
}

void EquipmentsAttributeConfigManager::loadingConfig() {
    readTable("baseAttr.json", [this](TableRow root) {
        for (const auto& [id, row] : root["data"].numberedMembers()) m_sets.put(id, EquipmentsAttributeConfig(row));
        for (int index = 0; index < kAttributeCount; ++index) {
            AbilitiShowName[index] = root["name"][kAttributeKeys[index]].text("name");
        }
    });
}
