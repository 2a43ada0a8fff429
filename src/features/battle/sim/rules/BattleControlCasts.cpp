// Which skill a fighter casts, and when.

#include <utility>

#include "features/battle/sim/rules/BattleControl.h"
#include "features/battle/sim/rules/BattleSkillPlay.h"
#include "features/battle/sim/rules/SkillDraw.h"

using namespace exact;

namespace {

constexpr float kTimeStopHpShare = 0.7F;

// The kinds of the skill table that are cast on entering the field.
bool isEntrySkillType(int skillType) {
    return skillType == 2 || skillType == 3;
}

// Each call overwrites the one before, so a step shows the last cast that was passed here.
void showCast(BattleOneAttack& step, int skillID, const BattlePlayer& caster) {
    step.skillID = skillID;
    step.attackPlace = caster.getcardPlace();
}

SkillItem* findSkill(BattlePlayer& fighter, SpecType type) {
    for (auto& item : fighter.skillItemArray) {
        if (item.specSkillType == type) return &item;
    }
    return nullptr;
}

// Gives both fighters their chance; `cast` returns the skill cast, or 0. When both cast, the step shows the other's.
template <class Cast>
bool letBothCast(BattlePlayer& actor, BattlePlayer& other, BattleOneAttack& step, Cast cast) {
    // Both casts are made whatever the first returns, the actor's first, so the other casts with
    // the actor's effects already in place.
    const int actorSkill = cast(actor, other);
    const int otherSkill = cast(other, actor);
    if (actorSkill != 0) showCast(step, actorSkill, actor);
    if (otherSkill != 0) showCast(step, otherSkill, other);
    return actorSkill != 0 || otherSkill != 0;
}

}  // namespace

// Differs from findSkill only when one id was sent with two types.
SkillItem* BattleControl::findSkillByConfig(BattlePlayer& fighter, SpecType type) const {
    for (auto& item : fighter.skillItemArray) {
        if (configOf(item).spec_skill_type == type) return &item;
    }
    return nullptr;
}

// `second` is null for skills played without a target, and harmIn is the harm of the blow that the
// skill follows or answers.
int BattleControl::play(BattlePlayer& first, BattlePlayer* second, int skillID, Step& step, int harmIn) {
    return BattleSkillPlay(*this).playSkill(first, second, skillID, step, harmIn, false);
}

int BattleControl::castAt(BattlePlayer& caster, BattlePlayer& target, int skillID, Step& step) {
    const int harm = play(caster, &target, skillID, step);
    // This is the harm that isSuperElectricity later weighs, so a cast that does no harm also
    // wipes out the record of a heavier one.
    target.setlastHarm(harm);
    showCast(step, skillID, caster);
    return harm;
}

// Draws even when there is nothing to pick from.
SkillItem* BattleControl::castSkill(const SkillDraw& skills) {
    // The draw moves the seed on, so skipping it for an empty list would change every later result
    // of the battle.
    return skills.pick(draw());
}

// The actor's turn: one of its drawn skills, if any comes up.
bool BattleControl::normalAttack(BattlePlayer& actor, BattlePlayer& other, Step& step) {
    SkillDraw skills;
    for (auto& item : actor.skillItemArray) {
        const auto& config = configOf(item);
        if (config.active_type != ActiveType::Drawn) continue;
        if (config.spec_skill_type != SpecType::TimingBomb) {
            skills.add(item, config.skill_prob);
        } else if (!other.buffDic.contains(SpecType::TimingBomb)) {
            // A bomb skill pushes out the others and gets the full chance of 10000. If the target
            // already has something under the bomb's key, a time stop included, the bomb skill is
            // left out and the others are drawn as usual.
            skills.keepOnly(item, kWhole);
            break;
        }
    }
    const auto* drawn = castSkill(skills);
    if (!drawn) return false;

    const int harm = castAt(actor, other, drawn->skillID, step);
    // Only a cast that did harm can be countered, whereas plainAttack passes its blow on even at 0
    // harm.
    if (harm > 0) beAttackedSkillControl(actor, other, step, harm, drawn->skillID);
    return true;
}

void BattleControl::plainAttack(BattlePlayer& actor, BattlePlayer& other, Step& step) {
    const int harm = castAt(actor, other, kNormalAttackID, step);
    // The cast runs under kNormalAttackID and the step then shows one of several normal attacks
    // instead. This draw falls between the cast and the counters, and must stay there for a seed
    // to give the same battle.
    step.skillID = StepID::FirstNormalAttack + draw() % StepID::NormalAttackCount;
    m_field->addOneSkillAni(step.skillID);
    beAttackedSkillControl(actor, other, step, harm, kNormalAttackID);
}

// A follow-up to the actor's last cast: the next beat of a combo, or one of its follow-up skills.
bool BattleControl::attackAdd(BattlePlayer& actor, BattlePlayer& other, Step& step, int harm) {
    if (actor.isSilent || actor.getlastSkillID() == 0) return false;

    const auto& last = m_field->skill(actor.getlastSkillID());
    const bool inCombo = last.spec_skill_type == SpecType::Combo;
    // A combo repeats its own skill, so this item stands for it in the draw. It must live as long
    // as `drawn`, which may point to it.
    SkillItem nextBeat{.skillID = actor.getlastSkillID()};
    SkillDraw skills;
    if (inCombo) {
        // A combo that has reached its full number of beats stops without a draw and starts
        // counting afresh.
        if (actor.getconBeatNum() >= last.max_buff_overlap) {
            actor.setconBeatNum(0);
            return false;
        }
        // The hit rate adds to the chance of another beat: a skill_prob of 3000 with a hit_rate of
        // 2000 and a hit_effect of 5000 gives 3000 + 1000 = 4000.
        skills.keepOnly(nextBeat, sum(last.skill_prob, share(actor.gethit_rate(), last.hit_effect)));
    } else if (last.active_type == ActiveType::Drawn || last.active_type == ActiveType::Triggered) {
        for (auto& item : actor.skillItemArray) {
            const auto& config = configOf(item);
            if (config.active_type == ActiveType::FollowUp) skills.add(item, config.skill_prob);
        }
    }
    // In contrast to a turn, nothing to pick from means no draw here, so the seed stays put.
    const auto* drawn = skills.isEmpty() ? nullptr : castSkill(skills);
    if (!drawn) return false;

    other.setlastHarm(play(actor, &other, drawn->skillID, step, harm));
    if (harm > 0) beAttackedSkillControl(actor, other, step, harm, drawn->skillID);
    // Clearing the last skill stops further follow-ups to it, while a skill of the FollowUp type
    // leaves it in place.
    if (configOf(*drawn).active_type != ActiveType::FollowUp) actor.setlastSkillID(0);
    showCast(step, drawn->skillID, actor);
    // Reads the last skill after the line above may have cleared it, so a combo skill that is not
    // of the FollowUp type starts its count again here.
    if (inCombo && drawn->skillID != actor.getlastSkillID()) actor.setconBeatNum(0);
    return true;
}

// The defender's counters. It is the maximum hp that is tested, so a fighter answers the blow that killed it.
void BattleControl::beAttackedSkillControl(BattlePlayer& attacker, BattlePlayer& defender, Step& step, int harm,
                                           int skillID) {
    if (defender.isBlocked() || defender.isInvincible || defender.gethp() <= 0) return;
    if (!m_field->skill(skillID).canBeCountered()) return;

    SkillDraw counters;
    for (auto& item : defender.skillItemArray) {
        const auto& config = configOf(item);
        // The limit holds for each skill item, and only a counter that is really drawn uses it up.
        if (config.active_type == ActiveType::Counter && item.castCount < item.castLimit) {
            counters.add(item, config.skill_prob);
        }
        // The reward for a dodge needs no draw and has no limit on its casts here. It is played
        // inside the loop, ahead of the drawn counter.
        if (config.spec_skill_type == SpecType::DodgeReward && defender.isDodged) {
            play(attacker, &defender, item.skillID, step, harm);
        }
    }
    // Draws even if the defender has no counter left, so each blow that gets this far moves the
    // seed on once.
    if (auto* counter = castSkill(counters)) {
        ++counter->castCount;
        play(attacker, &defender, counter->skillID, step, harm);
    }
}

bool BattleControl::afterDiedPlay(BattlePlayer& fighter, Step& step) {
    for (const auto& item : fighter.skillItemArray) {
        const auto& config = configOf(item);
        if (config.spec_skill_type != SpecType::Revive) continue;
        // A revive that is used up ends the search, even if the fighter has another one further
        // on.
        if (fighter.getnowResurgenceNum() >= config.show_limit_times) return false;
        if (play(fighter, nullptr, item.skillID, step) != 0) {
            showCast(step, item.skillID, fighter);
            return true;
        }
    }
    return false;
}

// What a fighter casts once, on first taking the field.
bool BattleControl::castStartSkill(Step& step) {
    // One cast makes one step, so the rest follow in later steps. Both fighters' incarnations go
    // before any Vicious or LifeSteal skill. The marks lie on the fighter and its items, so one
    // that enters later still gets its own casts.
    for (auto* fighter : m_activePair) {
        if (!fighter->isGodIncarnation || fighter->isGodIncarnationUsed) continue;
        play(*fighter, nullptr, fighter->getgodIncarnationSkillID(), step);
        showCast(step, fighter->getgodIncarnationSkillID(), *fighter);
        fighter->isGodIncarnationUsed = true;
        return true;
    }
    for (auto* fighter : m_activePair) {
        for (auto& item : fighter->skillItemArray) {
            const SpecType type = configOf(item).spec_skill_type;
            if (item.isUsed || (type != SpecType::Vicious && type != SpecType::LifeSteal)) continue;
            play(*fighter, &opponentOf(*fighter), item.skillID, step);
            showCast(step, item.skillID, *fighter);
            item.isUsed = true;
            return true;
        }
    }
    return false;
}

bool BattleControl::isCastStopTime(BattlePlayer& actor, BattlePlayer& other, Step& step) {
    return letBothCast(actor, other, step, [&](BattlePlayer& caster, BattlePlayer& target) {
        if (caster.isTimeStopUsed || caster.isBlocked()) return 0;
        // The hp must be strictly below the share: of 1000, 699 casts and 700 does not.
        if (toFloat(caster.getnowHp()) >= toFloat(caster.gethp()) * kTimeStopHpShare) return 0;
        play(caster, &target, caster.gettimeStopSkillID(), step);
        caster.isTimeStopUsed = true;
        return caster.gettimeStopSkillID();
    });
}

bool BattleControl::isTriggerInvincible(BattlePlayer& actor, BattlePlayer& other, Step& step) {
    return letBothCast(actor, other, step, [&](BattlePlayer& caster, BattlePlayer&) {
        // Half is a whole-number division, so a maximum of 101 needs 50 hp or less.
        if (caster.isBlocked() || caster.isInvincibleUsed || caster.getnowHp() > caster.gethp() / 2) return 0;
        const auto* item = findSkill(caster, SpecType::Invincible);
        if (!item) return 0;
        play(caster, nullptr, item->skillID, step);
        return item->skillID;
    });
}

// The answer to a heavy hit, even by a fighter that cannot act.
bool BattleControl::isSuperElectricity(BattlePlayer& actor, BattlePlayer& other, Step& step) {
    const auto strikeBack = [&](BattlePlayer& caster, BattlePlayer& target) {
        for (const auto& item : caster.skillItemArray) {
            if (item.specSkillType != SpecType::Shock) continue;
            // With a maximum of 5000 and an ap_prop_ex of 2500, a last hit of 1250 or more is
            // answered.
            if (caster.getlastHarm() < share(caster.gethp(), configOf(item).ap_prop_ex)) continue;

            const int harm = castAt(caster, target, item.skillID, step);
            // Keeps the same hit from being answered again in the next step.
            caster.setlastHarm(0);
            beAttackedSkillControl(caster, target, step, harm, item.skillID);
            showCast(step, item.skillID, caster);  // again: a cleansing counter shows itself
            markActedLast(caster);
            return true;
        }
        return false;
    };
    // One answer per step: the other's hit is looked at only if the actor did not strike back.
    return strikeBack(actor, other) || strikeBack(other, actor);
}

bool BattleControl::isDodgeSkill(BattlePlayer& actor, BattlePlayer& other, Step& step) {
    // The order matters because each try by a fighter that has dodged takes a draw. The first cast
    // ends the row, and the draws of the remaining tries are not made.
    return thunderKill(actor, other, step) || thunderKill(other, actor, step) || protrudeEyeFish(actor, other, step) ||
           protrudeEyeFish(other, actor, step);
}

bool BattleControl::thunderKill(BattlePlayer& dodger, BattlePlayer& target, Step& step) {
    return castAfterDodge(SpecType::Drain, dodger, target, step);
}

bool BattleControl::protrudeEyeFish(BattlePlayer& dodger, BattlePlayer& target, Step& step) {
    return castAfterDodge(SpecType::Sapping, dodger, target, step);
}

// A miss leaves isDodged set, so every step draws again until the dodger is hit.
bool BattleControl::castAfterDodge(SpecType type, BattlePlayer& dodger, BattlePlayer& target, Step& step) {
    if (!dodger.isDodged) return false;

    SkillDraw skills;
    if (auto* item = findSkillByConfig(dodger, type)) skills.add(*item, configOf(*item).skill_prob);
    // A dodger without such a skill takes a draw too; one that has not dodged returned above
    // without any.
    const auto* drawn = castSkill(skills);
    if (!drawn) return false;

    castAt(dodger, target, drawn->skillID, step);
    dodger.isDodged = false;
    markActedLast(dodger);
    return true;
}

// Takes no draw: it is certain once the target's share of hp is at or below the skill's limit.
// With a limit of 2500, a target at 250 of 1000 is struck. A maximum of 0 is turned away before
// the division.
bool BattleControl::isBehead(BattlePlayer& actor, BattlePlayer& other, Step& step) {
    const auto* item = findSkillByConfig(actor, SpecType::Behead);
    if (!item || other.gethp() == 0) return false;
    if (toFloat(other.getnowHp()) / toFloat(other.gethp()) > fraction(configOf(*item).ap_prop_ex)) return false;
    castAt(actor, other, item->skillID, step);
    return true;
}

bool BattleControl::timingBurst(BattlePlayer& caster, BattlePlayer& target, Step& step) {
    const auto* item = findSkill(caster, SpecType::TimingBomb);
    if (!item || target.buffDic.contains(SpecType::TimingBomb)) return false;
    play(caster, &target, item->skillID, step);
    // Unlike the other casts, this one shows the target's place as the place of the attack.
    showCast(step, item->skillID, target);
    return true;
}

bool BattleControl::customCastSkill(BattlePlayer& caster, BattlePlayer& target, Step& step, bool isScriptedBattle) {
    if (!isScriptedBattle || caster.getm_talentID() == 0) return false;
    castAt(caster, target, caster.getm_talentID(), step);
    // Each talent is cast once; it has to be set anew before another call can cast.
    caster.setm_talentID(0);
    return true;
}

bool BattleControl::changeHeroCastSkill(BattlePlayer& first, BattlePlayer& second, Step& step,
                                        const std::function<int(int)>& skillTypeOf) {
    const auto castOnEntry = [&](BattlePlayer& caster, BattlePlayer& target) {
        // The mark is cleared even if no entry skill is found, so the chance is gone after one
        // look.
        if (!std::exchange(caster.isNewlyEntered, false)) return false;
        for (const auto& item : caster.skillItemArray) {
            if (!isEntrySkillType(skillTypeOf(item.skillID))) continue;
            const int harm = castAt(caster, target, item.skillID, step);
            beAttackedSkillControl(caster, target, step, harm, item.skillID);
            return true;
        }
        return false;
    };
    // When the first casts, the second is not looked at and keeps its mark for a later call.
    return castOnEntry(first, second) || castOnEntry(second, first);
}
