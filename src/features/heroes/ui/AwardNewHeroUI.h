#pragma once

#include "data/player/Hero.h"
#include "toolkit/Screen.h"

struct HeroConfig;

/// Presents heroes one at a time: those just won, or one that the player asks about. A tap goes on to the next.
class HeroSkillSlotPanel;

class AwardNewHeroUI : public Screen {
public:
    static AwardNewHeroUI* createWithHeroes(Heroes heroes, bool skillTouchEnable);
    AwardNewHeroUI(Heroes heroes, bool skillTouchEnable);
    ~AwardNewHeroUI() override;

private:
    void showNextHero();
    void showIdentity(const Hero& hero, const HeroConfig& config);
    void showAttributes(const Hero& hero, const HeroConfig& config);
    void showSkills(Hero* hero);
    void playEntrance();
    void advance();
    void turnPage();
    void buildInfoPage(ScrollView* view) const;
    void gotoCollectionMission();

    Heroes m_queue;
    bool m_skillTouchEnable;
    int m_heroId = 0;
    Layout* m_background;
    Layout* m_cover;
    Widget* m_heroLayout = nullptr;
    WeakPtr<HeroSkillSlotPanel> m_skillPanel;  // goes with the hero's layout
    bool m_infoPageBuilt = false;
    bool m_leaving = false;
};
