#pragma once

#include <map>
#include <set>

#include "sandbox/core/Player.h"

namespace sandbox {

// Notes what a player has, and later tells the client what changed since, however it was given or spent.
class Award {
public:
    explicit Award(const Player& player);

    // The "award" object: the new totals that differ, the whole stacks that grew, new heroes and avatar parts.
    json::Value json() const;
    // The same, with the stacks that shrank among "item" as well.
    json::Value jsonWithSpentItems() const;
    // The new state of each bag place that lost something: a "del_item" array.
    json::Value spentItems() const;

    std::int64_t gained(Balance which) const;

private:
    json::Value grownItems() const;
    json::Value grownFragments() const;
    json::Value newHeroes() const;
    json::Value newAvatarParts() const;

    const Player& m_player;
    std::map<Balance, std::int64_t> m_balances;
    Bag m_bag;
    Fragments m_fragments;
    int m_lastHeroSerial;
    std::set<int> m_avatarParts;
};

}  // namespace sandbox
