#pragma once

#include "toolkit/Screen.h"

class HeroNamePanel;

/// The upper part of the bag screen: one hero of the line-up, with the attributes and tiers that its equipment gives.
class HeroEquipUI : public View<Widget> {
public:
    /// Whether attributes have arrived on this panel since the login.
    static inline bool isFristGetAttr = false;

    static HeroEquipUI* create() { return engine::make<HeroEquipUI>(); }
    HeroEquipUI();

    void createHero(int stagePos);
    void updateHeroAttribute(int stagePos);
    void updateZhandouli(int stagePos);
    /// Whose tiers and help the buttons show.
    void setPlace(int stagePos);

private:
    void addNamePanel(Widget* layout);
    void showCard(int heroId);
    void updateLighten();
    void updateMesCall();

    HeroNamePanel* m_namePanel = nullptr;
    int m_place = 0;
    bool m_showsRates = false;
};
