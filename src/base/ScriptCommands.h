#pragma once

#include <array>

#include "base/Command.h"

// The commands that only the scripted screens send and hear, under numbers of their own that their scripts write out:
// the soul box's (content/script/scripts/SoulBox) and the star watch's (StarWatch). Named here for what must know
// every command: the list of those that give value, the local server, and the tools that push each command.
namespace scripted {

inline constexpr Command kSoulBoxState{246};
inline constexpr Command kOpenSoulBox{247};
inline constexpr Command kStarWatchState{248};
inline constexpr Command kClaimStarWatch{249};

inline constexpr std::array kCommands{kSoulBoxState, kOpenSoulBox, kStarWatchState, kClaimStarWatch};

}  // namespace scripted
