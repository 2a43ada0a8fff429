#pragma once

#include <deque>

#include "data/player/Hero.h"
#include "toolkit/Screen.h"

/// The church: books of knowledge bought with stars, which strengthen every hero, and the breakthrough of epic heroes.
class ChurchUI : public Screen {
public:
    static ChurchUI* create();
    ChurchUI();
    ~ChurchUI() override;

    /// What the books learnt so far add up to, in the four attributes that the screen shows.
    struct Totals {
        int life = 0;
        int attack = 0;
        int defence = 0;
        int speed = 0;  // already in the units shown
    };
    static Totals totalsOfBooks(int learnt);

private:
    void update(float seconds) override;
    void CallbackShowHero(Hero* hero);
    void showNextBook(int learnt, int books);
    void showTotals(int learnt, int books);
    void showBooks(int learnt);
    void showBreakButton(const Hero& hero, int learnt);
    void CallbackChangeHero();
    void CallbackCloseChangeHero();
    void CallbackSetNewHero(Hero* hero);
    void CallbackLearnKnowledge();
    void CallbackLearnKnowledgeRespone();
    void CallbackLearnKnowledgeFinish();
    void floatGains();
    void starAnimDone();
    void timerUpdate(float seconds);
    void startBookAnim();
    void resetBooks();
    void CallbackBreakResponse(Hero* hero);
    void showBreakAnimdPart1(Skeleton* effect, int heroId);
    void showBreakDoneDescription();
    void InverseBreakCallBack();
    /// Undoes the breakthrough of the church hero, once the player agrees to its price. No control offers it.
    void InverseBreak();
    void changeHeroCallBack(Hero* hero);

    int m_goldPrice = 0;
    int m_starPrice = 0;
    Layout* m_cover;
    RefPtr<Hero> m_chosen;
    float m_sinceStarAnimation = 0;
    std::deque<float> m_bookAnimations;
    bool m_bookAnimating = false;
    Skeleton* m_selectEffect = nullptr;
};
