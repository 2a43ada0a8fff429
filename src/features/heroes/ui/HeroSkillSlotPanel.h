#pragma once

#include <array>

#include "toolkit/Screen.h"

class Hero;

/// A hero's six skill slots in two columns of three, to look at. A tap on a skill of the player's own hero opens its
/// upgrade, and on anyone else's its description. It is 200 by 290, anchored at its lower-left corner.
class HeroSkillSlotPanel : public Panel {
public:
    static constexpr Size kSize{200, 290};
    /// For the player's own screens; another player's heroes take their place in the line-up (0 to 2).
    static constexpr int kOwnBackground = -1;

    static HeroSkillSlotPanel* create(bool skillTouchEnable);
    explicit HeroSkillSlotPanel(bool skillTouchEnable);

    /// Null empties every slot.
    void setHero(Hero* hero, int background);
    void setSkillTouchEnable(bool enable) { m_skillTouchEnable = enable; }
    bool getSkillTouchEnable() const { return m_skillTouchEnable; }
    void reloadView(int background);

    ImageView* slot(int index) const { return m_slots[static_cast<std::size_t>(index)]; }

private:
    void showSlot(int index);
    void showLockedSlot(ImageView* slot, int index) const;
    void showSkillDescription(int index);

    RefPtr<Hero> m_hero;
    int m_background = kOwnBackground;
    std::array<ImageView*, 6> m_slots{};
    bool m_skillTouchEnable;
};
