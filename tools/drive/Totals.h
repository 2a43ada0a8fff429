#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "base/Json.h"

namespace drive {

class Session;

/// What the player owns, as the game knows it and as the server holds it, under the same keys: numbers, the name, and
/// for heroes, items and fragments an object of ids to counts.
namespace totals {

/// As the game has been told.
json::Value ofGame();
/// As the server holds them now, by its `player` control, with the time of each meter's last credit beside it.
json::Value ofServer(Session& session, const json::Value& userId);

/// A line for each total that differs, with both figures; empty when they agree. A meter that the server credited in
/// the last few seconds of its clock, `serverNow`, may still be a point behind in the game, whose tick comes once a
/// second; every other difference counts. Totals named in `exempt` are passed over.
std::string differences(const json::Value& game, const json::Value& server, std::int64_t serverNow,
                        const std::set<std::string>& exempt = {});

/// Whether the game's figures are a role's: on the login screen a login to another realm may have named a player who
/// has no role yet, beside the figures of the role before.
bool inRole(const Session& session);

/// Throws Failure, saying `when`, with both figures of each total that differs, when play has settled and the game
/// is in a role; does nothing otherwise, as when a request is still open, the server is stopped, or the game
/// says that the connection or the session is lost.
void expectSame(Session& session, const std::string& when, const std::set<std::string>& exempt = {});

}  // namespace totals
}  // namespace drive
