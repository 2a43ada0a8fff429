#pragma once

#include <cstdint>

#include "sandbox/battle/Teams.h"
#include "sandbox/core/Request.h"

// The server's side of a battle, for every game mode:
//
//     void challenge(Request& request) { startBattle(request, teamOf(rival), Command::ArenaBattleResult, rival.id); }
//     void result(Request& request) { const auto result = finishBattle(request, Command::ArenaBattleResult); ... }
namespace sandbox {

// Two teams and a seed.
struct Battle {
    // Refuses an empty team.
    Battle(const Team& attackers, const Team& defenders, std::uint32_t seed);

    // Played out without swaps. One that does not end is lost.
    bool attackersWin() const;

    BattleInfo info;
    json::Value data;  // the "battle_info" that the client takes
};

// Puts the battle of the player's line-up against `defenders` into the top level of the answer, and awaits its result
// under `resultCommand` in place of any earlier battle. `subject` comes back with the result: a mission, a rival's id.
Battle startBattle(Request& request, const Team& defenders, Command resultCommand, std::uint64_t subject = 0);
// The same with other attackers than the line-up.
Battle startBattle(Request& request, const Team& attackers, const Team& defenders, Command resultCommand,
                   std::uint64_t subject);

struct BattleResult {
    bool won = false;
    std::uint64_t subject = 0;
    std::uint32_t seed = 0;
};

// Accepts the request's "win", once, if its "random_factor" is that of the awaited battle; else refuses with
// E_BATTLE_REJECTED. The flag cannot be checked: the client does not report swaps or giving up.
BattleResult finishBattle(Request& request, Command resultCommand);

// A "battle_record". The client never plays its steps, so it has none.
json::Value battleRecord(bool attackersWon);

// The body of Command::BeingBattledPush, from which the defender can watch the attack.
json::Value attackNotice(const Player& attacker, const Player& defender, std::uint32_t seed, bool attackerWon);

}  // namespace sandbox
