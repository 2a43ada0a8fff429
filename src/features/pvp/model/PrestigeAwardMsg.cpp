/*
 * Builds one entry of the prestige exchange from its JSON record, including the item it offers.
 */
#include "features/pvp/model/PrestigeAwardMsg.h"

#include "base/Numbers.h"

namespace {

// The server counts grades from the top: its 1 is our top grade.
constexpr int kServerGradeBase = kTopArenaGrade + 1;

}  // namespace

PrestigeAwardMsg* PrestigeAwardMsg::create(const json::Value& record) {
    auto* entry = engine::make<PrestigeAwardMsg>();
    entry->read(record);
    return entry;
}

void PrestigeAwardMsg::read(const json::Value& record) {
    m_awardId = json::getInt(record, "award_id");
    m_patType = static_cast<PRESTIGE_AWARD_TYPE>(json::getInt(record, "ilt_type"));
    m_limitNum = json::getInt(record, "limit_count");
    m_exploit = json::getInt(record, "prestige");
    m_itemType = static_cast<StoreItemType>(json::getInt(record, "item_type"));
    // The type decides which item object is made, so it is read first; with no object the item
    // record is skipped.
    m_item = ItemFactory::create(m_itemType);
    if (m_item) m_item->initWithJson(json::member(record, "item"));
    // Server grade 1 gives kTopArenaGrade and 3 gives two below it. Without a limit the grade
    // stays 0.
    if (json::has(record, "limit_grade"))
        m_grade = clampedTo<int>(std::int64_t{kServerGradeBase} - json::getInt(record, "limit_grade"));
}
