#pragma once

#include <span>

#include "base/Command.h"

namespace drive {

/// Every command that the game has a name for, and so may hear an answer under, whether or not the local server serves
/// it; all but the connect entry, which never goes on the wire. The list is read from the game's own at build time,
/// and ends with the commands of the scripted screens.
std::span<const Command> everyCommand();

}  // namespace drive
