#pragma once

#include <vector>

#include "features/battle/sim/rules/Arithmetic.h"
#include "features/battle/sim/rules/BattleSkillConfig.h"
#include "features/battle/sim/rules/BuffItem.h"
#include "features/battle/sim/rules/MaskedInt.h"

/// A skill that a fighter can cast.
struct SkillItem {
    int skillID = 0;
    bool isUsed = false;  // an opening skill has been cast
    int castCount = 0;    // as a counter
    int castLimit = 0;
    SpecType specSkillType = SpecType::None;
    int skillLevel = 0;
};

// Declares a masked number that starts at 0, with getNAME(), setNAME(value) and growNAME(amount).
#define MASKED_ATTRIBUTE(NAME)                         \
private:                                               \
    MaskedInt m_##NAME;                                \
                                                       \
public:                                                \
    int get##NAME() const {                            \
        return m_##NAME.get();                         \
    }                                                  \
    void set##NAME(int value) {                        \
        m_##NAME.set(value);                           \
    }                                                  \
    void grow##NAME(int amount) {                      \
        m_##NAME.set(exact::sum(get##NAME(), amount)); \
    }

/// One fighter. Chances and proportions count in ten-thousandths.
class BattlePlayer {
public:
    bool isAlive() const { return getnowHp() > 0; }
    bool isBlocked() const { return isStun || isFrozen; }
    /// Seconds until its next action.
    float remainingTime() const { return attackInterval - attackPassTime; }
    int totalAttack() const { return exact::sum(getad(), getaddAD(), getaddAD2()); }
    int totalDefence() const { return exact::sum(getdef(), getaddDef(), getaddDef2(), getaddDef3()); }

    std::vector<SkillItem> skillItemArray;  // without the normal attack
    BuffDictionary buffDic;
    bool human = false;  // a hero, not a monster

    MASKED_ATTRIBUTE(cardID)
    MASKED_ATTRIBUTE(cardPlace)
    MASKED_ATTRIBUTE(hp)     // the maximum
    MASKED_ATTRIBUTE(nowHp)  // can be negative
    MASKED_ATTRIBUTE(ad)
    MASKED_ATTRIBUTE(def)
    MASKED_ATTRIBUTE(def_pen)
    MASKED_ATTRIBUTE(skill_speed)
    MASKED_ATTRIBUTE(dod_prob)
    MASKED_ATTRIBUTE(crit_prob)
    MASKED_ATTRIBUTE(crit_prop)
    MASKED_ATTRIBUTE(suck_prob)
    MASKED_ATTRIBUTE(suck_prop)
    MASKED_ATTRIBUTE(stun_res_prob)
    MASKED_ATTRIBUTE(blind_res_prob)
    MASKED_ATTRIBUTE(curse_res_prob)
    MASKED_ATTRIBUTE(silent_res_prob)
    MASKED_ATTRIBUTE(all_res_prob)
    MASKED_ATTRIBUTE(dec_physi_prob)
    MASKED_ATTRIBUTE(dec_physi_prop)
    MASKED_ATTRIBUTE(dec_physi_dam)
    MASKED_ATTRIBUTE(hit_rate)
    MASKED_ATTRIBUTE(tenacity)

    // What skills and buffs add.
    MASKED_ATTRIBUTE(addAD)
    MASKED_ATTRIBUTE(addAD2)
    MASKED_ATTRIBUTE(addDef)
    MASKED_ATTRIBUTE(addDef2)
    MASKED_ATTRIBUTE(addDef3)
    MASKED_ATTRIBUTE(addDod_prob)
    MASKED_ATTRIBUTE(add_suck_prop)
    MASKED_ATTRIBUTE(addSpeed)
    MASKED_ATTRIBUTE(addHp)  // the shield

    MASKED_ATTRIBUTE(timeStopSkillID)
    MASKED_ATTRIBUTE(GBHSkillID)
    MASKED_ATTRIBUTE(godIncarnationSkillID)
    MASKED_ATTRIBUTE(godIncarnationNum)  // how many copies it may count
    MASKED_ATTRIBUTE(m_talentID)         // cast once in a scripted battle
    MASKED_ATTRIBUTE(lastSkillID)        // what a follow-up would follow
    MASKED_ATTRIBUTE(lastHarm)           // taken from the last cast aimed at it
    MASKED_ATTRIBUTE(conBeatNum)         // the length of the running combo
    MASKED_ATTRIBUTE(nowResurgenceNum)   // revivals used
    MASKED_ATTRIBUTE(m_nowPercent)       // readiness on the bench, 0 to 100

    bool isStun = false;
    bool isFrozen = false;
    bool isSilent = false;
    bool isInvincible = false;
    bool isInvincibleUsed = false;
    bool isHold = false;    // holds off the next hit
    bool isDodged = false;  // dodged the last hit that it could dodge
    bool isDodgeAdded = false;
    bool isTimeStopUsed = false;
    bool isGodIncarnation = false;
    bool isGodIncarnationUsed = false;
    bool isNewlyEntered = false;
    bool isActedLast = false;

    // In seconds.
    float attackInterval = 0;
    float attackPassTime = 0;
    float coolingTime = 0;
    float coolingPassTime = 0;
};

#undef MASKED_ATTRIBUTE
