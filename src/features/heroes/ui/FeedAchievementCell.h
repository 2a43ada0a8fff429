#pragma once

#include "toolkit/Screen.h"

/// One milestone of the love of all heroes together, and how far the player has come toward it.
class FeedAchievementCell : public Panel {
public:
    static FeedAchievementCell* create();
    FeedAchievementCell();

    void updateAll(int level, int hearts, bool showLookUp);
};
