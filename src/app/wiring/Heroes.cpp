// Wires heroes and skills.

#include "app/wiring/Features.h"

void wireHeroes() {}
