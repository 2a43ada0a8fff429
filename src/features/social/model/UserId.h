#pragma once

#include <cstdint>

// Both travel as decimal text. 0 is nobody, and no guild.
using UserId = std::uint64_t;
using GuildId = std::uint64_t;

UserId ownUserId();
GuildId ownGuildId();
