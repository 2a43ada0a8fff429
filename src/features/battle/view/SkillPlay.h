#pragma once

#include <string>
#include <vector>

#include "features/battle/sim/rules/BattleOneAttack.h"
#include "features/battle/view/BattleCards.h"
#include "toolkit/Ui.h"

struct SkillAniConfig;

/// Plays one skill's animation: a start over the caster, something that travels to each target, and an impact on each.
/// It removes itself when the first impact is over; with no target it stays, empty, until the battlefield goes.
class SkillPlay : public Node {
public:
    /// Where it belongs on the battlefield, at (0, 0).
    static constexpr int kZOrder = 20;

    /// `id` is a skill's, or else an animation's. The start phase has begun when this returns.
    static SkillPlay* create(int id, BattleCard* caster, const BattleCards& cards, std::vector<BattleHarmValue> harms);
    /// The record that such an id stands for, or null.
    static const SkillAniConfig* animationOf(int id);
    /// Puts the caster's portrait and the skill's title into a start animation.
    static void fillCutIn(Skeleton* start, const BattleCard& caster, const SkillAniConfig& config);

    SkillPlay(int id, BattleCard* caster, const BattleCards& cards, std::vector<BattleHarmValue> harms);

    void createStartAni();
    void createMoveAni();
    /// For the target whose projectile has, or would have, that tag.
    void createAttackAni(int tag);
    void animationOver() { removeFromParent(); }
    void createAction(const std::string& name, float unused);

private:
    void showStart();
    void launchProjectile(const BattleCard& target, int tag);
    void launchParticles(const BattleCard& target, int tag);
    void travel(Node* missile, Vec2 destination, int tag);
    void showImpact(const BattleCard& target);

    int m_skillID;
    const SkillAniConfig* m_aniConfig;
    bool m_byAniID;
    WeakPtr<BattleCard> m_casterCard;
    int m_casterPlace;
    Vec2 m_startPoint;
    BattleCards m_cards;
    std::vector<BattleHarmValue> m_harms;
};
