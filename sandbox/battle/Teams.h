#pragma once

#include <optional>
#include <vector>

#include "features/battle/sim/rules/BattleInfo.h"
#include "sandbox/core/Player.h"

// Who fights. The skills' numbers come from content/battle/skill_numbers.py.
namespace sandbox {

struct Fighter {
    FighterInfo info;           // a battle gives it its place
    std::vector<Skill> skills;  // as the battle screen lists them
};

// In the order in which they take the field; at most three fight.
using Team = std::vector<Fighter>;

// The player's line-up, with all that strengthens it.
Team teamOf(const Player& player);
// From a list of {"id", "level", "attributes", "skills"}, as fighter() in content/game/dungeons.py writes them.
Team monsterTeam(const json::Value& foes);
// Refuses an unknown mission.
Team missionTeam(int missionId);

// The player's first hero with a champion behind, against a foe who soon fells that hero, however strong.
struct ScriptedTeams {
    Team attackers;
    Team defenders;
};

// Nothing for a mission without a script in content/battle/scripts.py.
std::optional<ScriptedTeams> scriptedTeams(const Player& player, int missionId);

}  // namespace sandbox
