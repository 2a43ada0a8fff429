// Wires the battle scene and what the loading scene asks of the battle.

#include "app/wiring/Features.h"

void wireBattle() {}
