// How much a hit hurts.

#include <algorithm>

#include "features/battle/sim/rules/BattleSkillPlay.h"

using namespace exact;

namespace {

// Both curves change shape here and must meet. The share is 5000 / (5000 + 5000) = 0.5 on either
// side, and the speed is 0.5 * 4 = 5000 * 0.0004 = 2. Moving the knee alone would make them jump.
constexpr float kCurveKnee = 5000;
// Each time this many percent of the hp are lost, a vicious fighter's crits grow by one step.
constexpr float kViciousStepPercent = 6;

// The percentage comes off before the flat reduction. Defence 5000 less penetration 2500 gives a
// share of 0.25, so 1000 becomes 750 before the target's own reductions. The result can be below
// 0.
int afterArmour(const BattlePlayer& attacker, const BattlePlayer& target, int harm) {
    const int def = BattleSkillPlay::calculateDef(target.totalDefence(), attacker.getdef_pen());
    const int passed = scaled(harm, 1 - BattleSkillPlay::calculateValue(def));
    return BattleSkillPlay::calculateDecPhysiProb(target.getdec_physi_prop(), target.getdec_physi_dam(), passed);
}

}  // namespace

// A value of 15000 gives 0.75. The share stays below 1, so defence alone cannot cancel a hit.
float BattleSkillPlay::calculateValue(int value) {
    if (value < 0) return 0;
    const float amount = toFloat(value);
    return amount > kCurveKnee ? amount / (amount + kCurveKnee) : fraction(value);
}

int BattleSkillPlay::calculateDef(int def, int pen) {
    return std::max(difference(def, pen), 0);
}

int BattleSkillPlay::calculateDodge(int dodge, int hitRate) {
    return std::max(difference(dodge, hitRate), 0);
}

// Rises towards 4: a speed of 15000 gives 3. Negative speeds are not cut to 0 as in
// calculateValue().
float BattleSkillPlay::calculateSpeed(int speed) {
    const float amount = toFloat(speed);
    return amount > kCurveKnee ? amount / (amount + kCurveKnee) * 4 : amount * 0.0004F;
}

int BattleSkillPlay::calculateDecPhysiProb(int dec_physi_prop, int dec_physi_dam, int harm) {
    return toInt(toFloat(harm) * (1 - fineFraction(dec_physi_prop)) - toFloat(dec_physi_dam));
}

// A shield of 100 against 30 keeps 70 and passes 0; against 130 it is emptied and passes 30. Equal
// harm empties it and passes 0.
int BattleSkillPlay::calculateShield(BattlePlayer& target, int harm) {
    const int shield = target.getaddHp();
    if (harm < shield) {
        target.setaddHp(difference(shield, harm));
        return 0;
    }
    if (shield != 0) target.setaddHp(0);
    return difference(harm, shield);
}

int BattleSkillPlay::baseHarm(const BattlePlayer& attacker, const BattlePlayer& target, int skillID) const {
    const auto& config = configOf(skillID);
    const int fixed = BattleControl::skillFixHarm(config.fixed_dam, target.gethp(), target.getnowHp());
    return toInt(toFloat(fixed) + toFloat(attacker.totalAttack()) * fraction(config.ad_prop_ex));
}

// The shield meets the raw damage, before armour, crit and freeze. With a base of 300 and a shield
// of 100, 200 goes on to the armour. What passes the shield hurts for at least 1 before crit and
// freeze. A full block returns early, with no crit draw and no hp change.
Hit BattleSkillPlay::calculateHarm(BattlePlayer& attacker, BattlePlayer& target, int skillID,
                                   const HitOptions& options) {
    const int base = options.fixedHarm ? *options.fixedHarm : baseHarm(attacker, target, skillID);
    const int unshielded = calculateShield(target, base);
    if (unshielded <= 0) return {base};

    Hit hit = rollCrit(attacker, std::max(afterArmour(attacker, target, unshielded), 1), options.mustCrit);
    if (!options.noFreezeBonus) hit.harm = frozenHarm(target, hit.harm);
    if (options.applyHp) judgeBlood(hit.harm, target);
    return hit;
}

// A shield that cannot take it all is used up for nothing.
int BattleSkillPlay::beatBackHarm(const BattlePlayer& attacker, BattlePlayer& target, int skillID) const {
    const int base = baseHarm(attacker, target, skillID);
    return calculateShield(target, base) <= 0 ? base : afterArmour(attacker, target, base);
}

int BattleSkillPlay::frozenHarm(const BattlePlayer& target, int harm) const {
    float factor = 1;
    if (const auto* freeze = target.buffDic.find(SpecType::Freeze)) {
        factor += fraction(configOf(freeze->buffSkillID).buff_ad_prop_ex);
    }
    if (const auto* deepFreeze = target.buffDic.find(SpecType::DeepFreeze)) {
        factor += fraction(configOf(deepFreeze->buffSkillID).buff_ad_prop_ex) * toFloat(deepFreeze->overlapCount);
    }
    return scaled(harm, factor);
}

Hit BattleSkillPlay::rollCrit(const BattlePlayer& attacker, int harm, bool mustCrit) {
    // A certain crit draws no number.
    if (!mustCrit && !isCrit(calculateValue(attacker.getcrit_prob()))) return {harm};
    return {scaled(harm, addCritProp(attacker) + 1), HarmStatus::Crit};
}

bool BattleSkillPlay::isCrit(float chance) {
    // Here the chance is a share from 0 to 1, unlike that of isSuckBlood().
    return toFloat(drawChance()) < chance * kWhole;
}

float BattleSkillPlay::addCritProp(const BattlePlayer& attacker) const {
    const auto* vicious = attacker.buffDic.find(SpecType::Vicious);
    const int bonus = vicious ? viciousValue(attacker.gethp(), attacker.getnowHp(), vicious->buffSkillID) : 0;
    return fraction(sum(attacker.getcrit_prop(), bonus));
}

// At 400 of 1000 hp, 60 percent is lost, which makes 10 steps; a crit_prop_ex of 1000 then yields
// 10 * 100 = 1000. The check for 0 hp prevents a division by zero.
int BattleSkillPlay::viciousValue(int hp, int nowHp, int skillID) const {
    if (hp == 0) return 0;
    const float lostPercent = 100 - toFloat(nowHp) / toFloat(hp) * 100;
    return product(toInt(lostPercent / kViciousStepPercent), configOf(skillID).crit_prop_ex / 10);
}
