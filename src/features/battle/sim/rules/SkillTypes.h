#pragma once

#include "features/battle/sim/rules/Cast.h"

/// What each SpecType does when it is cast. The result is mostly the damage dealt; it decides whether the target may
/// counter, and how hard.
namespace skills {

using Behaviour = int (*)(Cast&);

/// Null for a skill that does nothing when cast.
Behaviour behaviourOf(const BattleSkillConfig& config);

// On the caster itself (SkillsOnCaster.cpp).
int revive(Cast& cast);
int shield(Cast& cast);
int cleanse(Cast& cast);
int hold(Cast& cast);
int vicious(Cast& cast);
int invincible(Cast& cast);
int lifeSteal(Cast& cast);
int godIncarnation(Cast& cast);

// For `second`, while it is being hit (SkillsCountering.cpp).
int dodgeReward(Cast& cast);
int speed(Cast& cast);
int drainBack(Cast& cast);
int sacrifice(Cast& cast);
int beatBack(Cast& cast);
int toll(Cast& cast);

// Strikes that leave nothing on the target (SkillsStriking.cpp).
int standardStrike(Cast& cast);
int combo(Cast& cast);
int triple(Cast& cast);
int sureCrit(Cast& cast);
int undodgeable(Cast& cast);
int hpCost(Cast& cast);
int vampire(Cast& cast);
int magicWard(Cast& cast);
int maul(Cast& cast);
int drain(Cast& cast);
int behead(Cast& cast);
int evasiveStrike(Cast& cast);
int fixedStrike(Cast& cast);
int bloodPrice(Cast& cast);
int gbhBurst(Cast& cast);

// Strikes that leave a buff on the target, or prolong those it has (SkillsAfflicting.cpp).
int freeze(Cast& cast);
int deepFreeze(Cast& cast);
int prolong(Cast& cast);
int temperingStun(Cast& cast);
int stun(Cast& cast);
int shock(Cast& cast);
int curse(Cast& cast);
int silence(Cast& cast);
int attackChange(Cast& cast);
int defenceBefore(Cast& cast);
int defenceAfter(Cast& cast);
int darkWard(Cast& cast);
int timingBomb(Cast& cast);
int timeStop(Cast& cast);
int poison(Cast& cast);
int fire(Cast& cast);
int sapping(Cast& cast);

}  // namespace skills
