#pragma once

#include "data/player/Hero.h"
#include "toolkit/Screen.h"

/// The board that rises with a hero's link bonuses, and lights the one that its evolution has opened. It opens itself
/// as a pop-up, and may be hidden and shown again.
class HeroLinkSkilPopView : public Screen {
public:
    static HeroLinkSkilPopView* create(Hero* hero, bool show);
    explicit HeroLinkSkilPopView(Hero* hero);

    void setHero(Hero* hero);
    void show();
    /// A tap on the dark ground hides it for good.
    void hide(bool forGood = false);
    void hideWithRemoveSelf(bool remove) { hide(remove); }
    /// Where the board stands while shown.
    void setShownY(float y) { m_shownY = y; }

private:
    void startWork(bool show);
    void reloadView();

    RefPtr<Hero> m_hero;
    Widget* m_blackBack = nullptr;
    Widget* m_board = nullptr;
    bool m_shown = false;
    float m_shownY;
    float m_hiddenY;
};
