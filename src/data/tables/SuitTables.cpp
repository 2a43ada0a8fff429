/*
 * Loads suits with their bonuses by number of pieces worn, and the grades that equipment earns by
 * quality, quenching level or gems. A suit row builds a SuitStruct, which builds one SuitCellType
 * for each element of its list. Grades stay in one vector in file order, and the lookups scan it
 * by type and value.
 */
#include "data/tables/SuitTables.h"

#include <algorithm>

#include "data/tables/TableRow.h"

namespace {
constexpr int kFirstQuenchingGrade = 5;
}

SuitCellType::SuitCellType(TableRow row) : m_index(row.u8("index")), m_cellType(row.u8("type")) {
    // With type 0 the param stays 0 and the text empty, whatever else the row holds.
    if (m_cellType == 0) return;
    m_param = row.i32("param");
    m_description = row.text("descrip");
}

SuitStruct::SuitStruct(TableRow row) : m_id(row.i32("id")), m_description(row.text("descrip")) {
    for (const TableRow bonus : row["list"].elements()) m_bonuses.put(bonus.u8("index"), SuitCellType(bonus));
}

// Matches the exact count: with bonuses at 2 and 4 pieces, 3 gives nullopt and not the bonus of 2.
// An entry of type 0 counts as no bonus too.
std::optional<std::string> SuitStruct::getSuitAbilityByNum(int piecesWorn) const {
    const SuitCellType* bonus = m_bonuses.find(piecesWorn);
    if (!bonus || bonus->getCellType() == 0) return std::nullopt;
    return bonus->getDescrip();
}

void SuitConfigManager::loadingConfig() {
    readTable("SuitToJson.json", [this](TableRow root) {
        // Cleared inside the callback, so the suits already loaded stay when no table can be read.
        // The grades below are cleared first and end up empty in that case.
        m_suits.clear();
        for (const TableRow row : root.elements()) m_suits.put(row.i32("id"), SuitStruct(row));
    });
}

void EquipLightenConfigManager::loadingConfig() {
    m_grades.clear();
    readRows("EquipLightenConfig.json", [this](TableRow row) {
        m_grades.push_back({
            .type = static_cast<LightenType>(row.u8("type")),
            .iconName = row.text("iconName"),
            .quality = row.u8("quality"),
            .quenchingLevel = row.u8("quenchingLevel"),
            .describe = row.text("describe"),
            .property = row.text("property"),
            .specialDescribe = row.text("specialDescribe"),
        });
    });
}

const EquipLightenConfig* EquipLightenConfigManager::getConfig(LightenType type, int quality,
                                                               int quenchingLevel) const {
    if (type == LightenType::Quality) return ofQuality(type, quality);
    // Level 4 gives null without a search, while 5 and above need a row of exactly that level.
    if (type == LightenType::Quenching && quenchingLevel >= kFirstQuenchingGrade) {
        return ofQuenchingLevel(quenchingLevel);
    }
    return nullptr;
}

const EquipLightenConfig* EquipLightenConfigManager::getNextConfig(int quenchingLevel) const {
    // Levels 0 to 4 all lead to grade 5, and level 5 leads to 6.
    return ofQuenchingLevel(std::max(quenchingLevel + 1, kFirstQuenchingGrade));
}

const EquipLightenConfig* EquipLightenConfigManager::ofQuality(LightenType type, int quality) const {
    return findFirst(m_grades, [=](const auto& grade) { return grade.type == type && grade.quality == quality; });
}

const EquipLightenConfig* EquipLightenConfigManager::ofQuenchingLevel(int level) const {
    return findFirst(m_grades, [=](const auto& grade) {
        return grade.type == LightenType::Quenching && grade.quenchingLevel == level;
    });
}
