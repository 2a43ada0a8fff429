/*
 * Declares a screen that walks through a list of heroes, lays out in pages what the next evolution
 * step of the shown one requires, and can take or undo that step. The list, the price in items and
 * heroes and the flags about that price are members, so the private methods share them instead of
 * passing them along.
 */
#pragma once

#include <vector>

#include "data/items/PropMes.h"
#include "data/player/Hero.h"
#include "toolkit/Screen.h"

class HeroesLineSelectUI;
class VNPageView;
struct HeroEvolutionLevelConfig;

/// Evolves a hero that is in use (in the line-up, linked or evolved before) by the next step of its path, or undoes
/// the last step.
class HeroEvolutionUI : public Screen {
public:
    static constexpr int kRequirementsPerPage = 5;

    static HeroEvolutionUI* create();
    HeroEvolutionUI();
    ~HeroEvolutionUI() override;

    void onEnterFinished() override;

    Hero* shownHero() const;
    // The reference points into this screen, so it must not be kept after the screen is gone.
    const Heroes& heroes() const { return m_heroes; }

private:
    // The values start at 1, so a tag of 0 matches none of these.
    enum AlertTag : int { Unevolve = 1, GoUpgrade = 2, ConfirmStandIn = 3 };

    void buildCarousel(const Hero* first);
    void dropHeroesThatLeft();
    void refresh();
    void showName(const char* name, const char* badge, const Hero& hero, int evolution);
    void showRequirements(const HeroEvolutionLevelConfig& step, const Hero& hero);
    void stepHero(int direction);
    void turnPage(int direction);
    void evolve();
    void unevolve();
    void alertOk(AlertTag tag);
    void playEvolutionResult();
    void playUnevolutionResult();
    void clearCover();

    // Counted references keep a listed Hero object alive, while the plain widget pointers below
    // count nothing.
    std::vector<RefPtr<Hero>> m_heroes;
    HeroesLineSelectUI* m_carousel = nullptr;
    VNPageView* m_pageView = nullptr;
    std::vector<Widget*> m_frames;
    Props m_consumedItems;
    Heroes m_consumedHeroes;
    bool m_requirementsMet = false;
    bool m_goldEnough = false;
    bool m_diamondsEnough = false;
    bool m_usesUniversalFragment = false;
    bool m_usesUniversalHero = false;
    Layout* m_cover = nullptr;
};
