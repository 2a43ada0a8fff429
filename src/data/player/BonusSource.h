#pragma once

// Where an award came from. Only analytics cares.
enum BonusSource : int {
    Bonus_system = 1,
    Bonus_advature = 2,  // campaign battles
    Bonus_openbox = 3,   // using a bag item
    Bonus_assign = 4,    // bounty tasks
    Bonus_fish = 5,
    Bonus_spectivity = 6,      // charge activities
    Bonus_normalActivity = 7,  // online, level, sign-in and login awards
    Bonus_exchange = 8,        // prestige exchange
    Bonus_unexpected = 9,
    Bonus_key = 10,  // gift codes
    Bonus_sweep = 11,
};
