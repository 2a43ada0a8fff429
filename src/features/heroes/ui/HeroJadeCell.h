#pragma once

#include "data/player/Hero.h"
#include "toolkit/Screen.h"

/// One row of the jade list: a spare hero, the jade that it yields, and the button that converts it.
class HeroJadeCell : public Panel {
public:
    static constexpr Size kSize{640, 150};

    static HeroJadeCell* create();
    HeroJadeCell();

    Hero* hero() const { return m_hero; }
    void setHero(Hero* hero);
    void addClickEvent(Callback<HeroJadeCell*> handler) { m_onClick = std::move(handler); }
    const Widget* icon() const { return m_icon; }

private:
    RefPtr<Hero> m_hero;
    ImageView* m_icon;
    Label* m_name;
    Label* m_level;
    Label* m_beforeValue;
    Label* m_value;
    Label* m_afterValue;
    Callback<HeroJadeCell*> m_onClick;
};
