/*
 * Loads the fisheries and the whack-a-mole score tiers, each stored under its ID.
 */
#include "data/tables/SideGameTables.h"

#include "data/tables/TableRow.h"

void FishConfigManager::loadingConfig() {
    readRows("FishConfig.json", [this](TableRow row) {
        m_fisheries.put(row.u8("ID"), {.ID = row.u8("ID"), .vipLevel = row.u8("vipLevel")});
    });
}

void WhacAmoleConfigManager::loadingConfig() {
    readRows("WhacAmoleConfig.json", [this](TableRow row) {
        // Assigns the whole record, so a later row with the same ID replaces every field of the
        // earlier one.
        m_tiers.obtain(row.i32("ID")) = {
            .ID = row.i32("ID"),
            .lowestScore = row.i32("lowestScore"),
            .theHighestScore = row.i32("theHighestScore"),
            .goldNum = row.real("goldNum"),
        };
    });
}
