/*
 * Loads the activity rewards, filing each accepted row by type and then by ID.
 */
#include "data/tables/ActivitieRewardConfigManager.h"

#include "data/tables/TableRow.h"

namespace {

ActivitieRewardConfig_oneRewardConfig readReward(TableRow row) {
    return {.ID = row.i32("ID"), .num = row.i16("num"), .isHero = row.flag("isHero")};
}

}  // namespace

void ActivitieRewardConfigManager::loadingConfig() {
    readRows("ActivitieRewardConfig.json", [this](TableRow row) {
        const auto type = row.as<ActivitieRewardType>("type");
        // Rows with a type outside 1 to 4 are dropped before they can create a group.
        if (type < ActivitieRewardType::Level || type > ActivitieRewardType::Login) return;
        // Two levels of lookup let ID 1 exist under both Level and Online.
        m_byType.obtain(type).obtain(row.i32("ID")) = {
            .type = type,
            .ID = row.i32("ID"),
            .requirement = row.i16("requirement"),
            .rewards = row.list("rewards", readReward),
        };
    });
}
