#pragma once

#include <functional>

#include "data/player/Hero.h"

// The pop-ups that the hero models open.
struct HeroHooks {
    std::function<void(const Heroes&)> showNewHeroes = [](const Heroes&) {};
};

HeroHooks& heroHooks();
