// Whether a skill stores its buff before or after the GBH buff shows later, in the order in which buffs end.

#include "features/battle/sim/rules/SkillTypes.h"

using namespace exact;

namespace skills {
namespace {

// A strike whose buff the target's tenacity can shake off.
template <class Afflict>
int resistibleStrike(Cast& cast, Afflict afflict) {
    // The check comes before the wound, the hit and the buff, so a stopped strike goes through
    // none of them and returns 0.
    if (cast.isStopped()) return 0;
    cast.addGBH();
    const Hit hit = cast.hit();
    // Tenacity is asked only after the hit, so a resisted strike keeps its harm and its life steal
    // and loses just the buff. The hit's status is left out of what is shown then, so a resisted
    // crit looks like a plain hit.
    if (cast.isResisted()) {
        cast.show(cast.second, {hit.harm});
    } else {
        // Runs after addGBH and after the hit. What the callback changes on the target, such as
        // its attack, therefore counts from the next hit on.
        afflict(cast.second);
        cast.showBuff(cast.second, {hit.harm, hit.status});
    }
    return cast.steal(hit.harm);
}

// The second half of a strike whose buff cannot be resisted. The caller must already have checked
// for a stop and stored the buff, because this only hits, shows and steals.
int hitShowingBuff(Cast& cast) {
    const Hit hit = cast.hit();
    cast.showBuff(cast.second, {hit.harm, hit.status});
    return cast.steal(hit.harm);
}

// Drops the hit's status, so a crit shows its full harm but no crit mark.
int hitShowingBuffButNoCrit(Cast& cast) {
    const int harm = cast.hit().harm;
    cast.showBuff(cast.second, {harm});
    return cast.steal(harm);
}

// A negative limit stands for a very large one.
unsigned stackLimit(const Cast& cast) {
    // The conversion wraps: with a 32-bit unsigned, -1 becomes 4294967295, which no count of
    // layers reaches. A limit of 0 stays 0 and lets no layer in.
    return static_cast<unsigned>(cast.config.max_buff_overlap);
}

// The limit is also the number of ticks that a layer lasts. At the limit the hit goes unshown.
void addLayer(Cast& cast, BuffItem& holder, Shown shown) {
    // With a limit of 3, layers are added while the holder has 0, 1 or 2 of them, and a fourth is
    // turned away. The caller has made its hit by then, so the harm stands although an empty entry
    // is shown.
    if (holder.layerArray.size() >= stackLimit(cast)) return cast.show(cast.second, {});

    const int ticks = cast.config.max_buff_overlap;
    // In a layer, overlapCount is the number of ticks left and totalCount the number it began
    // with; prolong relies on the pair to refill a layer.
    holder.layerArray.push_back({.buffSkillID = cast.skillID(), .isOn = 1, .overlapCount = ticks, .totalCount = ticks});
    // Here the same name means the number of layers, the new one included, so the size is read
    // after the push.
    shown.overlapCount = static_cast<int>(holder.layerArray.size());
    cast.showBuff(cast.second, shown);
}

}  // namespace

// No damage. The milliseconds count as seconds, so in practice it lasts until the next hit.
int freeze(Cast& cast) {
    if (cast.isStopped()) return 0;
    auto& buff = cast.buffOf(cast.second, SpecType::Freeze, {.buffTime = toFloat(cast.config.buff_time)});
    buff.isOn = 1;
    buff.overlapCount = sum(buff.overlapCount, 1);
    // Comes after the freeze buff is stored, the reverse of stun and curse, so the two buffs end
    // in the other order.
    cast.addGBH();
    cast.showBuff(cast.second);
    cast.second.isFrozen = true;
    return 0;
}

// Its own hit neither profits from a freeze nor breaks it.
int deepFreeze(Cast& cast) {
    if (cast.isStopped()) return 0;
    cast.stackBuff(cast.second);
    cast.second.isFrozen = true;
    cast.addGBH();
    // The target was marked as frozen above, so without this option the hit would count as one on
    // a frozen target and gain from the freeze it has just brought.
    const Hit hit = cast.hit({.noFreezeBonus = true});
    cast.showBuff(cast.second, {.harm = hit.harm, .status = hit.status, .noFreezeBreak = true});
    return cast.steal(hit.harm);
}

// Stores no buff of its own. The harm is worked out by beatBackHarm and taken off by judgeBlood,
// not by cast.hit, and the harmful buffs already on the target are then wound back to their start.
int prolong(Cast& cast) {
    if (cast.isStopped()) return 0;
    cast.addGBH();
    const int harm = cast.play.beatBackHarm(cast.first, cast.second, cast.skillID());
    cast.play.judgeBlood(harm, cast.second);
    cast.show(cast.second, {harm});

    for (auto& [kind, buff] : cast.second.buffDic) {
        // The skill that left the buff decides whether it is harmful, not the key it is stored
        // under.
        const auto& source = cast.play.configOf(buff.buffSkillID);
        if (!source.leavesHarmfulBuff()) continue;
        // A layer that began with 3 ticks and has 1 left goes back to 3.
        for (auto& layer : buff.layerArray) layer.overlapCount = layer.totalCount;
        // A timing bomb keeps its countdown. The test looks at the type of the source skill, so a
        // buff that timeStop has put under the bomb's key does not count as a bomb here.
        if (buff.isPlain() && source.spec_skill_type != SpecType::TimingBomb) buff.passTime = 0;
    }
    return cast.steal(harm);
}

// Each stun makes the target harder to stun.
int temperingStun(Cast& cast) {
    return resistibleStrike(cast, [&](BattlePlayer& target) {
        target.isStun = true;
        auto& buff = cast.buffOf(target, SpecType::TemperingStun);
        buff.buffSkillID = cast.skillID();
        buff.buffTime = cast.buffSeconds();
        // The entry may be left from an earlier stun, so its elapsed time is cleared by hand for
        // the new one to last its full time.
        buff.passTime = 0;
        // Added only when the stun has landed, and after the resistance was tested, so it weighs
        // on the next attempt and not on this one.
        cast.play.addTenacity(target, cast.skillID());
    });
}

int stun(Cast& cast) {
    return resistibleStrike(cast, [&](BattlePlayer& target) {
        cast.renewBuff(target);
        // The flag is kept apart from the buff and is shared with temperingStun, shock and
        // timeStop. Removing the buff entry alone does not clear it.
        target.isStun = true;
    });
}

int silence(Cast& cast) {
    return resistibleStrike(cast, [&](BattlePlayer& target) {
        cast.renewBuff(target);
        target.isSilent = true;
    });
}

int attackChange(Cast& cast) {
    return resistibleStrike(cast, [&](BattlePlayer& target) {
        cast.renewBuff(target);
        // Kept in another field than the attack change of sapping, which uses setaddAD2, so the
        // two do not overwrite each other.
        target.setaddAD(BattleControl::skillFixHarm(cast.config.attri_effect_val1, target.getad(), target.getad()));
    });
}

// A stun that cannot be resisted.
int shock(Cast& cast) {
    if (cast.isStopped()) return 0;
    cast.addGBH();
    cast.renewBuff(cast.second);
    // Set before the hit, where stun sets it after, since there is no resistance to wait for.
    cast.second.isStun = true;
    return hitShowingBuff(cast);
}

int curse(Cast& cast) {
    if (cast.isStopped()) return 0;
    cast.addGBH();
    cast.renewBuff(cast.second);
    return hitShowingBuff(cast);
}

int defenceBefore(Cast& cast) {
    if (cast.isStopped()) return 0;
    cast.addGBH();
    cast.renewBuff(cast.second);
    // In place before the hit is worked out, so this strike already meets the changed defence. The
    // amount is a share of the target's own defence.
    cast.second.setaddDef(scaled(cast.second.getdef(), fineFraction(cast.config.attri_effect_val1)));
    return hitShowingBuff(cast);
}

int defenceAfter(Cast& cast) {
    if (cast.isStopped()) return 0;
    cast.addGBH();
    cast.stackBuff(cast.second);
    const int harm = hitShowingBuffButNoCrit(cast);
    // Set after the hit, so this strike still meets the old defence. The configured value is
    // handed over as it is, not as a share of the defence.
    cast.second.setaddDef2(cast.config.attri_effect_val1);
    return harm;
}

int darkWard(Cast& cast) {
    if (cast.isStopped()) return 0;
    cast.addGBH();
    cast.stackBuff(cast.second);
    return hitShowingBuffButNoCrit(cast);
}

// The hit is not shown.
int timingBomb(Cast& cast) {
    if (cast.isStopped()) return 0;
    cast.stackBuff(cast.second);
    cast.addGBH();
    const int harm = cast.hit().harm;
    // Only the countdown is handed over. The harm has been dealt by the hit above and still feeds
    // the life steal and the result.
    cast.showBuff(cast.second, {.haveTime = cast.wholeBuffSeconds()});
    return cast.steal(harm);
}

// Nothing stops it. Its buff takes the place of a bomb, and goes off like one.
int timeStop(Cast& cast) {
    auto& target = cast.second;
    if (auto* invincibility = target.buffDic.find(SpecType::Invincible)) {
        // Marks the invincibility as run out instead of removing the entry, the way revive treats
        // buffs.
        invincibility->passTime = invincibility->buffTime;
    }
    target.isHold = false;
    cast.first.isTimeStopUsed = true;
    target.buffDic.store(SpecType::TimingBomb,
                         {.buffSkillID = cast.skillID(), .overlapCount = 1, .buffTime = cast.buffSeconds()});
    cast.addGBH();
    const int harm = cast.hit().harm;
    target.isStun = true;
    cast.showBuff(target, {.harm = harm, .haveTime = cast.wholeBuffSeconds()});
    // The steal still takes place, but its result is dropped and the cast returns 0, so for the
    // question of a counter it counts as having done no harm. Poison and sapping do the same.
    cast.steal(harm);
    return 0;
}

int poison(Cast& cast) {
    if (cast.isStopped()) return 0;
    cast.addGBH();
    // Stored after the GBH buff, while fire stores its holder before it. Swapping the lines would
    // change the order in which they end.
    auto& holder = cast.buffOf(cast.second, SpecType::Poison, {.isOn = 1});
    const int harm = cast.hit().harm;
    addLayer(cast, holder, {harm});
    cast.steal(harm);
    return 0;
}

int fire(Cast& cast) {
    if (cast.isStopped()) return 0;
    // The reference is used again after addGBH, so buffDic must leave its entries where they are
    // when another is added.
    auto& holder = cast.buffOf(cast.second, SpecType::Fire, {.isOn = 1});
    cast.addGBH();
    const Hit hit = cast.hit();
    addLayer(cast, holder, {hit.harm, hit.status});
    return cast.steal(hit.harm);
}

// The defence changes with every stack, the attack only once.
int sapping(Cast& cast) {
    if (cast.isStopped()) return 0;
    auto& target = cast.second;
    // Must be read before buffOf, which creates the entry; afterwards the answer would be yes even
    // on the first cast.
    const bool isHeld = target.buffDic.contains(SpecType::Sapping);
    auto& buff = cast.buffOf(target, SpecType::Sapping, {.overlapCount = 1, .buffTime = cast.buffSeconds()});
    // A new buff starts at 1 and must not grow in the same cast. With a limit of 3, successive
    // casts give 1, 2, 3 and then stay at 3.
    if (isHeld && static_cast<unsigned>(buff.overlapCount) < stackLimit(cast)) ++buff.overlapCount;
    buff.passTime = 0;

    cast.addGBH();
    const int harm = cast.hit().harm;
    // The count grows only while it is below the limit, so with an unchanging limit this needs a
    // limit of 0, which the starting count of 1 already exceeds.
    if (static_cast<unsigned>(buff.overlapCount) > stackLimit(cast)) {
        cast.show(target, {harm});
    } else {
        cast.showBuff(target, {harm});
    }
    cast.steal(harm);

    const int defence = BattleControl::skillFixHarm(cast.config.attri_effect_val1, target.getdef(), target.getdef());
    target.setaddAD2(BattleControl::skillFixHarm(cast.config.attri_effect_val2, target.getad(), target.getad()));
    // Sets the total for the whole stack instead of adding to the last one: 3 stacks at -50 give
    // -150. This follows the hit, so a new stack is felt only by later hits.
    target.setaddDef3(product(buff.overlapCount, defence));
    return 0;
}

}  // namespace skills
