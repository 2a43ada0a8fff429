#pragma once

struct SkillConfig;

// How skill potions raise a skill. The upgrade pop-up and the local server both work it out here.
namespace skill_growth {

// No skill rises beyond this level.
inline constexpr int kLevelCap = 9;

// The row of the skill table, or null.
const SkillConfig* rowOf(int skillId);
// The last level, or a row that leads nowhere, takes no potions.
bool isAtCap(const SkillConfig* row);

// One pour fills the present level at most.
struct Pour {
    int poured = 0;
    int targetId = 0;  // the next level's id when the pour fills this one
};

// `expInRow` is what the skill holds beyond the start of its row. Nothing is poured at the cap or with no potions.
Pour planPour(int skillId, int expInRow, int available);

// The level that a skill with so much experience, over all its levels, has reached, from the row of `skillId` on.
int skillIdForExp(int skillId, int totalExp);

}  // namespace skill_growth
