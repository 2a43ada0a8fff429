/*
 * Follows nextSkillID through the skill table to find where potions or experience carry a skill,
 * with one cap test for both.
 */
#include "features/heroes/model/SkillGrowth.h"

#include <algorithm>

#include "base/Numbers.h"
#include "data/tables/SkillConfigManager.h"

namespace skill_growth {

const SkillConfig* rowOf(int skillId) {
    return SkillConfigManager::GetInstance()->getSkillConfigBySkillID(skillId);
}

bool isAtCap(const SkillConfig* row) {
    return !row || row->level >= kLevelCap || row->upNeedExp <= 0 || row->nextSkillID == 0 || !rowOf(row->nextSkillID);
}

Pour planPour(int skillId, int expInRow, int available) {
    const SkillConfig* row = rowOf(skillId);
    if (isAtCap(row) || available < 1) return {0, skillId};

    // With upNeedExp 100 and expInRow 30, 70 are missing: 50 potions stay in the row, 90 pour 70
    // and move on.
    const int missing = std::max(0, saturatingSub(row->upNeedExp, expInRow));
    if (available < missing) return {available, skillId};
    return {missing, row->nextSkillID};
}

int skillIdForExp(int skillId, int totalExp) {
    // A table that loops must not hang the caller.
    for (int step = 0; step < kLevelCap; ++step) {
        const SkillConfig* row = rowOf(skillId);
        // With totalCostExp 100 and upNeedExp 50, 149 stays and 150 moves on.
        if (isAtCap(row) || totalExp < saturatingAdd(row->totalCostExp, row->upNeedExp)) break;
        skillId = row->nextSkillID;
    }
    return skillId;
}

}  // namespace skill_growth
