#pragma once

#include <string>

#include "sandbox/core/Player.h"

// How roles come to be: new, veteran and simulated.
namespace sandbox {

constexpr int starterHero = 9300040;
bool isStarterHero(int id);

// Refuses a name that is empty, too long, unlawful or taken.
void checkRoleName(const World& world, const std::string& name);

void createRole(Player& player, const std::string& name, bool male, int heroId = starterHero);
// Turns a new role into one with every feature open, the guides done and plenty of everything.
void makeVeteran(Player& player);
// Fills a new world with simulated players of every level.
void populate(World& world);

}  // namespace sandbox
