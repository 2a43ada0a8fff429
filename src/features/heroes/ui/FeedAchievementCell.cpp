#include "features/heroes/ui/FeedAchievementCell.h"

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
    const int shown = reached ? milestone.needLoveNum : hearts;
    setText("expText", formatText("%d/%d", shown, milestone.needLoveNum));
    setPercent("expBar", milestone.needLoveNum > 0 && !reached ? shown * 100 / milestone.needLoveNum : 100);
    if (!showLookUp) setShown("lookUpBtn", false);
}
