#pragma once

#include <vector>

#include "base/ArenaGrade.h"
#include "base/Json.h"
#include "data/items/BaseItem.h"
#include "data/items/ItemFactory.h"
#include "engine/core/RefPtr.h"

/// How often an exchange entry may be taken.
enum PRESTIGE_AWARD_TYPE : int { PRESTIGE_AWARD_DAILY = 1, PRESTIGE_AWARD_ONCE = 2 };

/// One entry of the prestige exchange: an item for prestige, from an arena grade on, a limited number of times.
class PrestigeAwardMsg : public engine::Object {
public:
    static PrestigeAwardMsg* create(const json::Value& record);

    int getAwardId() const { return m_awardId; }
    PRESTIGE_AWARD_TYPE getPatType() const { return m_patType; }
    int getLimitNum() const { return m_limitNum; }
    void setLimitNum(int count) { m_limitNum = count; }
    /// Null when the kind makes no item.
    BaseItem* getItem() const { return m_item; }
    int getExploit() const { return m_exploit; }
    StoreItemType getItemType() const { return m_itemType; }
    /// The lowest grade that may take it.
    ArenaGrade getGrade() const { return m_grade; }

private:
    void read(const json::Value& record);

    int m_awardId = 0;
    PRESTIGE_AWARD_TYPE m_patType = PRESTIGE_AWARD_DAILY;
    int m_limitNum = 0;
    engine::RefPtr<BaseItem> m_item;
    int m_exploit = 0;
    StoreItemType m_itemType = STORE_ITEM_TYPE_UNKNOWN;
    ArenaGrade m_grade = 0;
};

using PrestigeAwards = std::vector<engine::RefPtr<PrestigeAwardMsg>>;
