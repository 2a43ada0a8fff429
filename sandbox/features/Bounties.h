#pragma once

#include "sandbox/core/Stored.h"

namespace sandbox {

// How many bounties a player has completed and claimed, ever: the tavern ranks by it.
struct BountyTally {
    int finished = 0;
    STORED_AS("bountyTally", finished)
};

}  // namespace sandbox
