/*
 * Carries out the skills that a fighter casts on itself, with `first` as both caster and receiver.
 * None of them strikes, so none asks whether it is stopped. Revive and shield return the hp they
 * give as negative harm, and the others return 0. Effects live partly in buffDic entries, which
 * can run out, and partly in flags and attributes on the fighter, which have to be undone
 * separately.
 */
#include "features/battle/sim/rules/SkillTypes.h"

using namespace exact;

namespace skills {

// A negative fixed_dam gives the hp to come back with.
int revive(Cast& cast) {
    auto& fighter = cast.first;
    const int harm = BattleControl::skillFixHarm(cast.config.fixed_dam, fighter.gethp(), fighter.getnowHp());
    // Harm is negative for a gain: -500 here sets the hp to 500, replacing what was left, while
    // -500 is what gets shown and returned.
    fighter.setnowHp(negated(harm));
    fighter.grownowResurgenceNum(1);
    cast.show(fighter, {harm});
    for (auto& [kind, buff] : fighter.buffDic) {
        // Good and bad buffs alike are marked as run out, with no ticks left in their layers. The
        // entries stay in the map, so it is not changed while it is being walked.
        buff.passTime = buff.buffTime;
        for (auto& layer : buff.layerArray) layer.overlapCount = 0;
    }
    fighter.isGodIncarnation = false;
    return harm;
}

int shield(Cast& cast) {
    cast.detonate(cast.first);
    const int strength = share(cast.first.gethp(), cast.config.spec_arg / 10);
    // Set, not added: a new shield replaces what is left of the old one. A strength of 200 is
    // shown and returned as -200.
    cast.first.setaddHp(strength);
    cast.append(cast.first, {negated(strength)});
    return negated(strength);
}

// Only the buff goes: a stun, a silence or a weakening that it brought stays.
int cleanse(Cast& cast) {
    auto& fighter = cast.first;
    cast.detonate(fighter);
    cast.step.skillID = cast.skillID();
    cast.step.attackPlace = fighter.getcardPlace();

    std::vector<const BattleSkillConfig*> harmful;
    for (const auto& [kind, buff] : fighter.buffDic) {
        const auto& source = cast.play.configOf(buff.buffSkillID);
        if (source.leavesHarmfulBuff()) harmful.push_back(&source);
    }
    // Leaves before the draw, so a cleanse with nothing to remove uses up no random number and
    // there is no remainder by zero. The step has already been marked with this skill.
    if (harmful.empty()) return 0;

    // The cast to unsigned keeps the index from being negative. With 3 harmful buffs, a draw of 7
    // picks index 1.
    const auto& picked = *harmful[static_cast<unsigned>(cast.play.draw()) % harmful.size()];
    cast.append(fighter, {}, {BattleBuffEffect::ending(picked.skill_id)});
    fighter.buffDic.remove(picked.spec_skill_type);
    return 0;
}

int hold(Cast& cast) {
    // Only a flag, without a buff or a duration. TimeStop clears it when it hits the holder.
    cast.first.isHold = true;
    cast.show(cast.first, {.status = HarmStatus::Hold});
    return 0;
}

// The crit chance stays when the buff ends; the crit damage for lost hp goes with it.
int vicious(Cast& cast) {
    // While the buff is there, another cast neither raises the crit chance again nor restarts the
    // time, though it still offers a copy. Once the entry is gone, a new cast adds the chance a
    // second time.
    if (!cast.first.buffDic.contains(SpecType::Vicious)) {
        cast.buffOf(cast.first, SpecType::Vicious, {.isOn = 1, .overlapCount = 1, .buffTime = cast.buffSeconds()});
        cast.first.growcrit_prob(cast.config.ap_prop_ex);
        cast.showBuff(cast.first, {.isCopyBuff = cast.isCopyCast});
    }
    cast.offerCopy(cast.second, cast.first);
    return 0;
}

int invincible(Cast& cast) {
    auto& fighter = cast.first;
    cast.detonate(fighter);
    const BattleBuffEffect effect{.buffID = cast.skillID(),
                                  .buffStatus = BuffEffectStatus::Invincible,
                                  .haveTime = BattleBuffEffect::kNoCountDown};
    cast.append(fighter, {.status = HarmStatus::Buff}, {effect});
    fighter.buffDic.store(SpecType::Invincible,
                          {.buffSkillID = cast.skillID(), .isOn = 1, .buffTime = toFloat(cast.wholeBuffSeconds())});
    fighter.isInvincibleUsed = true;
    fighter.isInvincible = true;
    return 0;
}

// For the rest of the battle.
int lifeSteal(Cast& cast) {
    cast.first.growsuck_prop(cast.config.ap_prop_ex);
    // The chance is set to its full value, while the share grows with each cast, so repeated casts
    // steal more but not more often.
    cast.first.setsuck_prob(kWhole);
    cast.showBuff(cast.first, {.isCopyBuff = cast.isCopyCast});
    cast.offerCopy(cast.second, cast.first);
    return 0;
}

// The buff's overlapCount is the number of copies counted so far.
int godIncarnation(Cast& cast) {
    if (cast.first.buffDic.contains(SpecType::GodIncarnation)) {
        cast.stackBuff(cast.first);
    } else {
        cast.buffOf(cast.first, SpecType::GodIncarnation, {.buffTime = cast.buffSeconds()});
    }
    cast.showBuff(cast.first, {.haveTime = cast.wholeBuffSeconds()});
    return 0;
}

}  // namespace skills
