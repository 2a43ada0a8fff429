#pragma once

#include "toolkit/Screen.h"

/// The arena's rules, on a dark cover that closes the pop-up when tapped.
class ArenaRenaLayer : public Screen {
public:
    static ArenaRenaLayer* create();
    ArenaRenaLayer();

private:
    void closePop();
};
