#pragma once

#include "data/player/Hero.h"
#include "toolkit/Screen.h"

/// Compares a hero with the legend that it would break through to, and asks the price.
class ChurchBreakInfoUI : public Screen {
public:
    static ChurchBreakInfoUI* create(Hero* hero);
    explicit ChurchBreakInfoUI(Hero* hero);

private:
    void startWork();
    void breakHero();
    void close();
    void gotoShop();

    RefPtr<Hero> m_hero;
};
