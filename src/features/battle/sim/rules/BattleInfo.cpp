/*
 * Decides whether a battle description can be fought, testing the places of each side separately
 * and then looking for the normal attack across both.
 */
#include "features/battle/sim/rules/BattleInfo.h"

#include <algorithm>
#include <array>

#include "features/battle/sim/rules/Places.h"

namespace {

bool standsProperly(const std::vector<FighterInfo>& side, int firstPlace) {
    std::array<bool, kPlacesPerSide> taken{};
    for (const auto& fighter : side) {
        if (fighter.pos < firstPlace || fighter.pos >= firstPlace + kPlacesPerSide) return false;
        // The range test above keeps this index inside the array. A second fighter with the same
        // pos finds its slot taken and fails the whole side.
        if (taken[fighter.pos - firstPlace]) return false;
        taken[fighter.pos - firstPlace] = true;
    }
    // An empty side gets through the loop untested, so it is turned down here.
    return !side.empty();
}

bool bringsNormalAttack(const std::vector<FighterInfo>& side) {
    return std::any_of(side.begin(), side.end(), [](const FighterInfo& fighter) {
        return std::any_of(fighter.skill_attri.begin(), fighter.skill_attri.end(),
                           [](const BattleSkillConfig& skill) { return skill.skill_id == kNormalAttackID; });
    });
}

}  // namespace

bool BattleInfo::canBeFought() const {
    return standsProperly(attackers, kFirstAttackerPlace) && standsProperly(defenders, kFirstDefenderPlace) &&
           (bringsNormalAttack(attackers) || bringsNormalAttack(defenders));
}
