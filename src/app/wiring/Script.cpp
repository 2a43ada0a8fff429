// Wires the scripted screens.

#include "app/wiring/Features.h"

void wireScript() {}
