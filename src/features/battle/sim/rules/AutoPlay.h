#pragma once

#include <optional>

#include "features/battle/sim/rules/BattleControl.h"

/// Some battles never end, and the rules set no limit. Whatever plays one unattended gives up after this many steps.
constexpr int kAutoPlayStepLimit = 10000;

/// Plays the control's battle as the battle screen does when the player taps nothing, and hands each step to `onStep`.
/// Gives whether the attackers won, or nothing when `stepLimit` steps brought no end.
template <class OnStep>
std::optional<bool> autoPlay(BattleControl& control, OnStep onStep, int stepLimit = kAutoPlayStepLimit) {
    for (int steps = 0; steps < stepLimit; ++steps) {
        const auto step = control.getOneAttack();
        onStep(step);
        if (step.isBattleOver()) return step.isWin != 0;
        if (step.isChangeHero) {
            control.changeHero(step.changeHeroPlace);
            onStep(control.removeAllBuffByChangeHero(step.changeHeroPlace));
            ++steps;
        }
    }
    return std::nullopt;
}
