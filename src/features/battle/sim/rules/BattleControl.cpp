/*
 * Advances a battle step by step between the two fighters in m_activePair, one from each side.
 * addBattleCard resets the clocks and picks the pair. Each getOneAttack then looks in turn for
 * ended buffs, a death, an opening cast and a cast that takes no time, and only when none of them
 * happens does the fighter with less time left take a timed turn. The wait before that turn drives
 * the clocks of cooling, buffs and attacks. When a step asks for a new hero, changeHero must come
 * first, to fill m_entering, and removeAllBuffByChangeHero second, to put that fighter into the
 * pair.
 */
#include "features/battle/sim/rules/BattleControl.h"

#include <algorithm>
#include <utility>

#include "base/Singleton.h"

using namespace exact;

namespace {

// Only this derived type is a singleton, so a plain BattleControl can still be created as often as
// needed, each with its own field and seed.
struct SharedControl : BattleControl, Singleton<SharedControl> {};

constexpr std::size_t kUsualRecords = 4;

// The fighter at the lowest place of a side that passes the test, or null.
template <class Test>
BattlePlayer* firstOfSide(BattleField& field, int firstPlace, Test test) {
    for (int place = firstPlace; place < firstPlace + kPlacesPerSide; ++place) {
        if (auto* fighter = field.getPlayer(place); fighter && test(*fighter)) return fighter;
    }
    return nullptr;
}

// The clock of a blocked fighter stands still, so it keeps the progress it had when the block
// began.
void passTimeUnlessBlocked(BattlePlayer& fighter, float seconds) {
    if (!fighter.isBlocked()) fighter.attackPassTime += seconds;
}

// Three of eight seconds give 37, cut down from 37.5, and longer waits stop at 100. A cooling time
// of 0 is kept out of the division and counts as complete as soon as any time has passed.
int cooledPercent(const BattlePlayer& fighter) {
    if (fighter.coolingTime == 0) return fighter.coolingPassTime > 0 ? 100 : 0;
    return std::min(toInt(fighter.coolingPassTime / fighter.coolingTime * 100), 100);
}

}  // namespace

BattleControl* BattleControl::GetInstance() {
    return SharedControl::getInstance();
}

void BattleControl::addBattleCard(BattleField& field, std::uint32_t seed) {
    m_field = &field;
    m_seed = seed;
    m_dotTimer = 0;
    m_entering = nullptr;
    for (auto& fighter : field.getAllPlayer()) {
        // The bonus has to be cleared first, because the interval is worked out from the present
        // speed.
        fighter.setaddSpeed(0);
        updateAttackInterval(fighter);
        fighter.attackPassTime = 0;
        fighter.setm_talentID(0);
        preparePassiveSkills(fighter);
    }
    const auto anyone = [](const BattlePlayer&) { return true; };
    // Each side needs at least one fighter, since playStep uses both pointers without a test.
    m_activePair = {firstOfSide(field, kFirstAttackerPlace, anyone), firstOfSide(field, kFirstDefenderPlace, anyone)};
}

void BattleControl::preparePassiveSkills(BattlePlayer& fighter) {
    // Counts as used until a time stop turns up among the skills, which keeps isCastStopTime from
    // casting for a fighter that has none.
    fighter.isTimeStopUsed = true;
    fighter.isGodIncarnation = false;
    for (const auto& item : fighter.skillItemArray) {
        const auto& config = configOf(item);
        switch (config.spec_skill_type) {
            case SpecType::GBH: fighter.setGBHSkillID(item.skillID); break;
            case SpecType::Cleanse: fighter.growtenacity(config.ap_prop_ex); break;
            case SpecType::DodgeReward: fighter.growdod_prob(config.ap_prop_ex); break;
            case SpecType::TimeStop:
                fighter.isTimeStopUsed = false;
                fighter.settimeStopSkillID(item.skillID);
                break;
            case SpecType::GodIncarnation:
                fighter.isGodIncarnation = true;
                fighter.setgodIncarnationNum(config.show_limit_times);
                fighter.setgodIncarnationSkillID(config.skill_id);
                fighter.setdec_physi_prob(config.attri_effect_val1);
                fighter.growdec_physi_prop(config.attri_effect_val2);
                break;
            default: break;
        }
    }
}

BattleOneAttack BattleControl::getOneAttack() {
    Step step;
    if (m_field) {
        // Room for what nearly every step records, which it would otherwise grow into one record at a time.
        step.attackArray.reserve(kUsualRecords);
        playStep(step);
    } else {
        step.changeHeroPlace = Step::kBattleOver;
    }
    return step;
}

// The first thing that happens makes the whole step.
void BattleControl::playStep(Step& step) {
    auto [actor, other] = m_activePair;
    // On equal times the swap lets the second of the pair act.
    if (actor->remainingTime() >= other->remainingTime()) std::swap(actor, other);

    // Comes before the test for deaths because a bomb that ends here takes hp; a fighter it kills
    // is dealt with in the next step.
    if (removeUselessBuff(*actor, *other, step)) return markActedLast(*actor);
    if (settleDeath(*actor, step)) return;
    if (castStartSkill(step)) return;

    // When both are blocked, the other acts all the same.
    if (actor->isBlocked()) std::swap(actor, other);
    const float wait = actor->remainingTime();
    if (!reactAtOnce(*actor, *other, step)) takeTurn(*actor, *other, step, wait);
}

bool BattleControl::settleDeath(BattlePlayer& actor, Step& step) {
    // Settles one death per step, in the order of the pair. After a revival the actor counts as
    // having waited its whole interval, whichever of the two fell.
    for (auto* fighter : m_activePair) {
        if (fighter->isAlive()) continue;
        if (afterDiedPlay(*fighter, step)) {
            actor.attackPassTime = actor.attackInterval;
        } else {
            step.changeHeroPlace = changeHeroPlace(step);
        }
        return true;
    }
    return false;
}

// The casts that take no time.
bool BattleControl::reactAtOnce(BattlePlayer& actor, BattlePlayer& other, Step& step) {
    if (isCastStopTime(actor, other, step)) {
        markActedLast(actor);
        return true;
    }
    if (isTriggerInvincible(actor, other, step)) {
        // With neither marked, no follow-up can come out of the next step's attackAdd calls.
        actor.isActedLast = other.isActedLast = false;
        return true;
    }
    if (isSuperElectricity(actor, other, step) || isDodgeSkill(actor, other, step)) return true;

    // The harm of 0 means that attackAdd lets the target make no counter to a follow-up cast from
    // here.
    if (actor.isActedLast && attackAdd(actor, other, step, 0)) {
        markActedLast(actor);
        return true;
    }
    if (other.isActedLast && !other.isBlocked() && attackAdd(other, actor, step, 0)) {
        markActedLast(other);
        return true;
    }
    return false;
}

// The wait is negative for an actor that is overdue; then the clocks run backwards.
void BattleControl::takeTurn(BattlePlayer& actor, BattlePlayer& other, Step& step, float wait) {
    updatePlayerCooling(wait);
    // A behead ends the turn before the buffs age and before either attack clock is touched here.
    if (isBehead(actor, other, step)) return markActedLast(actor);

    buffRefresh(actor, other, step, wait);
    const bool ticked = fireOrPoisonUpdate(actor, other, step, wait);
    passTimeUnlessBlocked(other, wait);
    // A tick of fire or poison makes up the whole step. The actor's clock gets the wait as well
    // instead of going back to 0, so its blow is put off and not lost.
    if (ticked) return passTimeUnlessBlocked(actor, wait);

    actor.attackPassTime = 0;
    // A silent actor skips the skill draw altogether; the others fall back on the plain attack
    // when no skill comes up.
    if (actor.isSilent || !normalAttack(actor, other, step)) plainAttack(actor, other, step);
    markActedLast(actor);
}

// Looks for the lowest living fighter on the side of the fallen one. If there is none, the battle
// is over and the attackers have won only if the fallen one was a defender. When both have fallen,
// the first of the pair decides.
int BattleControl::changeHeroPlace(Step& step) {
    for (const auto* fighter : m_activePair) {
        if (fighter->isAlive()) continue;

        const int place = fighter->getcardPlace();
        if (const auto* next = firstOfSide(*m_field, firstPlaceOfSide(place), std::mem_fn(&BattlePlayer::isAlive))) {
            step.isChangeHero = true;
            return next->getcardPlace();
        }
        step.isWin = isDefenderPlace(place) ? 1 : 0;
        step.attackPlace = place;
        return Step::kBattleOver;
    }
    return Step::kNoChange;
}

void BattleControl::changeHero(int place) {
    auto* fighter = getPlayer(place);
    if (!fighter || isOnField(*fighter)) return;
    fighter->isNewlyEntered = true;
    m_entering = fighter;
}

BattleOneAttack BattleControl::removeAllBuffByChangeHero(int place) {
    Step step{.attackPlace = place, .skillID = StepID::BuffsEnded};
    const auto isOnThatSide = [place](const BattlePlayer* fighter) {
        return isDefenderPlace(fighter->getcardPlace()) == isDefenderPlace(place);
    };
    // Without a fighter called in for this side the pair stays as it is, and the step carries just
    // the place it was given.
    if (!m_entering || !isOnThatSide(m_entering)) return step;

    auto& leaving = isOnThatSide(m_activePair[0]) ? *m_activePair[0] : *m_activePair[1];
    // The newcomer goes second, the place that wins a tie. Emptying m_entering keeps a repeated
    // call from changing the pair again.
    m_activePair = {&opponentOf(leaving), std::exchange(m_entering, nullptr)};
    removeAllReduce(leaving, step);
    step.attackPlace = leaving.getcardPlace();
    return step;
}

void BattleControl::updatePlayerCooling(float seconds) {
    for (auto& fighter : m_field->getAllPlayer()) {
        // Only fighters off the field cool down; the two in the pair are held at 0.
        fighter.coolingPassTime = isOnField(fighter) ? 0 : fighter.coolingPassTime + seconds;
        const int percent = cooledPercent(fighter);
        if (percent == 100) fighter.coolingPassTime = fighter.coolingTime;
        if (percent != fighter.getm_nowPercent()) fighter.setm_nowPercent(percent);
    }
}

void BattleControl::markActedLast(BattlePlayer& fighter) {
    fighter.isActedLast = true;
    opponentOf(fighter).isActedLast = false;
}

bool BattleControl::isOnField(const BattlePlayer& fighter) const {
    return &fighter == m_activePair[0] || &fighter == m_activePair[1];
}

// The argument must be one of the pair: whoever is not the first is taken for the second.
BattlePlayer& BattleControl::opponentOf(const BattlePlayer& fighter) const {
    return &fighter == m_activePair[0] ? *m_activePair[1] : *m_activePair[0];
}
