#pragma once

#include "sandbox/core/Player.h"

namespace sandbox {

// The "guild_info" object of the player's own guild, as that player sees it; "guild_id" "0" without one.
json::Value guildInfoJson(const Player& player);

}  // namespace sandbox
