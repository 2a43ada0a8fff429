/*
 * Keeps one set of brawl settings as plain fields, filled together by loadingConfig and read
 * through getters. Until then the numbers are 0 and the texts empty.
 */
#pragma once

#include <string>

#include "data/tables/BaseConfigManager.h"

// The numbering starts at 1, so a zero value names no prize and getDropId answers it with -1.
enum class PVPTavernAward { First = 1, Second = 2, Third = 3 };

/// The settings of the tavern brawl.
class PVPTavernConfigManager : public ConfigManager<PVPTavernConfigManager> {
public:
    void loadingConfig() override;

    int getNormalCost() const { return m_normalCost; }
    int getTimeGap() const { return m_timeGap; }
    /// The points that a win earns.
    int getjifenGet() const { return m_pointsGained; }
    // This and the next two are drop lists, the same ones among which getDropId chooses.
    int getFirstAward() const { return m_firstAward; }
    int getSecondAward() const { return m_secondAward; }
    int getthirdAward() const { return m_thirdAward; }
    int getstartTime() const { return m_startTime; }
    // Comes from the key "continue_time" and belongs with the start time above.
    int getContinueTime() const { return m_duration; }
    int getquickCost() const { return m_quickCost; }
    const std::string& getTakeinDescrip() const { return m_firstTakeInText; }
    // The second of the two take-in texts, from "takein_desp_2"; the getter above gives the first.
    const std::string& getTakeinDescripSend() const { return m_secondTakeInText; }
    int getShengCost() const { return m_secondCost; }
    int getweakLimit() const { return m_weakLimit; }
    int getWeakCollect() const { return m_weakCollect; }

    /// The drop list of a prize; -1 for any other value.
    int getDropId(PVPTavernAward prize) const;

private:
    int m_normalCost = 0;
    int m_timeGap = 0;
    int m_pointsGained = 0;
    int m_firstAward = 0;
    int m_secondAward = 0;
    int m_thirdAward = 0;
    int m_startTime = 0;
    int m_duration = 0;
    int m_quickCost = 0;
    std::string m_firstTakeInText;
    std::string m_secondTakeInText;
    int m_secondCost = 0;
    int m_weakLimit = 0;
    int m_weakCollect = 0;
};
