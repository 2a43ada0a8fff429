/*
 * Reads the church's attribute offers and the hero breakthroughs into two tables, each record
 * taking its fields from one row in its constructor. Offers are keyed by index and breakthroughs
 * by the hero they start from.
 */
#include "data/tables/ChurchTables.h"

#include "data/tables/TableRow.h"

ChurchItemStruct::ChurchItemStruct(TableRow row)
    : m_index(row.i16("index")),
      m_attributeSetId(row.i32("attrID")),
      m_description(row.text("descrip")),
      m_costStars(row.u8("costStar")),
      m_costType(static_cast<CurrencyType>(row.u8("costType"))),
      m_costValue(row.i32("costValue")) {}

void ChurchConfigManager::loadingConfig() {
    readTable("ChurchToJson.json", [this](TableRow root) {
        // Cleared only once the root has been read, so a missing or damaged file leaves the
        // earlier offers in place.
        m_offers.clear();
        for (const TableRow row : root.elements()) m_offers.put(row.i16("index"), ChurchItemStruct(row));
    });
}

ChurchBreakItem::ChurchBreakItem(TableRow row)
    : m_id(row.i32("id")),
      m_name(row.text("name")),
      m_breakLevel(row.i16("breaklevel")),
      m_costType(row.as<CurrencyType>("costtype")),
      m_cost(row.i32("costnum")),
      m_reverseCostType(row.as<CurrencyType>("reversecosttype")),
      m_reverseCost(row.i32("reversecostnum")),
      m_newId(row.i32("newid")),
      m_increment(row.i32("incnum")),
      m_maximum(row.i32("maxnum")) {}

void ChurchBreakConfigManager::loadingConfig() {
    readTable("ChurchBreakToJson.json", [this](TableRow root) {
        m_steps.clear();
        for (const TableRow row : root.elements()) m_steps.put(row.i32("id"), ChurchBreakItem(row));
    });
}

// The table is keyed by the old hero's id, so finding a step by its resulting hero takes a walk
// through the steps.
const ChurchBreakItem* ChurchBreakConfigManager::getItemByNewID(int heroId) const {
    return findFirst(m_steps, [heroId](const ChurchBreakItem& step) { return step.getNewID() == heroId; });
}
