#pragma once

#include <map>

#include "engine/core/RefPtr.h"

class BattleCard;

/// The cards of a battle by place. The battlefield owns them.
using BattleCards = std::map<int, engine::WeakPtr<BattleCard>>;

/// Null for an empty place.
inline BattleCard* cardAt(const BattleCards& cards, int place) {
    const auto found = cards.find(place);
    return found == cards.end() ? nullptr : found->second.get();
}
