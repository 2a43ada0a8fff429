/*
 * Maps a skill's configuration to the function that carries the skill out. The special type is
 * matched first, and the skill id counts only when no type has matched. The result is a plain
 * function pointer and nothing is stored, so equal type and id give the same behaviour each time.
 * The behaviours share one signature, so whoever runs a skill needs only the pointer and a Cast,
 * through which the fighters, the configuration and the current step reach the skill.
 */
#include "features/battle/sim/rules/SkillTypes.h"

namespace skills {

Behaviour behaviourOf(const BattleSkillConfig& config) {
    switch (config.spec_skill_type) {
        case SpecType::Revive: return revive;
        case SpecType::Freeze: return freeze;
        case SpecType::Shield: return shield;
        case SpecType::Prolong: return prolong;
        case SpecType::Cleanse: return cleanse;
        case SpecType::Hold: return hold;
        case SpecType::DodgeReward: return dodgeReward;
        case SpecType::DrainBack: return drainBack;
        case SpecType::Sacrifice: return sacrifice;
        case SpecType::BeatBack: return beatBack;
        case SpecType::Combo: return combo;
        case SpecType::Triple: return triple;
        case SpecType::TemperingStun: return temperingStun;
        case SpecType::Stun: return stun;
        case SpecType::Vicious: return vicious;
        case SpecType::Curse: return curse;
        case SpecType::SureCrit: return sureCrit;
        case SpecType::Behead: return behead;
        case SpecType::DarkWard: return darkWard;
        case SpecType::EvasiveStrike: return evasiveStrike;
        case SpecType::FixedStrike: return fixedStrike;
        case SpecType::DeepFreeze: return deepFreeze;
        case SpecType::Shock: return shock;
        case SpecType::MagicWard: return magicWard;
        case SpecType::Drain: return drain;
        case SpecType::TimingBomb: return timingBomb;
        case SpecType::Maul: return maul;
        case SpecType::Poison: return poison;
        case SpecType::Fire: return fire;
        case SpecType::BloodPrice: return bloodPrice;
        case SpecType::Undodgeable: return undodgeable;
        case SpecType::Invincible: return invincible;
        case SpecType::Silence: return silence;
        case SpecType::LifeSteal: return lifeSteal;
        case SpecType::DefenceBefore: return defenceBefore;
        case SpecType::HpCost: return hpCost;
        case SpecType::DefenceAfter: return defenceAfter;
        case SpecType::TimeStop: return timeStop;
        case SpecType::GBHBurst: return gbhBurst;
        case SpecType::Toll: return toll;
        case SpecType::Speed: return speed;
        case SpecType::AttackChange: return attackChange;
        case SpecType::Vampire: return vampire;
        case SpecType::GodIncarnation: return godIncarnation;
        case SpecType::Sapping: return sapping;
        // These two name no behaviour of their own and fall through to the check of the skill id,
        // as would a value that has no case here.
        case SpecType::GBH:
        case SpecType::None: break;
    }
    // The normal attack is known by its id alone, but a special type on it wins: with
    // SpecType::Stun it would get stun, not standardStrike. Other ids end as null, which must be
    // tested before the call.
    return config.skill_id == kNormalAttackID ? standardStrike : nullptr;
}

}  // namespace skills
