#pragma once

#include <optional>

#include "features/battle/sim/rules/BattleControl.h"

/// The ways in which a hit can depart from the usual.
struct HitOptions {
    bool mustCrit = false;
    std::optional<int> fixedHarm;  // in place of the skill's own damage
    bool noFreezeBonus = false;
    bool applyHp = true;
};

struct Hit {
    int harm = 0;
    int status = HarmStatus::Plain;  // or Crit
};

struct GuardOptions {
    bool noDodge = false;
    int attachSkillID = 0;
    bool useHold = true;
};

/// What the record of a hit, a heal or a buff shows.
struct Shown {
    int harm = 0;
    int status = HarmStatus::Plain;
    int attachSkillID = 0;
    bool noFreezeBreak = false;
    // Only in the record of a buff.
    int haveTime = BattleBuffEffect::kNoCountDown;
    int overlapCount = 1;
    bool isCopyBuff = false;
};

/// A timing bomb that was set off. Without a bomb the blast is 0.
struct Detonation {
    int bombSkillID = 0;
    int blast = 0;
};

/// Resolves one cast: it changes the two fighters and adds a record of each visible effect to the step. These are the
/// building blocks; SkillTypes.h has what each type of skill does with them. All chance comes from the control's seed.
class BattleSkillPlay {
public:
    using Step = BattleOneAttack;

    explicit BattleSkillPlay(BattleControl& control) : m_control(control) {}
    /// The one of BattleControl::GetInstance().
    static BattleSkillPlay* GetInstance();

    /// For most types `first` casts at `second` and the result is the damage. A counter belongs to `second`, who has
    /// just taken `harmIn` from `first`. Only a revival, invincibility and god incarnation do without a `second`.
    int playSkill(BattlePlayer& first, BattlePlayer* second, int skillID, Step& step, int harmIn, bool isCopyCast);

    const BattleSkillConfig& configOf(int skillID) const { return m_control.field().skill(skillID); }
    int draw() { return m_control.draw(); }

    // Damage.

    /// The curve from defence, crit, dodge or tenacity to a share: linear up to a half at 5000, then towards 1.
    static float calculateValue(int value);
    static int calculateDef(int def, int pen);
    static int calculateDodge(int dodge, int hitRate);
    static float calculateSpeed(int speed);
    static int calculateDecPhysiProb(int dec_physi_prop, int dec_physi_dam, int harm);
    /// Wears down the shield and returns the harm that passes it.
    static int calculateShield(BattlePlayer& target, int harm);
    /// A skill's damage before anything lessens it.
    int baseHarm(const BattlePlayer& attacker, const BattlePlayer& target, int skillID) const;
    /// When the shield takes it all, the whole damage is still returned, and shown.
    Hit calculateHarm(BattlePlayer& attacker, BattlePlayer& target, int skillID, const HitOptions& options = {});
    /// Never crits and does not touch the hp. Can be negative.
    int beatBackHarm(const BattlePlayer& attacker, BattlePlayer& target, int skillID) const;
    int frozenHarm(const BattlePlayer& target, int harm) const;
    Hit rollCrit(const BattlePlayer& attacker, int harm, bool mustCrit);
    bool isCrit(float chance);
    float addCritProp(const BattlePlayer& attacker) const;
    int viciousValue(int hp, int nowHp, int skillID) const;

    // Defences. Each records its success.

    /// Whether invincibility, a hold or a dodge stops the hit.
    bool isHaveGodOrHold(const BattlePlayer& attacker, BattlePlayer& target, Step& step,
                         const GuardOptions& options = {});
    bool isHaveResistance(const BattlePlayer& target, Step& step);

    // Hp. A negative harm heals, up to the maximum; nothing stops at 0.

    static void judgeBlood(int harm, BattlePlayer& fighter);
    /// Applies the harm, lessened by the fighter's curse, and returns what was applied.
    int getCurseAfterHarm(int harm, BattlePlayer& fighter, Step& step) const;
    /// Life steal. With `forcingSkill` it is certain and stronger.
    void addSuckBlood(int harm, BattlePlayer& attacker, Step& step, const BattleSkillConfig* forcingSkill = nullptr);
    bool isSuckBlood(int chance);
    int reduceHp(int /*skillID*/) const { return 0; }

    // Buffs.

    void addTenacity(BattlePlayer& fighter, int skillID) const;
    void addGBH(const BattlePlayer& attacker, BattlePlayer& target, Step& step, int times) const;
    /// Breaks the fighter's freezes into that record.
    static bool isHaveFrozen(BattlePlayer& fighter, BattleHarmValue& record);
    /// Removes the fighter's bomb and works out its blast; the caller applies it.
    Detonation startDetonateTiming(BattlePlayer& fighter) const;
    static void timingDetonateEffectBuff(const BattlePlayer& fighter, Step& step, Detonation detonation, int shownHp);
    void addDarkWard(BattlePlayer& fighter, Step& step) const;
    void judgeDarkWard(const BattleSkillConfig& config, BattlePlayer& fighter, Step& step) const;
    /// The holder's copy of a skill just cast; true when the copy counted against its limit.
    bool godIncarnation(BattlePlayer& holder, BattlePlayer& other, Step& step, int skillID);

    // Records. Each shows the fighter's hp of that moment.

    static BattleHarmValue recordOf(const BattlePlayer& fighter, const Shown& shown, BuffEffects effects = {});
    /// This and the next break the fighter's freezes when they show damage.
    static void addNorHarm(BattlePlayer& fighter, Step& step, const Shown& shown, BuffEffects effects = {});
    void addOneAttack(BattlePlayer& fighter, Step& step, int skillID, Shown shown) const;

    /// A step in which a drawn skill kills outright.
    Step startOneAttack(BattlePlayer& attacker, BattlePlayer& target);
    /// One of the fighter's skills of that timing by a weighted draw, or the normal attack.
    int getCastSkillID(BattlePlayer& fighter, ActiveType timing);

private:
    int drawChance() { return draw() % exact::kWhole; }
    BattleBuffEffect buffEffectOf(int skillID) const;

    BattleControl& m_control;
};
