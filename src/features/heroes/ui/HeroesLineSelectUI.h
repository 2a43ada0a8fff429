#pragma once

#include <vector>

#include "data/player/Hero.h"
#include "features/heroes/ui/SnappingStrip.h"

using HeroScrollTo = StripScrollTo;

/// A carousel of hero cards, which grow and light up toward the middle. Only those near the view hold a picture.
class HeroesLineSelectUI : public SnappingStrip {
public:
    static HeroesLineSelectUI* create(std::vector<int> heroIds, int startIndex, float cardWidth);
    /// Starts on `first`, or on the first hero if that is not among them. Two heroes do not wrap round.
    static HeroesLineSelectUI* createWithHeroes(const Heroes& heroes, const Hero* first, float cardWidth);
    HeroesLineSelectUI(std::vector<int> heroIds, int startIndex, float cardWidth);
    ~HeroesLineSelectUI() override;

    int getCurrentHeroIndex() const { return currentIndex(); }
    void scrollToPrevHero() { step(-1); }
    void scrollToNextHero() { step(1); }

    bool m_loop;
    float m_cardY = 10;
    // Each pair is the look far from the middle and at the middle.
    float m_minScale = 1;
    float m_maxScale = 1.25F;
    float m_minOpacity = 0.75F;
    float m_maxOpacity = 1;
    float m_minBrightness = 1;
    float m_maxBrightness = 1;

protected:
    bool wraps() const override { return m_loop; }
    void placeItems() override;

private:
    struct Card {
        ImageView* shadow = nullptr;
        ImageView* picture = nullptr;  // null while it is far from the view
    };

    void showCard(Card& card, int heroId, float offset);

    std::vector<int> m_heroIds;
    std::vector<Card> m_cards;
};
