#pragma once

#include "toolkit/Screen.h"

// The light that runs round a hero's five pieces once all of them are powered up far enough.

Skeleton* addTierAura(Screen& screen, Vec2 position);
/// Shows the aura of that hero's tier, or hides it.
void showTierAura(Skeleton* aura, int stagePos);
