// Wires the world map and its missions.

#include "app/wiring/Features.h"

void wireCampaign() {}
