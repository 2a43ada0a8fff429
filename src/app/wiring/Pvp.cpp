// Wires the arena, the tavern and the bounties.

#include "app/wiring/Features.h"

void wirePvp() {}
