/*
 * Carries out the strikes of `first` against `second` that leave no lasting buff but the wounds
 * from addGBH. The usual path is the stop check, the wound, the hit, the entry to show and the
 * life steal, in that order, and strike and strikeHidingCrit hold it for the simple skills. The
 * others depart from it where a price is paid, hp is taken directly or the hit precedes the check.
 * What is paid or dealt before the check stays so when the cast is stopped.
 */
#include <algorithm>

#include "features/battle/sim/rules/SkillTypes.h"

using namespace exact;

namespace skills {
namespace {

constexpr int kTripleStrikes = 3;
constexpr int kMaulWounds = 5;

int strike(Cast& cast, const GuardOptions& guard, const HitOptions& options) {
    if (cast.isStopped(guard)) return 0;
    cast.addGBH();
    const Hit hit = cast.hit(options);
    cast.show(cast.second, {hit.harm, hit.status});
    return cast.steal(hit.harm);
}

// The same path as strike, but the hit's status is dropped, so a crit shows only as a higher
// number. All wounds are added in one call, before the hit.
int strikeHidingCrit(Cast& cast, int wounds) {
    if (cast.isStopped()) return 0;
    cast.addGBH(wounds);
    const int harm = cast.hit().harm;
    cast.show(cast.second, {harm});
    return cast.steal(harm);
}

}  // namespace

int standardStrike(Cast& cast) {
    return strike(cast, {}, {});
}

int combo(Cast& cast) {
    const int harm = standardStrike(cast);
    // The count grows even when the strike was stopped and returned 0.
    cast.first.growconBeatNum(1);
    return harm;
}

int triple(Cast& cast) {
    int total = 0;
    // Each strike has its own stop check, wound, crit and life steal, so one can fail alone: 100,
    // 0 and 120 return 220.
    for (int count = 0; count < kTripleStrikes; ++count) total = sum(total, standardStrike(cast));
    return total;
}

int sureCrit(Cast& cast) {
    return strike(cast, {}, {.mustCrit = true});
}

int undodgeable(Cast& cast) {
    // Switches off only the dodge; the other grounds for stopping a cast still apply.
    return strike(cast, {.noDodge = true}, {});
}

int hpCost(Cast& cast) {
    auto& caster = cast.first;
    const int cost = BattleControl::skillFixHarm(cast.config.self_hp_cost, caster.gethp(), caster.getnowHp());
    // The price cannot kill: a cost of 80 at 50 hp leaves 1, although the full 80 is shown. It is
    // paid before the strike, so it is lost even when that is stopped.
    caster.setnowHp(std::max(difference(caster.getnowHp(), cost), 1));
    cast.show(caster, {cost});
    return standardStrike(cast);
}

int vampire(Cast& cast) {
    if (cast.isStopped()) return 0;
    cast.addGBH();
    const Hit hit = cast.hit();
    // Calls addSuckBlood directly, with the skill's own configuration, in place of cast.steal.
    // Using both would steal twice from one hit.
    cast.play.addSuckBlood(hit.harm, cast.first, cast.step, &cast.config);
    cast.show(cast.second, {hit.harm, hit.status});
    return hit.harm;
}

// Having the skill also lessens fire and poison: BattleControl::magicCall.
int magicWard(Cast& cast) {
    return strikeHidingCrit(cast, 1);
}

int maul(Cast& cast) {
    return strikeHidingCrit(cast, kMaulWounds);
}

int drain(Cast& cast) {
    if (cast.isStopped()) return 0;
    cast.addGBH();
    const int harm = cast.hit().harm;
    cast.show(cast.second, {harm});
    // A heal on top of the ordinary life steal below. The harm goes in negated, 120 as -120, and
    // what is left after a curse on the caster is what is shown.
    const int healed = cast.play.getCurseAfterHarm(negated(harm), cast.first, cast.step);
    cast.show(cast.first, {healed});
    return cast.steal(harm);
}

// Nothing stops it.
int behead(Cast& cast) {
    cast.addGBH();
    // Added up before the hp is cleared. With 300 hp and a shield of 50, 350 is shown and stolen
    // from; read afterwards it would be 50.
    const int harm = sum(cast.second.getnowHp(), cast.second.getaddHp());
    cast.second.setnowHp(0);
    cast.show(cast.second, {harm, HarmStatus::Behead});
    return cast.steal(harm);
}

// A copy gets the dodge without the strike.
int evasiveStrike(Cast& cast) {
    // A copy skips the stop check, since it makes no strike. It also returns before offerCopy, so
    // a copy is not passed on again.
    if (!cast.isCopyCast && cast.isStopped()) return 0;
    cast.first.setaddDod_prob(cast.config.attri_effect_val1);
    cast.stackBuff(cast.first);
    if (cast.isCopyCast) {
        cast.showBuff(cast.first);
        return 0;
    }

    cast.addGBH();
    const Hit hit = cast.hit();
    cast.show(cast.second, {hit.harm, hit.status});
    cast.showBuff(cast.first);
    cast.steal(hit.harm);
    cast.offerCopy(cast.second, cast.first);
    return hit.harm;
}

// Harder on a burning target. The hp is lost even when the hit is then stopped.
int fixedStrike(Cast& cast) {
    auto& target = cast.second;
    const int base = cast.play.baseHarm(cast.first, target, cast.skillID());
    const int extra = target.buffDic.contains(SpecType::Fire) ? share(target.gethp(), cast.config.ap_prop_ex) : 0;
    // The extra goes into the fixed harm before the hit is worked out: a base of 200 and an extra
    // of 150 make 350. This path adds no wound.
    const Hit hit = cast.hit({.fixedHarm = sum(base, extra)});
    if (cast.isStopped()) return 0;
    cast.show(target, {hit.harm, hit.status});
    return cast.steal(hit.harm);
}

// The price passes defence and shield alike.
int bloodPrice(Cast& cast) {
    const int price = share(cast.first.gethp(), cast.config.ap_prop_ex);
    cast.play.judgeBlood(price, cast.first);
    cast.show(cast.first, {.harm = price, .attachSkillID = cast.skillID()});
    if (cast.isStopped()) return 0;

    cast.addGBH();
    // The crit is rolled on the price, so the target can lose more than the caster paid.
    // judgeBlood then takes the amount directly, and no life steal follows.
    const Hit hit = cast.play.rollCrit(cast.first, price, false);
    cast.play.judgeBlood(hit.harm, cast.second);
    cast.show(cast.second, {hit.harm, hit.status, cast.skillID()});
    return hit.harm;
}

// An unshown hit that nothing stops, then a burst that grows with the target's wounds.
int gbhBurst(Cast& cast) {
    const auto* wounds = cast.second.buffDic.find(SpecType::GBH);
    // One more than the wounds, so a target without any still gets a burst above the plain hit.
    const int stacks = sum(wounds ? wounds->overlapCount : 0, 1);
    const Hit hit = cast.hit();
    const float harm = toFloat(hit.harm);
    // With a hit of 100, 2 wounds and a fraction of 0.5, the burst is 100 + 3 * 0.5 * 100 = 250.
    // It comes on top of the 100 already taken, but only the 250 is shown and returned.
    const int burst = toInt(harm + toFloat(stacks) * fraction(cast.config.ap_prop_ex) * harm);
    if (cast.isStopped()) return 0;
    cast.show(cast.second, {burst, hit.status});
    cast.play.judgeBlood(burst, cast.second);
    return burst;
}

}  // namespace skills
