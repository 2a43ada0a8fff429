/*
 * Reads the brawl's settings from a single object, not from rows, and maps a prize to its drop
 * list.
 */
#include "data/tables/PVPTavernConfigManager.h"

#include "data/tables/TableRow.h"

void PVPTavernConfigManager::loadingConfig() {
    readTable("PvpTavern.json", [this](TableRow root) {
        m_normalCost = root.i32("normal_cost");
        m_timeGap = root.i32("time_gap");
        m_pointsGained = root.i32("jifen_get");
        m_firstAward = root.i32("first_award");
        m_secondAward = root.i32("second_award");
        m_thirdAward = root.i32("third_award");
        m_startTime = root.i32("start_time");
        m_duration = root.i32("continue_time");
        m_quickCost = root.i32("quick_cost");
        m_firstTakeInText = root.text("takein_desp_1");
        m_secondTakeInText = root.text("takein_desp_2");
        m_secondCost = root.i32("sheng_cost");
        m_weakLimit = root.i32("weak_limit");
        m_weakCollect = root.i32("weak_collect");
    });
}

// The result comes from the loaded fields, so before loading it is 0 for the three named prizes.
int PVPTavernConfigManager::getDropId(PVPTavernAward prize) const {
    switch (prize) {
        case PVPTavernAward::First: return m_firstAward;
        case PVPTavernAward::Second: return m_secondAward;
        case PVPTavernAward::Third: return m_thirdAward;
    }
    // Reached when the value is none of the named ones, such as 4 cast from an int, which an enum
    // class can hold.
    return -1;
}
