/*
 * Fills one milestone cell from its table row: the bonus, the hearts needed, and a bar that stops
 * at the goal.
 */
#include "features/heroes/ui/FeedAchievementCell.h"

#include <algorithm>
#include <cstdint>

#include "base/Format.h"
#include "data/tables/FeedTables.h"

FeedAchievementCell* FeedAchievementCell::create() {
    return engine::make<FeedAchievementCell>();
}

FeedAchievementCell::FeedAchievementCell() {
    addFixedLayout("res/Module/FeedHero/FeedAchievementCell_1.ExportJson");
}

void FeedAchievementCell::updateAll(int level, int hearts, bool showLookUp) {
    const FeedAchievementConfig milestone = FeedAchievementConfigManager::getInstance()->getConfigDict().orBlank(level);
    setText("levelLabel", level);
    setText("addAbilityText", milestone.addAbilityText);
    setText("addAbilityNum", milestone.addAbilityNum);
    setText("needLoveNum", milestone.needLoveNum);
    const bool reached = hearts >= milestone.needLoveNum;
    setVisible("dacheng", reached);
    // Hearts beyond the goal are not shown: 250 of 200 reads 200/200, while 150 of 200 reads
    // 150/200 and fills the bar to 75 percent.
    const int shown = reached ? milestone.needLoveNum : hearts;
    setText("expText", formatText("%d/%d", shown, milestone.needLoveNum));
    const std::int64_t percent =
        milestone.needLoveNum > 0 && !reached ? std::int64_t{shown} * 100 / milestone.needLoveNum : 100;
    setPercent("expBar", static_cast<int>(std::clamp<std::int64_t>(percent, 0, 100)));
    // The button is just hidden here, never shown again, so a cell keeps the choice once made.
    if (!showLookUp) setShown("lookUpBtn", false);
}
