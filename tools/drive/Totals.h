#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "base/Json.h"

namespace drive {

class Session;

/// What the player owns, as the game knows it and as the server holds it, under the same keys: numbers, the name, and
/// for heroes, items and fragments an object of ids to counts.
namespace totals {

/// The figures that the user-info answer gives, under its keys, as the game has been told them.
json::Value told();
/// As the game has been told: the figures of told(), the meters with their last credits, and what is owned.
json::Value ofGame();
/// As the server holds them now, by its `player` control, with the time of each meter's last credit beside it.
json::Value ofServer(Session& session, const json::Value& userId);

/// For each total that differs, by its name, a line with both figures. A meter that the server credited in the last
/// few seconds of its clock, `serverNow`, may still be a point behind in the game, whose tick comes once a second;
/// every other difference counts.
std::map<std::string, std::string> differing(const json::Value& game, const json::Value& server,
                                             std::int64_t serverNow);
/// The lines of differing() joined, passing over the totals named in `exempt`; empty when they agree.
std::string differences(const json::Value& game, const json::Value& server, std::int64_t serverNow,
                        const std::set<std::string>& exempt = {});

/// Whether the game's figures are a role's: on the login screen a login to another realm may have named a player who
/// has no role yet, beside the figures of the role before.
bool inRole(const Session& session);

/// Why the totals cannot be compared now, or "" when they can: the game has no role, the server is stopped, a
/// request is open, a scene is switching, or the game says that the connection or the session is lost.
std::string whyNotNow(Session& session);
constexpr const char* kNoRole = "no role";

/// Throws Failure, saying `when`, with both figures of each total that differs, except those in `exempt`. Returns
/// "" when it compared, or why it could not (whyNotNow()).
std::string expectSame(Session& session, const std::string& when, const std::set<std::string>& exempt = {});

/// How many comparisons were made, and how many could not be, by why.
struct Tally {
    int made = 0;
    std::map<std::string, int> missed;

    /// `why` as expectSame() returns it; a game with no role has nothing to compare, and counts for neither.
    void count(const std::string& why);
    int missedInAll() const;
    /// "12 totals compared, 2 of them put off (the net's alert is up 2)"
    std::string summary() const;
    json::Value toJson() const;
    static Tally fromJson(const json::Value& value);
};

}  // namespace totals
}  // namespace drive
