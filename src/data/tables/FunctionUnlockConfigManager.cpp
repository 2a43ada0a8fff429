/*
 * Fills the table of feature unlock rules from its JSON rows, keyed by rule id.
 */
#include "data/tables/FunctionUnlockConfigManager.h"

#include "data/tables/TableRow.h"

void FunctionUnlockConfigManager::loadingConfig() {
    readRows("FunctionUnlockConfig.json", [this](TableRow row) {
        // The whole entry is replaced, so m_alreadyUnlock, which is not listed, starts at false
        // again. The cast of conditionType checks nothing: a number outside the enumerators is
        // kept, and the rules give such values a meaning of their own.
        m_features.obtain(row.i16("ID")) = {
            .ID = row.i16("ID"),
            .conditionType = UnlockCondition(row.i32("conditionType")),
            .para1 = row.i32("para1"),
            .para2 = row.i32("para2"),
            .showPerformanceID = row.i32("showPerformanceID"),
            .unlockText1 = row.text("unlockText1"),
            .unlockText2 = row.text("unlockText2"),
            .unlockIcon = row.text("unlockIcon"),
            .unlockTitle = row.text("unlockTitle"),
            .noAlert = row.flag("noAlert"),
            .unlockToGuideID = row.i32("unlockToGuideID"),
            .lockedAlert = row.text("lockedAlert"),
        };
    });
}
