// These belong to `second`; `first` is the fighter that has just hit it.

#include "features/battle/sim/rules/SkillTypes.h"

using namespace exact;

namespace skills {
namespace {

// A hold does not stop a counter.
bool isCounterStopped(Cast& cast) {
    return cast.play.isHaveGodOrHold(cast.second, cast.first, cast.step, {.useHold = false});
}

Hit hitBack(Cast& cast, int harm) {
    return cast.play.calculateHarm(cast.second, cast.first, cast.skillID(), {.fixedHarm = harm});
}

void showOwnersBuff(Cast& cast) {
    cast.showBuff(cast.second, {.attachSkillID = cast.skillID(), .isCopyBuff = cast.isCopyCast});
}

}  // namespace

// Each dodge adds to the life steal. The stacks are counted under the key of the speed buff.
int dodgeReward(Cast& cast) {
    auto& owner = cast.second;
    cast.detonate(owner);

    auto& buff = cast.buffOf(owner, SpecType::Speed, {.overlapCount = 1});
    buff.buffTime = toFloat(cast.wholeBuffSeconds());
    buff.isOn = 1;
    if (buff.overlapCount <= cast.config.max_buff_overlap) {
        buff.overlapCount = sum(buff.overlapCount, 1);
        const float gain = toFloat(owner.getsuck_prop()) * fineFraction(cast.config.attri_effect_val2);
        owner.setadd_suck_prop(toInt(toFloat(owner.getadd_suck_prop()) + gain));
        showOwnersBuff(cast);
    }
    // The skill's own holder has had this dodge since the start.
    if (cast.isCopyCast && !owner.isDodgeAdded) {
        owner.growdod_prob(cast.config.ap_prop_ex);
        owner.isDodgeAdded = true;
    }
    cast.offerCopy(cast.first, owner);
    return 0;
}

int speed(Cast& cast) {
    auto& owner = cast.second;
    if (owner.isStun) return 0;
    cast.detonate(owner);

    if (auto* buff = owner.buffDic.find(SpecType::Speed)) {
        buff->totalCount = cast.wholeBuffSeconds();
        buff->overlapCount = sum(buff->overlapCount, 1);
        buff->isOn = 1;
    }
    owner.growaddSpeed(cast.config.attri_effect_val1 / 10);
    BattleControl::updateAttackInterval(owner);
    showOwnersBuff(cast);
    cast.offerCopy(cast.first, owner);
    return 0;
}

int drainBack(Cast& cast) {
    if (isCounterStopped(cast)) return 0;
    const int amount = share(cast.harmIn, cast.config.ad_prop_ex);
    const Hit hit = hitBack(cast, amount);
    cast.play.judgeBlood(negated(amount), cast.second);
    cast.show(cast.first, {hit.harm, hit.status, cast.skillID()});
    cast.show(cast.second, {negated(amount), HarmStatus::SelfHeal, cast.skillID()});
    return amount;
}

// The attacker loses twice what is shown, and the owner loses it once, unshown.
int sacrifice(Cast& cast) {
    if (isCounterStopped(cast)) return 0;
    const Hit hit = hitBack(cast, share(cast.second.gethp(), cast.config.ad_prop_ex));
    cast.play.judgeBlood(hit.harm, cast.first);
    cast.show(cast.first, {hit.harm, hit.status, cast.skillID()});
    cast.second.grownowHp(negated(hit.harm));
    return 0;
}

int beatBack(Cast& cast) {
    if (isCounterStopped(cast)) return 0;
    const int harm = cast.play.beatBackHarm(cast.second, cast.first, cast.skillID());
    cast.play.judgeBlood(harm, cast.first);
    cast.append(cast.first, {.harm = harm, .attachSkillID = cast.skillID()});
    cast.play.addSuckBlood(harm, cast.second, cast.step);
    return harm;
}

// With a negative fixed_dam it heals its owner.
int toll(Cast& cast) {
    auto& owner = cast.second;
    const auto detonation = cast.play.startDetonateTiming(owner);
    if (detonation.blast > 0) cast.play.judgeBlood(detonation.blast, cast.first);

    const int full = BattleControl::skillFixHarm(cast.config.fixed_dam, owner.gethp(), owner.getnowHp());
    const int applied = cast.play.getCurseAfterHarm(full, owner, cast.step);
    if (detonation.blast > 0) cast.play.timingDetonateEffectBuff(owner, cast.step, detonation, cast.first.getnowHp());
    cast.append(owner, {applied, applied == full ? HarmStatus::Plain : HarmStatus::Cursed, cast.skillID()});
    return applied;
}

}  // namespace skills
