#pragma once

#include "sandbox/core/Player.h"

// The avatar table, as the server needs it.
namespace sandbox {

class Random;

bool isAvatarPart(int id);
// The key under which a part of that kind travels: "head_decoration", "clothes", "trousers" or "shoes".
const char* avatarPartKey(int id);

// The first part of each kind; 0 for a kind that the table lacks.
Outfit starterOutfit(bool male);
Outfit randomOutfit(bool male, Random& random);
// The player owns the parts from then on.
void wear(Player& player, const Outfit& outfit);

}  // namespace sandbox
