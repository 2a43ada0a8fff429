/*
 * Declares the hero bag screen, which keeps plain pointers to the widgets that it builds and finds
 * the chosen hero through the selected card. The event handlers are private, while the selection,
 * the cards and the multi-select switch are open to other code.
 */
#pragma once

#include <vector>

#include "toolkit/Screen.h"

class Hero;
class HeroCardFrame;
class HeroHexPanel;
class HeroNamePanel;
class HeroSkillSlotPanel;
class VNPageView;

/// The hero bag: every hero as a card, ten to a page, and the chosen one's picture, attributes and skills.
class HeroesMainUI : public Screen {
public:
    static HeroesMainUI* create(bool unused = false);
    HeroesMainUI();
    ~HeroesMainUI() override;

    void onEnterFinished() override;

    // Null when nothing is selected.
    Hero* selectedHero() const;
    const std::vector<HeroCardFrame*>& cards() const { return m_cards; }
    // Change it through pressMultiSelect, which also brings the ticks, frames and boxes into line.
    bool m_multiSelect = false;
    /// Ticks the heroes that may be given up.
    void pressMultiSelect();

private:
    void build();
    void reloadNewPageView();
    void pageViewChanged();
    void prevPage();
    void nextPage();
    void refreshCards();
    void reloadMonsterView();
    void showLinks(const Hero& hero);
    void clearDetails();
    void cardPressed(HeroCardFrame* card);
    void cancelEvent(HeroCardFrame* card);
    void clearNewMark(HeroCardFrame* card);
    void forgetSelection();
    void heroConvertToExpCall();
    void effectAnimEnd();
    void heroUpgradeCall();
    void heroOnStageCall();
    void heroSellDoneCall();
    void heroConvertToJadeCall();
    void showLinkSkillInfo();
    void checkUnlockState();
    void contractExchange();
    void analyzeJade();
    void showHeroInfo();
    void showCheckBoxes();

    VNPageView* m_pageView = nullptr;
    // Indexed by bp_pos. Building the pages again replaces these cards, so do not keep pointers
    // from cards() across a change of the hero list.
    std::vector<HeroCardFrame*> m_cards;
    HeroCardFrame* m_selectedCard = nullptr;
    std::vector<HeroCardFrame*> m_tickedCards;
    ImageView* m_monsterImage = nullptr;
    float m_monsterBaseY = 0;
    HeroHexPanel* m_hexagon = nullptr;
    HeroSkillSlotPanel* m_skillPanel = nullptr;
    ImageView* m_careerIcon = nullptr;
    HeroNamePanel* m_namePanel = nullptr;
    // Swallows touches while the conversion effect plays.
    Layout* m_overlay = nullptr;
};
