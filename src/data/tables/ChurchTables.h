/*
 * Holds what the church offers, as records without setters, and the two managers that own them.
 * The managers hand out constant pointers and references into their tables, so a caller must look
 * a record up again after a reload. A breakthrough can be found from either of its two heroes.
 */
#pragma once

#include <string>

#include "base/CurrencyType.h"
#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

// A declaration is enough here, as the constructors below only name TableRow as a parameter; its
// full definition is needed where they are defined or called.
class TableRow;

/// An attribute set that the church offers for stars and money.
class ChurchItemStruct {
public:
    explicit ChurchItemStruct(TableRow row);

    int getIndex() const { return m_index; }
    int getAttrId() const { return m_attributeSetId; }
    const std::string& getDescrip() const { return m_description; }
    int getCostStar() const { return m_costStars; }
    CurrencyType getCostType() const { return m_costType; }
    int getCostValue() const { return m_costValue; }

private:
    int m_index;
    int m_attributeSetId;
    std::string m_description;
    int m_costStars;
    CurrencyType m_costType;
    int m_costValue;
};

class ChurchConfigManager : public ConfigManager<ChurchConfigManager> {
public:
    void loadingConfig() override;

    const IdTable<ChurchItemStruct>& getConfig() const { return m_offers; }
    // Null when no offer has this index.
    const ChurchItemStruct* getConfigByIndex(int index) const { return m_offers.find(index); }

private:
    IdTable<ChurchItemStruct> m_offers;
};

/// A breakthrough, which turns the hero getID() into the hero getNewID().
class ChurchBreakItem {
public:
    explicit ChurchBreakItem(TableRow row);

    int getID() const { return m_id; }
    const std::string& getName() const { return m_name; }
    int getBreakLevel() const { return m_breakLevel; }
    CurrencyType getCostType() const { return m_costType; }
    int getCostNum() const { return m_cost; }
    CurrencyType getReverseCostType() const { return m_reverseCostType; }
    int getReverseCostNum() const { return m_reverseCost; }
    int getNewID() const { return m_newId; }
    int getIncNum() const { return m_increment; }
    int getMaxNum() const { return m_maximum; }

private:
    int m_id;
    std::string m_name;
    int m_breakLevel;
    CurrencyType m_costType;
    int m_cost;
    CurrencyType m_reverseCostType;
    int m_reverseCost;
    int m_newId;
    int m_increment;
    int m_maximum;
};

class ChurchBreakConfigManager : public ConfigManager<ChurchBreakConfigManager> {
public:
    void loadingConfig() override;

    // Keyed by the hero before the breakthrough, which is getID() of each record.
    const IdTable<ChurchBreakItem>& getConfig() const { return m_steps; }
    // Null when no breakthrough starts from this hero.
    const ChurchBreakItem* getItemByID(int heroId) const { return m_steps.find(heroId); }
    const ChurchBreakItem* getItemByNewID(int heroId) const;

private:
    IdTable<ChurchBreakItem> m_steps;
};
