#pragma once

#include "toolkit/Screen.h"

/// An alternative home layer that shows the lead hero behind the player's own figure. No module uses it.
class RevolutionHomeUI : public Screen {
public:
    static RevolutionHomeUI* create();

    RevolutionHomeUI();
    ~RevolutionHomeUI() override;

private:
    void CallbackchangeHero() { playClickSound(); }
    void CallbackUpdateUI();
    void showLeadHero();
};
