#pragma once

#include "data/items/PropMes.h"
#include "data/player/Hero.h"
#include "features/heroes/model/HeroGrowth.h"

// How the player stands against one cost.
struct CostTally {
    growth::Cost cost;
    int owned = 0;  // stand-ins included
    bool usesStandIn = false;

    bool isMet() const { return owned >= cost.count; }
};

// The player's stacks and heroes that would pay a list of costs, taken in bag order.
struct CostSelection {
    enum class StandIns { Refused, Accepted };

    // `grower`, the hero that is paid for, is never part of the payment.
    static CostSelection choose(const std::vector<growth::Cost>& costs, const Hero* grower = nullptr,
                                StandIns standIns = StandIns::Refused);

    bool isMet() const;
    bool usesStandInFor(growth::CostKind kind) const;

    std::vector<CostTally> tallies;  // one for each cost
    Props items;                     // whole stacks, of items and of fragments
    Heroes heroes;
};
