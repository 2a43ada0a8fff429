#pragma once

#include "sandbox/core/World.h"

namespace sandbox {

// The tavern brawl's phase now: 1 ended, 2 taking in, 3 fighting, 4 not open.
int brawlPhase(World& world);

}  // namespace sandbox
