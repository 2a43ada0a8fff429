#pragma once

#include "features/battle/sim/rules/BattleSkillPlay.h"

/// One cast while it is resolved, with the moves that most types of skill are made of. Unless a move names a fighter,
/// `first` makes it against `second`.
struct Cast {
    int skillID() const { return config.skill_id; }
    float buffSeconds() const { return exact::toFloat(config.buff_time) / 1000; }
    int wholeBuffSeconds() const { return config.buff_time / 1000; }

    bool isStopped(const GuardOptions& options = {}) { return play.isHaveGodOrHold(first, second, step, options); }
    bool isResisted() { return play.isHaveResistance(second, step); }
    void addGBH(int times = 1) { play.addGBH(first, second, step, times); }
    Hit hit(const HitOptions& options = {}) { return play.calculateHarm(first, second, skillID(), options); }
    /// Lets `first` steal life from the harm, and returns the harm.
    int steal(int harm) {
        play.addSuckBlood(harm, first, step);
        return harm;
    }

    void show(BattlePlayer& fighter, const Shown& shown) { play.addNorHarm(fighter, step, shown); }
    void showBuff(BattlePlayer& fighter, const Shown& shown = {}) {
        play.addOneAttack(fighter, step, skillID(), shown);
    }
    /// A record that never breaks a freeze.
    void append(const BattlePlayer& fighter, const Shown& shown, BuffEffects effects = {}) {
        step.attackArray.push_back(play.recordOf(fighter, shown, std::move(effects)));
    }

    /// The fighter's buff of that kind; a new one of this skill when it has none.
    BuffItem& buffOf(BattlePlayer& fighter, SpecType kind, BuffItem fresh = {}) {
        if (auto* held = fighter.buffDic.find(kind)) return *held;
        fresh.buffSkillID = skillID();
        return fighter.buffDic.store(kind, std::move(fresh));
    }
    /// Starts the buff of this skill's type over, with this skill's duration.
    void renewBuff(BattlePlayer& fighter) {
        auto& buff = buffOf(fighter, config.spec_skill_type);
        buff.buffTime = buffSeconds();
        buff.isOn = 1;
        buff.passTime = 0;
    }
    /// Starts the buff of this skill's type over, with one stack more and the duration that it had.
    void stackBuff(BattlePlayer& fighter) {
        auto& buff = buffOf(fighter, config.spec_skill_type, {.buffTime = buffSeconds()});
        buff.overlapCount = exact::sum(buff.overlapCount, 1);
        buff.passTime = 0;
    }

    /// Sets off the holder's bomb, if it has one. The blast always hits `first`.
    void detonate(BattlePlayer& holder) {
        const auto detonation = play.startDetonateTiming(holder);
        if (detonation.blast == 0) return;
        play.judgeBlood(detonation.blast, first);
        play.timingDetonateEffectBuff(holder, step, detonation, holder.getnowHp());
    }
    /// Lets a god incarnation copy this cast.
    void offerCopy(BattlePlayer& holder, BattlePlayer& other) {
        if (!isCopyCast) play.godIncarnation(holder, other, step, skillID());
    }

    BattleSkillPlay& play;
    BattlePlayer& first;
    BattlePlayer& second;
    const BattleSkillConfig& config;
    BattleOneAttack& step;
    int harmIn;
    bool isCopyCast;
};
