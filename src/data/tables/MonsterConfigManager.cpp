/*
 * Fills the monster table from its file, one record for each row.
 */
#include "data/tables/MonsterConfigManager.h"

#include "data/tables/TableRow.h"

void MonsterConfigManager::loadingConfig() {
    readRows("MonsterConfig.json", [this](TableRow row) {
        // A repeated ID overwrites the earlier record, which keeps its place in the walking order.
        m_monsters.obtain(row.i32("ID")) = {
            .ID = row.i32("ID"),
            .quality = row.u8("quality"),
            .name = row.text("name"),
            .headImage = row.text("headImage"),
            .cardImage = row.text("cardImage"),
            .rating = row.text("rating"),
            .headPoint = {row.real("headX"), row.real("headY")},
        };
    });
}
