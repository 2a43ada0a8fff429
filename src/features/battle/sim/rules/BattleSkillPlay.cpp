/*
 * Carries a cast from the choice of behaviour to the records that show it. playSkill() hands the
 * behaviour a Cast that refers to both fighters and the step, then charges the caster for a dark
 * ward. Through Cast, behaviours come back to the guards, hp changes and buffs here, which alter
 * the fighters at once and append to the step. A record takes the hp at the moment it is made, so
 * the hp must change first. Chances consume one seeded sequence, so a draw that is added, dropped
 * or moved changes the outcomes after it.
 */
#include "features/battle/sim/rules/BattleSkillPlay.h"

#include <algorithm>

#include "features/battle/sim/rules/SkillDraw.h"
#include "features/battle/sim/rules/SkillTypes.h"

using namespace exact;

namespace {

// Casts of these timings can be followed up, and set off a dark ward.
bool isDeliberate(const BattleSkillConfig& config) {
    return config.active_type == ActiveType::Drawn || config.active_type == ActiveType::Triggered ||
           config.active_type == ActiveType::FollowUp;
}

// For the three types named here playSkill() accepts a null `second`, and the Cast then has the
// caster in both roles.
bool needsSecond(SpecType type) {
    return type != SpecType::Revive && type != SpecType::Invincible && type != SpecType::GodIncarnation;
}

}  // namespace

BattleSkillPlay* BattleSkillPlay::GetInstance() {
    static BattleSkillPlay instance(*BattleControl::GetInstance());
    return &instance;
}

int BattleSkillPlay::playSkill(BattlePlayer& first, BattlePlayer* second, int skillID, Step& step, int harmIn,
                               bool isCopyCast) {
    const auto& config = configOf(skillID);
    if (!second && needsSecond(config.spec_skill_type)) return 0;
    // Set before the behaviour runs, so the behaviour already finds this skill as the caster's
    // last one.
    if (isDeliberate(config)) first.setlastSkillID(skillID);

    Cast cast{*this, first, second ? *second : first, config, step, harmIn, isCopyCast};
    const auto behaviour = skills::behaviourOf(config);
    const int result = behaviour ? behaviour(cast) : 0;
    // The ward is charged after the behaviour, on the hp that the cast left, and even when the
    // type has no behaviour or the result is 0.
    judgeDarkWard(config, first, step);
    return result;
}

// The order matters: invincibility comes first, so it does not use up a hold, and a blocked target
// gets no dodge roll. With dodge 3000, hit rate 1000 and an added 500 the value is 2500, a dodge
// share of a quarter.
bool BattleSkillPlay::isHaveGodOrHold(const BattlePlayer& attacker, BattlePlayer& target, Step& step,
                                      const GuardOptions& options) {
    const auto stop = [&](int status, int attachSkillID) {
        step.attackArray.push_back(recordOf(target, {.status = status, .attachSkillID = attachSkillID}));
        return true;
    };
    if (target.isInvincible) return stop(HarmStatus::Invincible, 0);
    if (target.isHold && options.useHold) {
        target.isHold = false;
        return stop(HarmStatus::Plain, options.attachSkillID);
    }
    if (target.isBlocked()) return false;

    // A draw of 0 dodges even at a chance of 0.
    const int dodge = sum(difference(target.getdod_prob(), attacker.gethit_rate()), target.getaddDod_prob());
    // With noDodge the && skips the draw, so the seed does not advance.
    target.isDodged = !options.noDodge && drawChance() <= toInt(calculateValue(dodge) * kWhole);
    return target.isDodged && stop(HarmStatus::Dodge, options.attachSkillID);
}

// Only reports and records the resistance; the caller must hold back the effect. As with a dodge,
// a draw of 0 succeeds even without tenacity.
bool BattleSkillPlay::isHaveResistance(const BattlePlayer& target, Step& step) {
    const bool resisted = toFloat(drawChance()) <= calculateValue(target.gettenacity()) * kWhole;
    if (resisted) step.attackArray.push_back(recordOf(target, {.status = HarmStatus::Resisted}));
    return resisted;
}

void BattleSkillPlay::judgeBlood(int harm, BattlePlayer& fighter) {
    // At 900 of 1000 hp a harm of -300 gives 1200, cut to 1000. A harm of 300 at 100 hp leaves
    // -200.
    fighter.setnowHp(std::min(difference(fighter.getnowHp(), harm), fighter.gethp()));
}

int BattleSkillPlay::getCurseAfterHarm(int harm, BattlePlayer& fighter, Step& step) const {
    const auto* curse = fighter.buffDic.find(SpecType::Curse);
    // The curse shrinks heals as well as damage: at a share of a half, -200 becomes -100.
    if (curse) harm = scaled(harm, 1 - fraction(configOf(curse->buffSkillID).buff_ad_prop_ex));
    judgeBlood(harm, fighter);
    if (curse) step.attackArray.push_back(recordOf(fighter, {.status = HarmStatus::Cursed}));
    return harm;
}

void BattleSkillPlay::addSuckBlood(int harm, BattlePlayer& attacker, Step& step,
                                   const BattleSkillConfig* forcingSkill) {
    if (harm < 1) return;
    // Drawn even when a forcing skill makes the steal certain, so the seed advances alike in both
    // cases. Harm below 1 returns before the draw.
    const bool stolen = isSuckBlood(attacker.getsuck_prob());
    if (!stolen && !forcingSkill) return;

    const int extra = forcingSkill ? forcingSkill->suck_prop_ex / 10 : 0;
    const int heal = share(harm, sum(extra, attacker.getsuck_prop(), attacker.getadd_suck_prop()));
    // The heal goes in as negative harm, so a curse can lessen it and its record comes before that
    // of the steal, which shows the negative amount applied.
    const int applied = getCurseAfterHarm(negated(heal), attacker, step);
    step.attackArray.push_back(recordOf(attacker, {applied, HarmStatus::LifeSteal}));
}

bool BattleSkillPlay::isSuckBlood(int chance) {
    // Strict, unlike the dodge and resistance tests, so a draw of 0 fails at a chance of 0. The
    // chance is in the units of the draw, not a share from 0 to 1.
    return drawChance() < chance;
}

void BattleSkillPlay::addTenacity(BattlePlayer& fighter, int skillID) const {
    fighter.growtenacity(configOf(skillID).ap_prop_ex);
}

// An id of 0 means that the attacker has no such skill, and nothing happens. A repeated wound
// restarts the time of the buff already held and keeps its skill id.
void BattleSkillPlay::addGBH(const BattlePlayer& attacker, BattlePlayer& target, Step& step, int times) const {
    const int skillID = attacker.getGBHSkillID();
    if (skillID == 0) return;

    const auto& config = configOf(skillID);
    if (auto* wounds = target.buffDic.find(SpecType::GBH)) {
        wounds->passTime = 0;
        wounds->overlapCount = sum(wounds->overlapCount, times);
    } else {
        // The milliseconds count as seconds.
        target.buffDic.store(SpecType::GBH,
                             {.buffSkillID = skillID, .overlapCount = 1, .buffTime = toFloat(config.buff_time)});
    }
    target.setdec_physi_prob(config.attri_effect_val2 / 10);
    // The division drops its remainder before the product: a value of 55 with 2 times gives 5 * 2
    // = 10, not 11.
    target.growdec_physi_dam(product(config.attri_effect_val1 / 10, times));
    step.attackArray.push_back(recordOf(target, {.status = HarmStatus::Buff, .attachSkillID = skillID},
                                        BuffEffects(times, buffEffectOf(skillID))));
}

// A fighter can hold both kinds, so the loop goes on after the first. The ending effect is added
// before remove(), which destroys the buff that `freeze` points to.
bool BattleSkillPlay::isHaveFrozen(BattlePlayer& fighter, BattleHarmValue& record) {
    bool broken = false;
    for (const SpecType kind : {SpecType::Freeze, SpecType::DeepFreeze}) {
        const auto* freeze = fighter.buffDic.find(kind);
        if (!freeze) continue;
        record.buffEffectArray.push_back(BattleBuffEffect::ending(freeze->buffSkillID));
        fighter.isFrozen = false;
        fighter.buffDic.remove(kind);
        broken = true;
    }
    return broken;
}

Detonation BattleSkillPlay::startDetonateTiming(BattlePlayer& fighter) const {
    const auto* bomb = fighter.buffDic.find(SpecType::TimingBomb);
    if (!bomb) return {};

    // Copied out first, because remove() destroys the bomb.
    const int skillID = bomb->buffSkillID;
    fighter.buffDic.remove(SpecType::TimingBomb);
    // At least 1, even when hp is 0 or less, since Cast::detonate() takes a blast of 0 to mean
    // that there was no bomb.
    return {skillID, std::max(share(fighter.getnowHp(), configOf(skillID).buff_ap_prop_ex), 1)};
}

void BattleSkillPlay::timingDetonateEffectBuff(const BattlePlayer& fighter, Step& step, Detonation detonation,
                                               int shownHp) {
    BuffEffects effects;
    for (const int status : {BuffEffectStatus::Stun, BuffEffectStatus::End, BuffEffectStatus::End}) {
        effects.push_back({.buffDam = detonation.blast,
                           .buffID = detonation.bombSkillID,
                           .buffStatus = status,
                           .haveTime = BattleBuffEffect::kNoCountDown,
                           .buff_overlap_count = -1});
    }
    // The record's own harm is 0; the blast appears only as the buffDam of its three effects.
    step.attackArray.push_back(BattleHarmValue::create(fighter.getcardPlace(), 0, shownHp, HarmStatus::Plain,
                                                       detonation.bombSkillID, 0, std::move(effects)));
}

// The cost is a share of the maximum hp for each stack: with 1000 hp, a share of 0.05 and 3 stacks
// it is 150. It goes straight to judgeBlood(), past shield, armour and curse, and as shown damage
// it can break the fighter's own freeze.
void BattleSkillPlay::addDarkWard(BattlePlayer& fighter, Step& step) const {
    const auto* ward = fighter.buffDic.find(SpecType::DarkWard);
    if (!ward) return;

    const float cost = fraction(configOf(ward->buffSkillID).buff_ad_prop_ex) * toFloat(ward->overlapCount);
    const int harm = scaled(fighter.gethp(), cost);
    judgeBlood(harm, fighter);
    addNorHarm(fighter, step, {harm});
}

void BattleSkillPlay::judgeDarkWard(const BattleSkillConfig& config, BattlePlayer& fighter, Step& step) const {
    if (isDeliberate(config)) addDarkWard(fighter, step);
}

// Copies go on while overlapCount is not above the limit: with a limit of 3, a count of 3 still
// copies and 4 does not. The holder's own skill of the same type is preferred to the one just
// seen. Passing isCopyCast as true keeps Cast::offerCopy() from copying the copy in turn.
bool BattleSkillPlay::godIncarnation(BattlePlayer& holder, BattlePlayer& other, Step& step, int skillID) {
    const auto* incarnation = holder.buffDic.find(SpecType::GodIncarnation);
    if (!holder.isGodIncarnation || !incarnation || incarnation->overlapCount > holder.getgodIncarnationNum()) {
        return false;
    }

    const auto& seen = configOf(skillID);
    const auto* own = m_control.field().getSkillConfigByType(seen.spec_skill_type, holder.getcardPlace());
    const auto& copy = own ? *own : seen;
    // For these two types the holder has to stand as `second`, so the other fighter becomes the
    // caster of the copy.
    const bool actsForSecond = copy.spec_skill_type == SpecType::Speed || copy.spec_skill_type == SpecType::DodgeReward;
    const int result = actsForSecond ? playSkill(other, &holder, copy.skill_id, step, 0, true)
                                     : playSkill(holder, &other, copy.skill_id, step, 0, true);
    if (result == 0) return false;

    // Looked up again because the copied cast may have removed or replaced the buff, which would
    // leave `incarnation` dangling.
    if (auto* held = holder.buffDic.find(SpecType::GodIncarnation)) held->overlapCount = sum(held->overlapCount, 1);
    return true;
}

BattleHarmValue BattleSkillPlay::recordOf(const BattlePlayer& fighter, const Shown& shown, BuffEffects effects) {
    return BattleHarmValue::create(fighter.getcardPlace(), shown.harm, fighter.getnowHp(), shown.status,
                                   shown.attachSkillID, 0, std::move(effects));
}

void BattleSkillPlay::addNorHarm(BattlePlayer& fighter, Step& step, const Shown& shown, BuffEffects effects) {
    auto& record = step.attackArray.emplace_back(recordOf(fighter, shown, std::move(effects)));
    // The endings go into this same record, not a new one, so the reference stays good while they
    // are added.
    if (shown.harm > 0 && !shown.noFreezeBreak) isHaveFrozen(fighter, record);
}

void BattleSkillPlay::addOneAttack(BattlePlayer& fighter, Step& step, int skillID, Shown shown) const {
    auto effect = buffEffectOf(skillID);
    effect.haveTime = shown.haveTime;
    effect.buff_overlap_count = shown.overlapCount;
    effect.isCopyBuff = shown.isCopyBuff;
    // Added as a flag, so a status that the caller passed, such as Crit, is kept.
    shown.status |= HarmStatus::Buff;
    addNorHarm(fighter, step, shown, {effect});
}

BattleBuffEffect BattleSkillPlay::buffEffectOf(int skillID) const {
    const auto& config = configOf(skillID);
    return {.buffID = skillID,
            .buffStatus = BattleControl::tranBuffStatus(config.buff_status) |
                          BattleControl::tranBuffOverlayStatue(config.buff_overlap),
            .haveTime = BattleBuffEffect::kNoCountDown};
}

// The skill is drawn for display only and its behaviour does not run. If none is drawn, the step
// shows the normal attack.
BattleOneAttack BattleSkillPlay::startOneAttack(BattlePlayer& attacker, BattlePlayer& target) {
    Step step{.attackPlace = attacker.getcardPlace(), .skillID = getCastSkillID(attacker, ActiveType::Drawn)};
    target.setnowHp(0);
    step.attackArray.push_back(recordOf(target, {}));
    return step;
}

int BattleSkillPlay::getCastSkillID(BattlePlayer& fighter, ActiveType timing) {
    SkillDraw candidates;
    for (auto& item : fighter.skillItemArray) {
        const auto& config = configOf(item.skillID);
        if (config.active_type == timing) candidates.add(item, config.skill_prob);
    }
    // One number is drawn even when no skill has this timing, so the seed advances once per call
    // whatever the fighter carries.
    const auto* drawn = candidates.pick(draw());
    return drawn ? drawn->skillID : kNormalAttackID;
}
