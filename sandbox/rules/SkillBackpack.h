#pragma once

#include "sandbox/core/Player.h"

namespace sandbox {

// Every skill that a player can learn, open or locked. A skill's "bp_pos" is its index, and never changes.
struct SkillBackpack {
    std::vector<Skill> skills;
    STORED_AS("skillBackpack", skills)
};

// How many skills are open at a player level.
int openSkillCount(int level);

// The player's backpack, in which the first locked skills have been opened if the level allows more.
SkillBackpack& skillBackpack(Player& player);

// The "skill" array of an answer.
json::Value skillsJson(const SkillBackpack& backpack);

}  // namespace sandbox
