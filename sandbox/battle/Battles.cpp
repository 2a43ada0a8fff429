/*
 * Builds battles from two teams and a seed, hands them to the client, and takes the result back.
 * startBattle notes the command, seed and subject in the player's state; finishBattle takes that
 * note out and compares it with the report. The server can also play a battle out by itself with
 * attackersWin, or describe one to the player who was attacked.
 */
#include "sandbox/battle/Battles.h"

#include <algorithm>
#include <optional>

#include "features/battle/sim/BattleJson.h"
#include "features/battle/sim/rules/AutoPlay.h"
#include "sandbox/core/Records.h"
#include "sandbox/core/Refusal.h"

namespace sandbox {
namespace {

// A client fights one battle at a time.
struct AwaitedBattle {
    // Empty when no battle is awaited. An empty optional equals no command, so a report without a
    // battle is refused.
    std::optional<Command> resultCommand;
    std::uint32_t seed = 0;
    std::uint64_t subject = 0;
    STORED_AS("awaitedBattle", resultCommand, seed, subject)
};

// The battle screen wants the places of a side filled from its first, without gaps.
std::vector<FighterInfo> lineUp(const Team& team, int firstPlace) {
    std::vector<FighterInfo> side;
    for (int index = 0; index < std::min<int>(team.size(), kPlacesPerSide); ++index) {
        // The place is set on a copy; the team's own fighter stays without one. A team of five
        // gives its first three at most, on consecutive places.
        side.emplace_back(team[index].info).pos = firstPlace + index;
    }
    return side;
}

void listSkills(const Team& team, json::Value& side) {
    // Counts the side's fighters rather than the team's, as lineUp may have cut some off. It keeps
    // their order, so the same index fits both.
    for (int index = 0; index < json::size(side); ++index) {
        int slot = 0;
        // Slots are numbered from 0 for each fighter, and empty ones count too.
        side[index]["skill_item"] =
            arrayOf(team[index].skills, [&](const Skill& skill) { return skillJson(skill, slot++); });
    }
}

}  // namespace

// data is built from info, so info must stay declared first in the struct.
Battle::Battle(const Team& attackers, const Team& defenders, std::uint32_t seed)
    : info{seed, lineUp(attackers, kFirstAttackerPlace), lineUp(defenders, kFirstDefenderPlace)}, data(toJson(info)) {
    require(info.canBeFought(), RetCode::E_INVALID_OP);
    listSkills(attackers, data["att_player_attri"]);
    listSkills(defenders, data["def_player_attri"]);
}

bool Battle::attackersWin() const {
    // Field and control are made anew for each call, and info is left as it was.
    BattleField field;
    BattleControl control;
    field.setUp(info, control);
    return autoPlay(control, [](const BattleOneAttack&) {}).value_or(false);
}

Battle startBattle(Request& request, const Team& defenders, Command resultCommand, std::uint64_t subject) {
    return startBattle(request, teamOf(request.player()), defenders, resultCommand, subject);
}

Battle startBattle(Request& request, const Team& attackers, const Team& defenders, Command resultCommand,
                   std::uint64_t subject) {
    Battle battle(attackers, defenders, request.random().next());
    // The seed kept here is the one sent in the answer, which the client must return as
    // "random_factor".
    request.player().state<AwaitedBattle>() = {resultCommand, battle.info.random_factor, subject};
    addFields(request.answer, battle.data);
    return battle;
}

BattleResult finishBattle(Request& request, Command resultCommand) {
    // Emptied before the comparison, so an accepted result cannot be reported again.
    const auto awaited = std::exchange(request.player().state<AwaitedBattle>(), {});
    require(awaited.resultCommand == resultCommand && request.id("random_factor") == awaited.seed,
            RetCode::E_BATTLE_REJECTED);
    return {request.flag("win"), awaited.subject, awaited.seed};
}

json::Value battleRecord(bool attackersWon) {
    return json::object({{"winner", attackersWon ? 0 : 1}, {"timeout", false}, {"attack_record", Json::arrayValue}});
}

json::Value attackNotice(const Player& attacker, const Player& defender, std::uint32_t seed, bool attackerWon) {
    // Both teams are built again from the players as they are now. To show the battle that was
    // fought, call this with its seed before either line-up changes.
    auto info = Battle(teamOf(attacker), teamOf(defender), seed).data;
    for (const auto* player : {&attacker, &defender}) {
        info["player_info"].append(json::object({{"cur_avatar", figureJson(*player)}}));
    }
    return json::object(
        {{"user_id", json::decimal(attacker.id)}, {"battle_info", info}, {"battle_record", battleRecord(attackerWon)}});
}

}  // namespace sandbox
