#pragma once

#include "toolkit/Screen.h"

/// Shows what the last award did for the player's level: the experience bar runs, and a new level brings its skills.
/// It opens itself.
class UpgradeUI : public Screen {
public:
    static UpgradeUI* create();

    UpgradeUI();

private:
    void showBanner();
    void showProgress();
    void celebrateLevel();
    void showNewSkills();
    void close();
};
