#pragma once

#include "toolkit/Ui.h"

class Hero;

/// The block with a hero's rating, quality, level, name and evolution. It is 196 by 100, anchored at its centre.
class HeroNamePanel : public ImageView {
public:
    static HeroNamePanel* create();

    HeroNamePanel();

    /// Null clears it.
    void refreshWithHero(const Hero* hero);

private:
    template <class T>
    T* addPart(T* part, const char* name, Vec2 position, Vec2 anchor = anchors::Center);
    void clear();
    void showLevel(int level);
    void showEvolution(int evolution);

    ImageView* m_ratingIcon;
    Label* m_qualityLabel;
    ImageView* m_levelIcon;
    BitmapLabel* m_levelNumber;
    Label* m_nameLabel;
    ImageView* m_evolutionBadge;
    BitmapLabel* m_evolutionNumber;
};
