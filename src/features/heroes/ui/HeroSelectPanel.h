#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/player/Hero.h"
#include "toolkit/Screen.h"

class HeroCardFrame;
class VNPageView;

/// Pages of hero cards on a board that slides up over another screen. Its owner opens it once as a pop-up, and may add
/// buttons to the board, "bagPanel". While hidden it lets every touch through.
class HeroSelectPanel : public Screen {
public:
    static HeroSelectPanel* createWithDefaultHero(Hero* selected, bool withMask);
    HeroSelectPanel(Hero* selected, bool withMask);

    void show();
    void hide();
    void prevPage();
    void nextPage();

    Hero* selectedHero() const { return m_selectedHero; }
    /// Turns to the hero's page. Null selects nobody.
    void changeSelectedHero(Hero* hero);
    /// Offers these instead of the whole bag, or the bag again. It clears the selection.
    void setSelectableHeroes(std::optional<Heroes> heroes);
    void refreshCards();
    /// For when the bag has outgrown the pages.
    void reloadNewPageView();

    /// The listener says whether the pressed hero may be selected.
    void addSelectEvent(std::function<bool(Hero*)> listener) { m_onSelect = std::move(listener); }
    /// As the board starts to leave, and when it has gone.
    void addHideEvent(Callback<> listener) { m_onHide = std::move(listener); }
    void addHideDoneEvent(Callback<> listener) { m_onHideDone = std::move(listener); }

private:
    void buildBoard();
    Button* addPageButton(const char* name, float x);
    const Heroes& source() const;
    void turnPage(int direction);
    void pageViewChanged();
    void cardPressed(HeroCardFrame* card);
    /// Returns the card of the selected hero, if it has one.
    HeroCardFrame* markSelectedCard();
    void slideBoardTo(float y);
    void hideDone();

    bool m_withMask;
    Layout* m_root;
    ImageView* m_mask = nullptr;
    Layout* m_board = nullptr;
    Layout* m_pageArea = nullptr;
    VNPageView* m_pageView = nullptr;
    std::vector<HeroCardFrame*> m_cards;

    RefPtr<Hero> m_selectedHero;
    std::optional<Heroes> m_selectableHeroes;

    std::function<bool(Hero*)> m_onSelect;
    Callback<> m_onHide;
    Callback<> m_onHideDone;
};
