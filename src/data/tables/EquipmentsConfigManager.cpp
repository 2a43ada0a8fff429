/*
 * Reads the equipment table into records keyed by id and answers questions about items: their
 * type, quality, grade icon, suit and gem kind. Grades are text in the file and become GradeType
 * on loading, through the same text table that later names their icons. The lists of suit pieces
 * and gems are gathered anew on each call by walking all items, and they point at the stored
 * records.
 */
#include "data/tables/EquipmentsConfigManager.h"

#include "data/tables/TableRow.h"

namespace {

/// By GradeType.
constexpr std::string_view kGradeTexts[] = {"", "sss", "ss", "s", "s-", "aaa", "aa", "a", "a-", "b", "c"};

SkillDescribe readSkill(TableRow row) {
    return {.skillID = row.i32("skillID"), .description = row.text("skillDescription")};
}

EquipmentsConfig readItem(TableRow row) {
    const std::string icon = row.text("icon");
    return {
        .ID = row.i32("ID"),
        .name = row.text("name"),
        .icon = icon.empty() ? "noIcon.png" : icon,
        .type = static_cast<ItemType>(row.u8("type")),
        .quality = row.u8("quality"),
        .maxSlot = row.u8("maxSlot"),
        .maxLevel = row.u8("maxLevel"),
        .sellPrice = row.i32("sellPrice"),
        .propertyId = row.i32("propertyId"),
        .extraproperty = row.i32("extraproperty"),
        .skills = row.list("skills", readSkill),
        .overlap = row.flag("overlap"),
        .timeDuration = row.i32("timeDuration"),
        .useType = row.u8("useType"),
        .description = row.text("description"),
        .colorJson = row["colorJson"].json(),
        .diamond_upquality = row.u8("diamond_upquality"),
        .abylityType = row.as<AbilityType>("abylityType"),
        .abylityArgs = row.i32("abylityArgs"),
        .abylityArgs2 = row.i32("abylityArgs2"),
        .quenchingStoneNum = row.i32("quenchingStoneNum"),
        .diamondtype = row.u8("diamondtype"),
        .diamondTypeList = {row.i32("diamondtype1"), row.i32("diamondtype2"), row.i32("diamondtype3")},
        .grade = EquipmentsConfig::convertFromString(row.text("grade")),
    };
}

}  // namespace

// Relies on AbilityType keeping its combinable values next to each other, from CombinableFirst to
// CombinableThird.
bool EquipmentsConfig::isCombineAble() const {
    return type == ITEM_PROPS && abylityType >= AbilityType::CombinableFirst &&
           abylityType <= AbilityType::CombinableThird;
}

std::string EquipmentsConfig::getGradeIconName(GradeType grade) {
    // Checked first, as the grade serves as an index into kGradeTexts; a grade outside the range
    // yields an empty name.
    if (grade < GRADE_SSS || grade > GRADE_C) return {};
    return "common_heroRating_" + std::string(kGradeTexts[grade]) + ".png";
}

GradeType EquipmentsConfig::convertFromString(std::string_view text) {
    // Starts past the empty first text, so an item without a grade ends as GRADE_NONE. The match
    // is exact, so "SSS" in capitals does too.
    for (int grade = GRADE_SSS; grade <= GRADE_C; ++grade) {
        if (kGradeTexts[grade] == text) return static_cast<GradeType>(grade);
    }
    return GRADE_NONE;
}

void EquipmentsConfigManager::loadingConfig() {
    readRows("EquipConfig.json", [this](TableRow row) { m_items.put(row.i32("ID"), readItem(row)); });
}

int EquipmentsConfigManager::getEquipTypeByID(int id) const {
    const EquipmentsConfig* item = id == 0 ? nullptr : m_items.find(id);
    // The type is read from an unsigned byte, so -1 cannot be mistaken for a type in the file.
    return item ? item->type : -1;
}

int EquipmentsConfigManager::getQualityByID(int id) const {
    const EquipmentsConfig* item = m_items.find(id);
    return item ? item->quality : 1;
}

std::vector<const EquipmentsConfig*> EquipmentsConfigManager::getSuitBySuitID(int suitId) const {
    std::vector<const EquipmentsConfig*> pieces;
    for (const EquipmentsConfig& item : m_items) {
        // The suit id sits in abylityArgs only for suit pieces, so the ability type must be tested
        // along with it.
        if (item.abylityType == AbilityType::SuitPiece && item.abylityArgs == suitId) pieces.push_back(&item);
    }
    return pieces;
}

std::vector<const EquipmentsConfig*> EquipmentsConfigManager::getEquipByDiamondType(int gemKind) const {
    std::vector<const EquipmentsConfig*> gems;
    for (const EquipmentsConfig& item : m_items) {
        if (item.isDiamond() && item.diamondtype == gemKind) gems.push_back(&item);
    }
    return gems;
}
