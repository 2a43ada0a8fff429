#pragma once

#include <stdexcept>
#include <string>

#include "base/Json.h"

/// Why a battle has no listing.
struct UnplayableBattle : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Plays {"battle_info", "battle_record"} through the game's BattleModule and lists its steps as one line of JSON.
/// Throws UnplayableBattle.
std::string listBattle(const json::Value& battle);
