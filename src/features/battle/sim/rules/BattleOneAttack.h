#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/// The bits of a BattleHarmValue's status.
namespace HarmStatus {
constexpr int Plain = 0;
constexpr int Extra = 0x1;
constexpr int Dodge = 0x2;
constexpr int Crit = 0x4;
constexpr int LifeSteal = 0x8;
constexpr int Buff = 0x20;
constexpr int Cursed = 0x80;
constexpr int Invincible = 0x200;
constexpr int Kill = 0x400;
constexpr int AlreadyDead = 0x800;
constexpr int SecondExtra = 0x1000;
constexpr int Parry = 0x2000;
constexpr int Hold = 0x4000;
constexpr int Behead = 0x10000;
constexpr int Immune = 0x20000;
constexpr int Resisted = 0x40000;
constexpr int SelfHeal = 0x80000;
}  // namespace HarmStatus

/// The bits of a BattleBuffEffect's buffStatus.
namespace BuffEffectStatus {
constexpr int Stun = 0x1;
constexpr int Blind = 0x2;
constexpr int Curse = 0x4;
constexpr int Silence = 0x8;
constexpr int Invincible = 0x10;
constexpr int Replace = 0x20;
constexpr int Lengthen = 0x40;
constexpr int Stack = 0x80;
constexpr int StackApart = 0x100;
constexpr int End = 0x200;
constexpr int SixthState = 0x400;
constexpr int SeventhState = 0x800;
constexpr int CountDown = 0x1000;
constexpr int Layers = 0x2000;
}  // namespace BuffEffectStatus

/// The values of a step's skillID that are no skill.
namespace StepID {
constexpr int None = 0;  // a death, a change of fighter or the end
constexpr int BuffsEnded = 1;
constexpr int FireOrPoison = 2;
constexpr int Unshown = -1;  // this and the next only in scripts and the server's records
constexpr int SecondUnshown = -2;
/// The normal attack is shown as one of three animations.
constexpr int FirstNormalAttack = 110002;
constexpr int NormalAttackCount = 3;
constexpr int NormalAttackCrit = 110004;
}  // namespace StepID

/// One change of a buff on a fighter.
struct BattleBuffEffect {
    static constexpr int kNoCountDown = -1;

    static BattleBuffEffect ending(int skillID) {
        return {.buffID = skillID, .buffStatus = BuffEffectStatus::End, .haveTime = kNoCountDown};
    }

    int buffDam = 0;
    int buffID = 0;  // the skill that made the buff
    int buffStatus = 0;
    int haveTime = 0;  // seconds left
    int buff_overlap_count = 0;
    bool isCopyBuff = false;

    bool operator==(const BattleBuffEffect&) const = default;
};

using BuffEffects = std::vector<BattleBuffEffect>;

/// What one step does to one fighter.
struct BattleHarmValue {
    /// Never shows less than 0 hp.
    static BattleHarmValue create(int place, int harmValue, int playerHp, int status, int attachSkillID, int suck_hp,
                                  BuffEffects effects = {}) {
        return {place, harmValue, std::max(playerHp, 0), status, attachSkillID, suck_hp, std::move(effects)};
    }

    bool has(int statusBits) const { return (status & statusBits) != 0; }

    int place = 0;
    int harmValue = 0;  // negative for a heal or a shield
    int playerHp = 0;   // afterwards; 0 in the steps that end or tick buffs
    int status = HarmStatus::Plain;
    int attachSkillID = 0;  // a skill whose animation goes with it
    int suck_hp = 0;        // only in scripts
    BuffEffects buffEffectArray;

    bool operator==(const BattleHarmValue&) const = default;
};

/// One step of a battle.
struct BattleOneAttack {
    // The values of changeHeroPlace that are no place.
    static constexpr int kNoChange = -1;
    static constexpr int kBattleOver = 21;

    bool isBattleOver() const { return changeHeroPlace == kBattleOver; }

    float delayTime = 0;  // seconds to wait afterwards; only in scripts
    int attackPlace = 0;
    std::vector<BattleHarmValue> attackArray;  // in the order it happened
    int attackType = 0;                        // 1 in a step of the server's record
    int skillID = StepID::None;
    int changeHeroPlace = kNoChange;  // with isChangeHero: the fighter that must enter
    bool isChangeHero = false;
    int isWin = 0;  // in the last step: 1 when the attacking side won
};
