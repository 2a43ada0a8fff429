// Asking for steps and playing them.

#include <algorithm>

#include "data/player/Statistics.h"
#include "data/tables/SkillConfigManager.h"
#include "data/tables/SkillLookTables.h"
#include "engine/skeleton/Skeleton.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/sim/rules/BattleControl.h"
#include "features/battle/view/BattleCard.h"
#include "features/battle/view/BattleEffects.h"
#include "features/battle/view/BattleScene.h"
#include "features/battle/view/CardAction.h"
#include "features/battle/view/SkillIcon.h"
#include "features/battle/view/SkillPlay.h"
#include "features/home/model/BeginnerGuideModule.h"

namespace {

// In seconds.
constexpr float kHeroChangeTime = 1.5f;
// Added to a step's wait once for each buff effect that isBombBlast accepts, so one record with
// two blasts makes the loop wait two seconds longer.
constexpr float kBlastTime = 1;
constexpr float kTickTime = 0.5f;
constexpr float kSlowDeath = 0.5f;
constexpr float kQuickDeath = 0.1f;

// Stands for the action of a step whose skill ID is one of the two unshown IDs, which actionOf
// answers without asking the skill table.
constexpr int kNoAction = -100;
constexpr int kReinforcementPlace = 1;

// The first fight stops at these steps to point at the second head, and then at the first.
constexpr int kFirstGuideStep = 4;
// pauseForGuide counts the calls of oneAttack that reach it, not the steps played. With its
// counters starting at zero, it stops the loop on the 4th call and again on the 10th. After the
// second stop m_guideShownCount is 2 and the counting ends.
constexpr int kSecondGuideStep = 10;
constexpr int kGuideTextMovement = 9;
constexpr int kGuideHandMovement = 8;
constexpr int kGuideZ = 300;

const SkillConfigManager& skills() {
    return *SkillConfigManager::getInstance();
}

// buffStatus is a set of bits, so a buff that ended counts even when other bits are set beside
// End. The buff table then tells whether the ending buff is one that bursts.
bool isBombBlast(const BattleBuffEffect& effect) {
    return (effect.buffStatus & BuffEffectStatus::End) &&
           SkillBuffConfigManager::getInstance()->getAction(effect.buffID) == CardAction::TimingBurst;
}

float blastTimeOf(const BattleHarmValue& harm) {
    return kBlastTime * static_cast<float>(std::ranges::count_if(harm.buffEffectArray, isBombBlast));
}

// dealWithBuff takes the whole record, while buffDropOfBlood shows the loss of one effect. A
// caller that goes through the effects therefore hands over the same record each time.
void tick(BattleCard& card, const BattleHarmValue& harm, const BattleBuffEffect& effect) {
    card.dealWithBuff(harm);
    card.buffDropOfBlood(effect.buffDam, effect.buffID);
}

int actionOf(int skillID) {
    const bool unshown = skillID == StepID::Unshown || skillID == StepID::SecondUnshown;
    return unshown ? kNoAction : skills().getActionIDBySkillID(skillID);
}

}  // namespace

// Each call asks for one step at most. The next call comes from a timer, or from whatever guide or
// panel has halted the loop, so a path that neither sets a timer nor hands over to one of those
// would freeze the battle. m_stopped is tested first so that a late timer neither plays a step nor
// moves the guide's count.
void BattleScene::oneAttack() {
    if (m_stopped || pauseForGuide()) return;
    // A change that beginHeroChange has prepared is played before the rules are asked for anything
    // more. changeHeroCall takes over after 1.5 seconds, while heroMove animates the card in the
    // meantime.
    if (m_changePending) {
        after(kHeroChangeTime, [this] { changeHeroCall(); });
        heroMove(m_pendingChangePlace);
        return;
    }

    // customUITouch turns on m_customAttackMode when the reinforcements arrive; from then on the
    // steps come from the battle module instead of the rules.
    const BattleOneAttack step =
        m_customAttackMode ? battle().getCustomAttack() : BattleControl::GetInstance()->getOneAttack();
    // The end is tested before the hero change, so a step that carries both finishes the battle.
    if (step.isBattleOver()) {
        finishBattle(step);
    } else if (step.isChangeHero) {
        obeyHeroChange(step.changeHeroPlace);
    } else {
        startOneAttack(step);
    }
}

void BattleScene::finishBattle(const BattleOneAttack& step) {
    if (!battle().getIsEpicBattle()) {
        for (const auto& [place, card] : m_cards) {
            // The last step names the fallen fighter in attackPlace: that card dies and the other
            // cards only lose their buffs. An epic battle leaves the cards as they are.
            place == step.attackPlace ? card->showDead(kSlowDeath) : card->removeAllBuff();
        }
    }
    reportPhase(BattlePhase::BattleFinished);
    reportOutcome(step.isWin != 0);
}

void BattleScene::reportOutcome(bool isWin) {
    // Set before anyone is told, so that a oneAttack still waiting on a timer returns at once.
    m_stopped = true;
    // A replay has no mode to tell, and still ends on the panel of its own outcome.
    battle().setIsWin(isWin);
    if (BattleDelegate* mode = delegate()) {
        mode->sendBattleOver(isWin, battle().getRandomFactor());
    } else {
        battle().UIBattleOver();
    }
}

void BattleScene::obeyHeroChange(int place) {
    // Stored before the choice below, because oneAttack later passes this place to heroMove.
    m_pendingChangePlace = place;
    // Place 1 brings the reinforcements only while m_scriptedBattle holds. customUITouch clears
    // it, so a later request for the same place takes the ordinary path. Returning here halts the
    // loop until customUITouch calls oneAttack.
    if (place == kReinforcementPlace && m_scriptedBattle && !battle().getIsEpicBattle()) {
        reportPhase(BattlePhase::ReinforcementsAsked);
        nowCallCustomUI(place);
        return;
    }
    beginHeroChange(place);
    // beginHeroChange signals through m_changePending that it has a card to bring in. oneAttack
    // then meets that flag and schedules the change instead of asking for a step.
    if (m_changePending) return oneAttack();
    // This screen has no card to bring in for the fighter that the rules send in, or has its card on stage already,
    // as when another battle's answer set up their field under it: the rules change unseen, so that the battle goes on
    // to its end, rather than asking again and again at once.
    auto* control = BattleControl::GetInstance();
    // The rules change the fighter first, and the step they return for the buffs that go with the
    // change is then played like any other, which also sets the timer that keeps the loop going.
    control->changeHero(place);
    startOneAttack(control->removeAllBuffByChangeHero(place));
}

void BattleScene::startOneAttack(const BattleOneAttack& step) {
    // An empty wait means that a panel now waits for the player and will resume the loop itself.
    // Zero is different: it still sets the timer, with step.delayTime alone.
    std::optional<float> wait;
    switch (step.skillID) {
        case StepID::BuffsEnded: wait = playEndedBuffs(step); break;
        case StepID::FireOrPoison: wait = playFireOrPoison(step); break;
        case StepID::None: wait = playDeaths(step); break;
        default: wait = playSkill(step);
    }
    if (!wait) return;
    // The step is captured by value because the caller's object may be gone when the timer fires.
    // Health is put right before the observer runs, and the observer runs before the next step is
    // asked for.
    after(step.delayTime + *wait, [this, step] {
        if (!m_customAttackMode) correctHealth();
        if (m_stepObserver) m_stepObserver(step);
        oneAttack();
    });
}

float BattleScene::playEndedBuffs(const BattleOneAttack& step) {
    float wait = 0;
    for (const BattleHarmValue& harm : step.attackArray) {
        BattleCard* card = getCard(harm.place);
        if (!card) continue;
        card->dealWithBuff(harm);
        for (const BattleBuffEffect& effect : harm.buffEffectArray) {
            // An ending buff costs health here only if it is a bomb. The waits add up over the
            // cards, so one blast on each of two cards gives two seconds.
            if (isBombBlast(effect)) card->buffDropOfBlood(effect.buffDam, effect.buffID);
        }
        wait += blastTimeOf(harm);
    }
    return wait;
}

float BattleScene::playFireOrPoison(const BattleOneAttack& step) {
    // Starts at half a second rather than zero, so that a step with no blast still leaves time for
    // its losses to be seen.
    float wait = kTickTime;
    for (const BattleHarmValue& harm : step.attackArray) {
        BattleCard* card = getCard(harm.place);
        if (!card) continue;
        for (const BattleBuffEffect& effect : harm.buffEffectArray) {
            if (skills().getBeAttackedActionID(effect.buffID) != CardAction::TimingBurst) {
                tick(*card, harm, effect);
                continue;
            }
            for (const BattleBuffEffect& each : harm.buffEffectArray) tick(*card, harm, each);
            wait += blastTimeOf(harm);
        }
    }
    return wait;
}

float BattleScene::playDeaths(const BattleOneAttack& step) {
    for (const BattleHarmValue& harm : step.attackArray) {
        if (BattleCard* card = getCard(harm.place)) card->showDead(kQuickDeath);
    }
    // Buffs are cleared only on the first place of each side, after the deaths have been started.
    // The wait of zero leaves the pace to step.delayTime.
    for (const int place : {kFirstAttackerPlace, kFirstDefenderPlace}) {
        if (BattleCard* card = getCard(place)) card->removeAllBuff();
    }
    return 0;
}

std::optional<float> BattleScene::playSkill(const BattleOneAttack& step) {
    BattleCard* attacker = getCard(step.attackPlace);
    if (!attacker) return 0;
    const bool scripted = battle().isCustomBattle();
    const int action = actionOf(step.skillID);
    // Asked before anything is drawn, since removeTapPanel sends the same step through here again
    // after the tap.
    if (scripted && holdForTap(step, action)) return std::nullopt;

    const float pause = skills().getPauseTime(step.skillID);
    const float attackTime = skills().getAttackTime(step.skillID);
    float attachedTime = 0;
    BattleHarmValue own;
    BattleCard* lastTarget = nullptr;
    for (const BattleHarmValue& harm : step.attackArray) {
        BattleCard* target = getCard(harm.place);
        if (!target) continue;
        if (target == attacker) {
            // A record aimed at the attacker's own place is kept for startAttack below; the target
            // path still plays it too.
            own = harm;
        } else {
            m_qteAttacker = attacker;
            // The long press replaces the blow, so this returns before the target reacts. The harm
            // is saved because removeCustomBigHtAni shows it once the bar has been filled.
            if (scripted && action == CardAction::GravityFist && harm.harmValue > 0) {
                m_bigHitHarm = harm.harmValue;
                showBigHit(step.skillID);
                return std::nullopt;
            }
        }
        if (harm.attachSkillID > 0) attachedTime = skills().getPauseTime(harm.attachSkillID) + blastTimeOf(harm);

        // A target that was dead before this blow only plays its death. One that this blow kills
        // is hit first and dies a tenth of a second after the attack time.
        if (harm.has(HarmStatus::AlreadyDead)) {
            target->showDead(kSlowDeath);
        } else {
            // Targets that were already dead are passed over, so the attack is aimed at the last
            // card that still reacted. Without one, startAttack gets a default position and a null
            // target.
            lastTarget = target;
            target->beAttacked(step.skillID, harm, step.attackPlace, m_cards);
            if (harm.has(HarmStatus::Kill)) target->showDead(attackTime + kQuickDeath);
        }
    }

    turnArrowTo(step.attackPlace);
    // The targets have already reacted by now; the gun panel takes the place of the skill's own
    // animation and of the attacker's move. The tenth tap goes on to the next step.
    if (scripted && action == CardAction::DoubleGun) {
        showDoubleGunMan(step.skillID);
        return std::nullopt;
    }
    m_baseLayer->addChild(SkillPlay::create(step.skillID, attacker, m_cards, step.attackArray), SkillPlay::kZOrder);
    const Vec2 impact = lastTarget ? lastTarget->position() : Vec2{};
    attacker->startAttack(own.status, own.harmValue, step.skillID, impact, lastTarget);
    showSkillStart(SkillIcon::create(step.skillID, step.attackPlace));
    for (const auto& [place, card] : m_cards) card->setPause(pause);
    // The longer of the two spans counts. With a pause of 1 second, an attack of 0.8 and an
    // attached skill of 0.5, the wait is 1.3 seconds.
    return std::max(pause, attackTime + attachedTime);
}

// A step's records leave some losses out, such as a bomb's blast and the price of a counter.
void BattleScene::correctHealth() {
    for (const Side& side : m_sides) {
        // The rules' field may have been set up under this screen, with nobody where its card stands.
        if (const BattlePlayer* fighter = battle().getPlayer(side.activeCard->getPlace())) {
            side.activeCard->correctHealth(fighter->getnowHp());
        }
    }
}

void BattleScene::turnArrowTo(int place) {
    // The arrow belongs on the left for an attacker's place and on the right for a defender's. If
    // it is on the left and a defender acts, both sides of the test are true, so it flips and
    // plays movement 0; a second defender's step in a row returns here.
    if (m_arrowOnLeft != isDefenderPlace(place)) return;
    m_arrowOnLeft = !m_arrowOnLeft;
    m_gearArrow->play(m_arrowOnLeft ? 1 : 0);
}

// A tap on the head that is pointed at resumes the loop.
bool BattleScene::pauseForGuide() {
    if (!BeginnerGuideModule::inBeginnerFight || m_guideShownCount > 1) return false;
    ++m_guideStepCount;
    if (m_guideStepCount != kFirstGuideStep && m_guideStepCount != kSecondGuideStep) return false;
    beginnerGuideUI(m_guideStepCount == kFirstGuideStep ? 1 : 0);
    return true;
}

void BattleScene::beginnerGuideUI(int index) {
    m_layout->find("customPanel")->setTouchable(false);
    ++m_guideShownCount;
    // The pointer is taken by reference, so the first call creates the effect and stores it in the
    // member. Later calls only move it and show it again, which is why hideBegin hides the effects
    // instead of removing them.
    const auto show = [this](Skeleton*& effect, Vec2 position, int movement) {
        if (!effect) {
            effect = makeEffect("res/BeginnerGuide/armatures/NewbieGuide_SpecialEffects", position, movement);
            m_baseLayer->addChild(effect, kGuideZ);
        }
        effect->setPosition(position);
        effect->setVisible(true);
    };
    show(m_guideText, {kMiddleX, 200}, kGuideTextMovement);
    show(m_guideHand, m_headButtons.at(index)->worldPosition(), kGuideHandMovement);
}

void BattleScene::hideBegin() {
    for (Skeleton* effect : {m_guideText, m_guideHand}) {
        if (effect) effect->setVisible(false);
    }
}
