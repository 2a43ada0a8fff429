#pragma once

#include <optional>

#include "data/tables/Attributes.h"
#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

class TableRow;

/// A numbered set of attributes and element damages, which items, heroes and levels point to.
class EquipmentsAttributeConfig {
public:
    EquipmentsAttributeConfig() = default;
    explicit EquipmentsAttributeConfig(TableRow row);

    /// The value and the display name of an attribute number (from 1); 0 and null when there is none.
    int getValueByIndex(int number) const;
    static const char* getStringByIndex(int number);
    /// The attribute of that key; 0 when the set lacks it.
    float getOneAttr(std::string_view key) const;
    /// The element damage of that index in kElementKeys; 0 when the set lacks it.
    float elementDamage(int index) const { return m_elements.at(index).value_or(0); }

    /// The attributes as an item shows them. A seed other than 0 spreads each by up to 5 %. An attribute whose
    /// power-up row is missing is left out.
    std::vector<AttributeEntry> getAttrArr(unsigned seed, int powerUpLevel, int quality, int upLevel) const;
    std::string getAttrString(unsigned seed, int powerUpLevel, int quality, int upLevel) const;
    /// One line for each element damage, which is never spread.
    std::string getSpecialString(unsigned seed, int powerUpLevel, int quality) const;

private:
    std::array<std::optional<float>, kAttributeCount> m_attributes;
    std::array<std::optional<float>, kElementKeys.size()> m_elements;
};

/// The attribute sets by id, and the source of AbilitiShowName.
class EquipmentsAttributeConfigManager : public ConfigManager<EquipmentsAttributeConfigManager> {
public:
    void loadingConfig() override;

    const EquipmentsAttributeConfig* getConfigByID(int id) const { return m_sets.find(id); }
    int getValueByIdAndIndex(int id, int number) const { return m_sets.orBlank(id).getValueByIndex(number); }
    float getValueByIdAndKey(int id, std::string_view key) const { return m_sets.orBlank(id).getOneAttr(key); }

private:
    IdTable<EquipmentsAttributeConfig> m_sets;
};
