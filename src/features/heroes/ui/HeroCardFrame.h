#pragma once

#include <vector>

#include "data/player/Hero.h"
#include "engine/ui/ImageView.h"
#include "toolkit/Ui.h"

class VNPageView;

/// A place for one hero's head, with its level and its marks. The tag is the hero's index in its list; -1 when empty.
class HeroCardFrame : public ImageView {
public:
    static constexpr int kCardsPerPage = 10;

    static HeroCardFrame* creat();
    HeroCardFrame();

    /// Fills a page view with enough pages of empty cards for that many heroes, one at least, and returns the cards.
    static std::vector<HeroCardFrame*> addPages(VNPageView* pageView, int heroCount);

    Hero* hero() const { return m_hero; }
    /// Null empties it. The select cover stays as it is.
    void setHero(Hero* hero);
    void setSelected(bool selected) { m_selectCover->setVisible(selected); }

    /// A card grows while it is pressed, and shrinks back before either handler runs.
    void onPicked(Callback<HeroCardFrame*> handler) { m_onPicked = std::move(handler); }
    void onLeft(Callback<HeroCardFrame*> handler) { m_onLeft = std::move(handler); }

    ImageView* headView() const { return m_head; }
    ImageView* checkBox() const { return m_checkBox; }

protected:
    /// Pages of cards are turned by their buttons, not by dragging a card.
    bool passesDrags() const override;

private:
    void zoomTo(float scale);

    RefPtr<Hero> m_hero;
    ImageView* m_head;
    ImageView* m_back;
    ImageView* m_badge;
    ImageView* m_onStageMark;
    ImageView* m_linkMark;
    ImageView* m_levelIcon;
    BitmapLabel* m_levelNumber;
    ImageView* m_selectCover;
    ImageView* m_checkBox;
    Callback<HeroCardFrame*> m_onPicked;
    Callback<HeroCardFrame*> m_onLeft;
};
