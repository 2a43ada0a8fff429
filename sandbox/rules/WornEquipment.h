#pragma once

#include <optional>

#include "sandbox/core/Player.h"

namespace sandbox {

// The one of a hero's five places that the item fits; nothing for what cannot be worn.
std::optional<int> wornIndexOf(int itemId);

// Gives each hero of the line-up a whole outfit that befits the player's level.
void dressLineUp(Player& player);

}  // namespace sandbox
