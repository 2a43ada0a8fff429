#pragma once

#include <array>

#include "data/player/Hero.h"
#include "toolkit/Ui.h"

/// The heads of a line-up, on the buttons "hero1Btn" to "hero3Btn" of a layout: hero_strip() in
/// content/equipment/parts.py. It is a member of the screen that holds the layout.
class HeroHeadStrip {
public:
    struct Seat {
        int heroId = 0;       // 0: nobody stands there
        bool locked = false;  // takes no taps, and shows a padlock when empty
    };
    using Seats = std::array<Seat, Hero::kStageSlots>;

    static Seats ownLineUp();

    /// `onChoose` gets the position of a tapped hero; an empty seat ignores taps. Attaching again replaces the heads.
    void attach(Widget* strip, const Seats& seats, Callback<int> onChoose);

    /// Lights that head and dims the others.
    void select(int stagePos);

private:
    struct Head {
        Widget* button = nullptr;
        Widget* picture = nullptr;
        bool locked = false;
        RefPtr<Node> added;  // the portrait's window or the padlock
    };

    void showHeroLittleHead(int stagePos, bool selected);

    std::array<Head, Hero::kStageSlots> m_heads;
};
