#pragma once

#include <vector>

#include "base/Command.h"
#include "base/Json.h"

namespace drive {

class Session;

/// A whole answer of the command, as the game's handler reads it, for a command that the local server never answers:
/// the slot map's commands, the quick challenge, those that only scripts send, and the pushes that it makes only now
/// and then. Null for any other.
json::Value sampleAnswer(Command command);
/// The commands that have one.
std::vector<Command> sampledCommands();

/// What to push under the command, whole: its sample where it has one, else what the game last heard under it from the
/// server, else a bare success.
json::Value wholeAnswer(const Session& session, Command command);

}  // namespace drive
