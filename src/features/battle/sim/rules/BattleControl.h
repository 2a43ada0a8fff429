#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "features/battle/sim/rules/BattleField.h"
#include "features/battle/sim/rules/BattleOneAttack.h"

class SkillDraw;

/// Runs a battle one step at a time. The seed is its only source of chance, and the outcome is reported together with
/// that seed: every draw, comparison and rounding here is a rule that the server relies on, however odd it looks.
class BattleControl {
public:
    /// The one that runs the game's current battle. Tools and the local server make their own.
    static BattleControl* GetInstance();

    /// Starts a battle; BattleField::setUp calls it. The field must outlive the battle.
    void addBattleCard(BattleField& field, std::uint32_t seed);
    void removeBattleCard() {}

    /// The next step. One with isChangeHero must be answered by the next two calls. Some battles never end.
    BattleOneAttack getOneAttack();
    /// Calls in the benched fighter at that place.
    void changeHero(int place);
    /// Completes the change: the side's other fighter leaves the field and loses its harmful buffs.
    BattleOneAttack removeAllBuffByChangeHero(int place);

    /// Null for an empty place.
    BattlePlayer* getPlayer(int place) { return m_field ? m_field->getPlayer(place) : nullptr; }
    const BattleField& field() const { return *m_field; }

    std::uint32_t* getSeed() { return &m_seed; }
    /// Advances the seed; never negative.
    int draw();

    /// The milliseconds between two actions.
    static int getSkillAttackInterval(int speed);
    /// Sets the fighter's attackInterval from its present speed.
    static void updateAttackInterval(BattlePlayer& fighter);
    /// The last digit of `value` says what the rest is: 0 a number, 1 a share of maxHp, 2 a share of nowHp.
    static int skillFixHarm(int value, int maxHp, int nowHp);
    /// A skill's buff_status and buff_overlap as BuffEffectStatus bits.
    static int tranBuffStatus(int status);
    static int tranBuffOverlayStatue(int overlap);

    // Casts that no step makes by itself. Each says whether it cast.

    bool timingBurst(BattlePlayer& caster, BattlePlayer& target, BattleOneAttack& step);
    bool customCastSkill(BattlePlayer& caster, BattlePlayer& target, BattleOneAttack& step, bool isScriptedBattle);
    /// `skillTypeOf` gives the skill table's kind of a skill.
    bool changeHeroCastSkill(BattlePlayer& first, BattlePlayer& second, BattleOneAttack& step,
                             const std::function<int(int skillID)>& skillTypeOf);
    int skillPlayControl() const { return 0; }

    /// A weighted draw on any seed: the index drawn, or -1 when the weights leave room for none. Then `last`, if given,
    /// gets the last index.
    static int selectLuckyOne(std::span<const unsigned> weights, std::uint32_t* seed, int* last = nullptr);

private:
    using Step = BattleOneAttack;

    // The order of a step (BattleControl.cpp).
    void preparePassiveSkills(BattlePlayer& fighter);
    void playStep(Step& step);
    bool settleDeath(BattlePlayer& actor, Step& step);
    bool reactAtOnce(BattlePlayer& actor, BattlePlayer& other, Step& step);
    void takeTurn(BattlePlayer& actor, BattlePlayer& other, Step& step, float wait);
    int changeHeroPlace(Step& step);
    void updatePlayerCooling(float seconds);
    void markActedLast(BattlePlayer& fighter);
    bool isOnField(const BattlePlayer& fighter) const;
    BattlePlayer& opponentOf(const BattlePlayer& fighter) const;

    // Which skill is cast (BattleControlCasts.cpp).
    const BattleSkillConfig& configOf(const SkillItem& item) const { return m_field->skill(item.skillID); }
    SkillItem* findSkillByConfig(BattlePlayer& fighter, SpecType type) const;
    int play(BattlePlayer& first, BattlePlayer* second, int skillID, Step& step, int harmIn = 0);
    int castAt(BattlePlayer& caster, BattlePlayer& target, int skillID, Step& step);
    SkillItem* castSkill(const SkillDraw& skills);
    bool normalAttack(BattlePlayer& actor, BattlePlayer& other, Step& step);
    void plainAttack(BattlePlayer& actor, BattlePlayer& other, Step& step);
    bool attackAdd(BattlePlayer& actor, BattlePlayer& other, Step& step, int harm);
    void beAttackedSkillControl(BattlePlayer& attacker, BattlePlayer& defender, Step& step, int harm, int skillID);
    bool afterDiedPlay(BattlePlayer& fighter, Step& step);
    bool castStartSkill(Step& step);
    bool isCastStopTime(BattlePlayer& actor, BattlePlayer& other, Step& step);
    bool isTriggerInvincible(BattlePlayer& actor, BattlePlayer& other, Step& step);
    bool isSuperElectricity(BattlePlayer& actor, BattlePlayer& other, Step& step);
    bool isDodgeSkill(BattlePlayer& actor, BattlePlayer& other, Step& step);
    bool thunderKill(BattlePlayer& dodger, BattlePlayer& target, Step& step);
    bool protrudeEyeFish(BattlePlayer& dodger, BattlePlayer& target, Step& step);
    bool castAfterDodge(SpecType type, BattlePlayer& dodger, BattlePlayer& target, Step& step);
    bool isBehead(BattlePlayer& actor, BattlePlayer& other, Step& step);

    // The buffs' clocks (BattleControlBuffs.cpp).
    bool removeUselessBuff(BattlePlayer& actor, BattlePlayer& other, Step& step);
    void removeAllReduce(BattlePlayer& fighter, Step& step);
    bool removeOnePlayer(BattlePlayer& fighter, Step& step, bool allHarmful);
    void buffRefresh(BattlePlayer& actor, BattlePlayer& other, Step& step, float seconds);
    void refreshOnePlayer(BattlePlayer& fighter, Step& step, float seconds, bool reset);
    bool fireOrPoisonUpdate(BattlePlayer& actor, BattlePlayer& other, Step& step, float seconds);
    bool fireOrPoisonBuff(BattlePlayer& fighter, Step& step);
    void fireOrPoisonBuffRefresh(BattlePlayer& fighter, SpecType kind, BuffEffects& effects);
    float magicCall(const BattlePlayer& fighter) const;

    BattleField* m_field = nullptr;
    std::array<BattlePlayer*, 2> m_activePair{};  // the later arrival second; it wins a tie
    BattlePlayer* m_entering = nullptr;           // between the two calls of a change
    float m_dotTimer = 0;                         // seconds towards the next tick of fire and poison
    std::uint32_t m_seed = 1;
};
