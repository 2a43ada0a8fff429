// A card's attacks, and what becomes of a hit on it.

#include <algorithm>

#include "base/SoundController.h"
#include "data/tables/SkillConfigManager.h"
#include "engine/action/Actions.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/sim/rules/Places.h"
#include "features/battle/view/BattleCard.h"
#include "features/battle/view/CardAction.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/battle/view/SkillPlay.h"

using namespace engine::actions;

namespace {

// Each of these four numbers serves both as the animation and as the record whose files are
// unloaded.
constexpr int kShieldHoldsAni = 410001;
constexpr int kShieldBreaksAni = 410002;
constexpr int kAbsorbMarkAni = 410004;
constexpr int kAbsorbAni = 410005;

constexpr int kThirds = 3;
constexpr float kSecondsBetweenThirds = 0.2f;

const SkillConfigManager& skills() {
    return *SkillConfigManager::GetInstance();
}

bool isScripted() {
    return BattleModule::getInstance()->isCustomBattle();
}

bool isOneOf(int action, std::initializer_list<int> actions) {
    return std::ranges::find(actions, action) != actions.end();
}

// An id of 0 means that no skill is attached, so it is never looked up.
bool isCounter(int skillID) {
    using namespace CardAction;
    return skillID != 0 && isOneOf(skills().getBeAttackedActionID(skillID),
                                   {Reflect, StrongWind, Thistles, Parry, Riposte, FireShield});
}

// Nothing also keeps the hit from reaching bloodAction, so it touches neither absorb nor shield.
enum class HitShows { Nothing, Number, NumberAndMotion };

/// A scripted battle's quick-time panels show the gun and the big hit themselves.
HitShows whatHitShows(int action, bool onAttacker, int harmValue) {
    using namespace CardAction;
    if (action == Shield || (action == JungleHunter && onAttacker) || (action == GravityFist && isScripted())) {
        return HitShows::Nothing;
    }
    // With these actions the attacker's own record shows a number, but its picture does not
    // flinch.
    const bool sparesAttacker =
        isOneOf(action, {Flinch, Normal, Soul, Debar, Poisoning, Destroy, DoubleGun, GoldenStick});
    const bool standsStill = (onAttacker && sparesAttacker) || (action == DoubleGun && isScripted()) ||
                             (action == Bloodthirsty && harmValue < 1);
    return standsStill ? HitShows::Number : HitShows::NumberAndMotion;
}

}  // namespace

void BattleCard::startAttack(int /*status*/, int harmValue, int skillID, Vec2 /*targetPosition*/,
                             BattleCard* /*target*/) {
    // The whole battlefield shakes, so the motion runs on the parent, which a card not yet placed
    // lacks.
    if (skills().getStartActionBySkillID(skillID) == kStartsWithShake && parent()) {
        parent()->runAction(CardActionsFactory::getFullSceenAction());
    }

    const int action = skills().getActionIDBySkillID(skillID);
    if (action == CardAction::GravityFist && isScripted()) return;
    m_cardImage->runAction(cardAttackMotion(action, m_cardImage));

    switch (action) {
        case CardAction::Brutal: ++m_brutalNum; break;
        case CardAction::DoubleHit: comment(BattleCommentKind::DoubleHit); break;
        case CardAction::Fireball: comment(BattleCommentKind::Fireball); break;
        case CardAction::Poisoning: comment(BattleCommentKind::Poisoning); break;
        // Stays set until endBuff sees the end of this buff.
        case CardAction::Invincible: m_isAbsorbBlocked = true; break;
        case CardAction::Shield:
            m_isShield = true;
            // The record gives the shield as a negative harm, like a heal: -500 makes a shield of
            // 500.
            m_shieldHp = -harmValue;
            m_shieldSkillID = skillID;
            break;
        default: break;
    }
}

// Stores the hit in members, because the delayed steps read them when it lands; the next call
// overwrites them. The number then takes one of three ways: late after a counter, alone for a life
// steal, or with a full hit motion.
void BattleCard::beAttacked(int skillID, const BattleHarmValue& harm, int attackerPlace, const BattleCards& cards) {
    m_harmValue = harm;
    m_skillID = skillID;
    m_attackerPlace = attackerPlace;
    m_cardDict = cards;

    ShowBlood* blood = ShowBlood::create();
    blood->status = harm.status;
    blood->harmValue = harm.harmValue;
    blood->playerHp = harm.playerHp;
    blood->beAttackActionID = skills().getBeAttackedActionID(skillID);
    blood->attachSkillID = harm.attachSkillID;

    const float hitTime = skills().getAttackTime(skillID);
    // The record is captured by value, so its buffs and attached skill stay right even if another
    // hit arrives in the meantime.
    after(hitTime, [this, harm] { bloodNumCall(harm); });

    if (isAttacker() && isCounter(harm.attachSkillID)) {
        m_attachSkillID = harm.attachSkillID;
        // The attacker is hurt only once the counter lands: attack times of 0.5 s and 0.3 s put
        // the number at 0.8 s.
        showNumberAfter(hitTime + skills().getAttackTime(harm.attachSkillID), blood);
    } else if (harm.has(HarmStatus::LifeSteal)) {
        showNumberAfter(hitTime, blood);
    } else {
        playHit(blood, hitTime);
    }
}

void BattleCard::playHit(ShowBlood* blood, float hitTime) {
    const int action = blood->beAttackActionID;
    if (action == CardAction::Icebound) m_markSkillID = m_skillID;
    if (action == CardAction::FireShield) comment(BattleCommentKind::Parry);
    if (action == CardAction::Absorb) {
        // Armed at once, not at the hit time, so the absorb is ready before the number of its own
        // record comes up.
        m_isAbsorb = true;
        m_absorbSkillID = m_skillID;
    }

    const HitShows shows = whatHitShows(action, isAttacker(), blood->harmValue);
    if (shows == HitShows::Nothing) return;
    showNumberAfter(hitTime, blood);
    if (shows == HitShows::Number) return;

    m_cardImage->runAction(sequence({delay(hitTime), cardHitMotion(action, m_cardImage)}));
    // Not every action has a shake, so the pointer may be null.
    if (engine::Action* shake = cardHitShake(action, m_place); shake && parent()) {
        parent()->runAction(sequence({delay(hitTime), shake}));
    }
}

void BattleCard::showNumberAfter(float seconds, ShowBlood* blood) {
    m_pendingBloods.emplace_back(blood);
    // The work holds its own reference, so the hit outlives its removal from the waiting list.
    after(seconds, [this, blood = RefPtr(blood)] {
        bloodAction(blood);
        std::erase(m_pendingBloods, blood.get());
    });
}

// The order of the branches is the rule: an absorb takes the hit before the shield can, and the
// shield before any number shows. Heals pass both by.
void BattleCard::bloodAction(ShowBlood* blood) {
    playSound("sound_hit");

    const bool isHeal = blood->harmValue < 0;
    // The attacker's own record is left out, or the card that casts the absorb would use it up
    // itself.
    if (m_isAbsorb && !isAttacker() && !m_isAbsorbBlocked && !isHeal) {
        playOwnAnimation(kAbsorbAni, kAbsorbAni, {m_harmValue});
        sendEventShowSkillIcon(m_absorbSkillID, m_place);
        m_isAbsorb = false;
        removeAbsorbAni();
    } else if (isAttacker() && skills().getBeAttackedActionID(m_skillID) == CardAction::Absorb) {
        // Takes the old mark away first, so that casting again leaves a single one.
        removeAbsorbAni();
        m_absorbAni = playOwnAnimation(kAbsorbMarkAni, kAbsorbMarkAni, {m_harmValue});
    } else if (m_isShield && !isHeal) {
        hitShield(blood);
    } else if (blood->beAttackActionID == CardAction::Icebound) {
        showInThirds(*blood);
    } else {
        showBloodText(blood);
    }
}

// Takes the hit off the shield and passes on what is left over. A shield of 300 hit for 120 holds
// at 180 and shows 0; hit for 500 it falls to -200, breaks, and 200 goes through to the number.
void BattleCard::hitShield(ShowBlood* blood) {
    m_shieldHp -= blood->harmValue;
    m_isShield = m_shieldHp > 0;
    // A hit without harm on a shield that holds shows nothing.
    if (m_isShield && blood->harmValue == 0) return;

    const int animation = m_isShield ? kShieldHoldsAni : kShieldBreaksAni;
    playOwnAnimation(animation, animation, {m_harmValue});
    sendEventShowSkillIcon(m_shieldSkillID, m_place);
    blood->harmValue = m_isShield ? 0 : -m_shieldHp;
    showBloodText(blood);
}

void BattleCard::showInThirds(const ShowBlood& blood) {
    for (int i = 0; i < kThirds; ++i) {
        const RefPtr third = ShowBlood::create();
        third->status = blood.status;
        // Whole numbers only: a harm of 100 shows as 33 three times, at 0, 0.2 and 0.4 s.
        third->harmValue = blood.harmValue / kThirds;
        third->playerHp = blood.playerHp;
        third->beAttackActionID = blood.beAttackActionID;
        after(static_cast<float>(i) * kSecondsBetweenThirds, [this, third] { showBloodText(third); });
    }
}

void BattleCard::bloodNumCall(const BattleHarmValue& harm) {
    // Buffs come first and are applied even when no skill is attached.
    dealWithBuff(harm);
    if (harm.attachSkillID == 0) return;

    const int action = skills().getBeAttackedActionID(harm.attachSkillID);
    if (isAttacker()) {
        // On the attacker's own record only counters are played; other attached skills are passed
        // over there.
        if (isCounter(harm.attachSkillID)) takeCounter(harm, action);
    } else if (action == CardAction::Wound) {
        // A wound is cast from the other side: the first attacker's place gets the first defender
        // as caster, any other place the first attacker.
        playAttachedSkill(harm, m_place == kFirstAttackerPlace ? kFirstDefenderPlace : kFirstAttackerPlace);
    } else {
        playAttachedSkill(harm, m_place);
    }
}

// Runs on the attacker. The caster is taken to be the first place of the opposite side.
void BattleCard::takeCounter(const BattleHarmValue& harm, int counterAction) {
    const int opposite = isEnemy() ? kFirstAttackerPlace : kFirstDefenderPlace;
    playAttachedSkill(harm, opposite);

    if (counterAction == CardAction::Parry) m_cardImage->runAction(CardActionsFactory::getWasParryAction(opposite));
    if (counterAction == CardAction::FireShield)
        m_cardImage->runAction(CardActionsFactory::getWasFireShield(m_cardImage));
    // Parry and fire shield share one comment, a riposte has its own, and the remaining counters
    // have none.
    if (isOneOf(counterAction, {CardAction::Parry, CardAction::FireShield})) comment(BattleCommentKind::Parry);
    if (counterAction == CardAction::Riposte) comment(BattleCommentKind::Counter);
}

void BattleCard::playAttachedSkill(const BattleHarmValue& harm, int casterPlace) {
    if (BattleCard* caster = cardAt(m_cardDict, casterPlace)) {
        addToBattlefield(SkillPlay::create(harm.attachSkillID, caster, m_cardDict, {harm}), SkillPlay::kZOrder);
    }
    // Sent even when the caster's card is not among the cards and no animation plays.
    sendEventShowSkillIcon(harm.attachSkillID, casterPlace);
}
