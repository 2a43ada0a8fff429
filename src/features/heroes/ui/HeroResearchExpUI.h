#pragma once

#include <cstdint>
#include <vector>

#include "data/items/PropMes.h"
#include "data/player/Hero.h"
#include "toolkit/Screen.h"

class HeroHexPanel;
class HeroNamePanel;
class HeroesLineSelectUI;
class LinerSelectPanel;
struct HeroResearchExpConfig;

/// Two views side by side. In one the player brews experience potion out of items; in the other the heroes of the
/// line-up spend it, one level to a press.
class HeroResearchExpUI : public Screen {
public:
    static HeroResearchExpUI* create();
    HeroResearchExpUI();
    ~HeroResearchExpUI() override;

    void onEnterFinished() override;

private:
    // Research
    void buildItemCarousel();
    void layOutItems();
    const HeroResearchExpConfig* shownOption() const;
    bool isUnlocked(int index) const;
    void showOption();
    int checkAffordable();
    void research();
    void playResearchResult();
    void endResearchResult();
    void unlockNextOption(int index);

    // Level-up
    void buildUpgradeSide();
    Hero* shownHero() const;
    void reloadHero(bool withSound);
    void showProgress();
    void stepHero(int direction);
    void upgrade();
    void playUpgradeResult();
    void playLevelUpAnimation();
    void upgradeRefused();

    void toUpgradeView();
    void toResearchView();

    Skeleton* m_bottle = nullptr;
    LinerSelectPanel* m_itemCarousel = nullptr;
    std::vector<ImageView*> m_items;
    HeroesLineSelectUI* m_heroCarousel = nullptr;
    Heroes m_stageHeroes;
    HeroNamePanel* m_namePanel = nullptr;
    HeroHexPanel* m_hexagon = nullptr;
    std::vector<Widget*> m_growthLabels;
    Layout* m_sparkleClip = nullptr;
    Skeleton* m_sparkle = nullptr;
    Layout* m_cover = nullptr;
    Props m_consumed;
    bool m_enoughItems = false;
    std::uint64_t m_potionBefore = 0;
};
