#pragma once

#include "base/Command.h"
#include "base/Json.h"

namespace drive {

class Session;

/// A whole answer of the command, as the game's handler reads it, for a command that the local server never answers
/// with more than a result (the slot map's commands, the quick challenge, the key exchange, and the pushes that it
/// makes only now and then), or answers whole only to a request that depends on what the role holds (a purchase, a
/// victory's broadcast). Null for any other.
json::Value sampleAnswer(Command command);

/// What to push under the command, whole: its sample where it has one, else the server's own answer of the moment, to
/// the game's last request of it, to a request of the tools' own made from what the role holds, or to an empty one,
/// with nothing that it changed kept; else what the game last heard under it, else a bare success.
json::Value wholeAnswer(Session& session, Command command);

}  // namespace drive
