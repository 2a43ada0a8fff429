#pragma once

namespace sandbox {

class Player;

// Sends the whole bag unasked, after a change that the command's own answer cannot tell.
void pushBag(const Player& player);

}  // namespace sandbox
