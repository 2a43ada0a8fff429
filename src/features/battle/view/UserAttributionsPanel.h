#pragma once

#include <array>

#include "toolkit/Ui.h"

/// A list of the nine attributes of a fighter, with its fighting power above them if asked for.
class UserAttributionsPanel : public Layout {
public:
    static UserAttributionsPanel* create(bool withFightingPower);

    explicit UserAttributionsPanel(bool withFightingPower);

    void showAttributions(int fighting, int hp, int ad, int def, int dod, int crit, int speed, int tenacity,
                          int hitRate, int defPen);
    /// The whole line-up's fighting power, and the attributes of its first hero.
    void showSelfAttributions();

private:
    void addRows(float top, float step);
    void addFightingPower(bool visible);

    Label* m_fighting = nullptr;
    std::array<Label*, 9> m_values{};
};
