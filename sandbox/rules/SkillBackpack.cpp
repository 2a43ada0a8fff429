/*
 * Keeps a player's list of learnable skills and opens more of them as the level rises. The list is
 * filled on first access and brought up to date on each later one, so callers should go through
 * skillBackpack() and not read the state directly.
 */
#include "sandbox/rules/SkillBackpack.h"

#include <algorithm>

#include "data/tables/SkillConfigManager.h"
#include "sandbox/core/Records.h"

namespace sandbox {
namespace {

constexpr int backpackSkillType = 1;
constexpr int openAtFirst = 2;
constexpr int levelsPerSkill = 4;

std::vector<Skill> allLocked() {
    std::vector<Skill> skills;
    for (const SkillConfig* row : SkillConfigManager::getInstance()->getSkillArray()) {
        // One entry for each skill: rows for its higher levels are passed over.
        if (row->skillType != backpackSkillType || row->level != 1) continue;
        skills.push_back(
            {.id = row->ID, .level = 1, .status = Skill::Status::Locked, .bagPos = static_cast<int>(skills.size())});
    }
    return skills;
}

}  // namespace

int openSkillCount(int level) {
    // Level 1 gives 2 + 0 = 2 open skills, level 4 gives 3 and level 10 gives 4.
    return openAtFirst + level / levelsPerSkill;
}

SkillBackpack& skillBackpack(Player& player) {
    auto& backpack = player.state<SkillBackpack>();
    if (backpack.skills.empty()) backpack.skills = allLocked();

    auto due =
        openSkillCount(player.level()) - std::ranges::count(backpack.skills, Skill::Status::Open, &Skill::status);
    for (Skill& skill : backpack.skills) {
        // The status is tested first, so that only locked skills use up `due`. If it is zero or
        // negative, nothing changes and no open skill is locked again.
        if (skill.status == Skill::Status::Locked && due-- > 0) skill.status = Skill::Status::Open;
    }
    return backpack;
}

json::Value skillsJson(const SkillBackpack& backpack) {
    return arrayOf(backpack.skills, [](const Skill& skill) { return skillJson(skill, 0); });
}

}  // namespace sandbox
