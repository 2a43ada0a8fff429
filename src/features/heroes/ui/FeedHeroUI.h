#pragma once

#include <map>

#include "toolkit/Screen.h"

class FeedAchievementCell;

/// The feeding screen: the heroes of the line-up, their love, the bonus of each love level, and the milestones.
class FeedHeroUI : public Screen {
public:
    static FeedHeroUI* create();
    FeedHeroUI();
    ~FeedHeroUI() override;

private:
    void setUpHeads();
    void showHero();
    void refreshHeads();
    void refreshLove(bool showGain);
    void refreshFood();
    void floatGain();
    void buildAttributeList();
    void update(float seconds) override;
    void levelUp();
    void feed();
    void openMilestones();
    void closeMilestones();
    void close();

    int m_slot = 0;
    FeedAchievementCell* m_summary = nullptr;
    Label* m_gain = nullptr;
    Skeleton* m_feedEffect = nullptr;
    std::map<int, Widget*> m_rows;  // by love level
};
