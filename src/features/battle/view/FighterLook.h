#pragma once

#include <string>

#include "toolkit/Ui.h"

class BattlePlayer;

/// What the hero table or the monster table says about a fighter.
struct FighterLook {
    static FighterLook of(const BattlePlayer& fighter);

    /// The head at the size of a button, in grey for the fallen.
    Node* makeHead(bool grey) const;
    void showHeadIn(ImageView* view) const;
    /// Its picture stays loaded.
    ImageView* makeCard() const;

    std::string name;
    std::string head;
    std::string card;
    std::string rating;
    int quality = 0;
    Vec2 headPoint;  ///< on the card, from its lower-left corner
};
