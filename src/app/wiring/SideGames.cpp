// Wires fishing and whack-a-mole.

#include "app/wiring/Features.h"

void wireSideGames() {}
