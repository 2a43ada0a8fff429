/*
 * Translates the action ids of a battle into the motions that the cards and the screen perform.
 * One function serves the card that acts, one the card that is hit, and one the shaking that goes
 * with a hit; each is a plain switch that keeps no state and leaves the running of the result to
 * its caller. The same id can have a case in all three, as Thump does, so a new id has to be
 * considered in each of them.
 */
#include "features/battle/view/CardAction.h"

#include "engine/action/Actions.h"
#include "features/battle/view/CardActionsFactory.h"

using engine::Action;
using Factory = CardActionsFactory;

namespace {

constexpr float kChaosStormWindUp = 0.911f;

}  // namespace

// clang-format off
Action* cardAttackMotion(int actionID, ImageView* picture) {
    using namespace CardAction;
    // The picture's tag must already hold the card's place. Some builders work from that number,
    // others from the picture itself.
    const int place = picture->tag();
    switch (actionID) {
    case Normal:          return Factory::getNormallAttackAction(place, picture);
    case Boxing:          return Factory::getBoxingAction(place);
    case Brutal:          return Factory::getBrutalAction(picture);
    case StrongWind:      return Factory::getStrongWind(picture);
    case Collide:         return Factory::getCollideAction();
    // This builder is called on an object from create(), where the other cases here call the class
    // directly.
    case DoubleHit:       return Factory::create()->getDobuleHit(picture);
    case Thump:           return Factory::getThumpAction(picture);
    case Parry:           return Factory::getParryAction(place);
    case Fireball:        return Factory::getFireballAction(place);
    case Soul:            return Factory::getSoulAction(picture);
    case Debar:           return Factory::getDebarAction(place);
    case Poisoning:       return Factory::getPoisoning(place);
    case Pestilence:      return Factory::getPestilenceAction(picture);
    case SuckBlood:       return Factory::getSuckBloodAction(place);
    case Rebirth:         return Factory::getRebirthAction();
    case Weakness:        return Factory::getWeaknessAction();
    case CatchHit:        return Factory::getCatchHitAction(picture);
    case Slow:            return Factory::getSlowAction(picture);
    case Destroy:         return Factory::getDestroyAction(place);
    case FireShield:      return Factory::getFireShieldAction(place);
    case ThousandSwords:  return Factory::getThousandAction(picture);
    case FengZhan:        return Factory::getFengZhanAction(place);
    case Black:           return Factory::getBlackAction(place);
    case DoubleGun:       return Factory::getDoubleGun(picture);
    case GravityFist:     return Factory::getGravityFist(picture);
    case AMomentHit:      return Factory::getAMomentHit(picture);
    case GoldenStick:     return Factory::getGoldenStick(picture);
    case DeadElectricity: return Factory::getDeadElectricity(picture);
    case EarthDark:       return Factory::getEarthDark(picture);
    case JungleHunter:    return Factory::getJungleHunter(picture);
    // The one case that hands over a time instead of a place or a picture.
    case ChaosStorm:      return Factory::getChaosStormAction(kChaosStormWindUp);
    case TimingBurst:     return Factory::getTimingBurstAction(picture);
    case ProtrudeEyeFish: return Factory::getProtrudeEyeFish(place);
    // Ids that exist just for the card being hit, such as Flinch, Wound, Scorch or TimeStop, end
    // up here together with unknown ones.
    default:              return Factory::getNoAction();
    }
}

// Works like cardAttackMotion, but with a table of its own: several ids share a reaction, and some
// have a case here and none there. The picture is the card that is hit, and its tag must hold that
// card's place.
Action* cardHitMotion(int beAttackActionID, ImageView* picture) {
    using namespace CardAction;
    const int place = picture->tag();
    switch (beAttackActionID) {
    case Flinch:          return Factory::getWasAttackedAction(place);
    // A double hit is answered with the same motion as a normal one.
    case Normal:
    case DoubleHit:       return Factory::getNormalWasAttack(place);
    case Boxing:          return Factory::create()->getWasBoxingAction(place, picture);
    case Collide:         return Factory::getWasThistlesAction();
    case Thump:           return Factory::getWasThumpAction();
    case Parry:           return Factory::getWasParryAction(place);
    case Fireball:        return Factory::getWasFireballAction(place);
    case Soul:            return Factory::getWasSoulAction(picture);
    case Debar:           return Factory::getWasDebarAction(picture);
    // Three ids lead to one reaction, so a change to getWasPoisoning shows in all of them.
    case Poisoning:
    case SuckBlood:
    case Wound:           return Factory::getWasPoisoning(place);
    case Pestilence:      return Factory::getWasPestilenceAction(picture);
    // The same builder as in cardAttackMotion, so the motion does not depend on which of the two
    // functions is asked.
    case Rebirth:         return Factory::getRebirthAction();
    case Weakness:        return Factory::getWasWeaknessAction(place);
    case CatchHit:        return Factory::getWasCatchHit(picture);
    case Bloodthirsty:    return Factory::getWasBloodthirsty(picture);
    case Slow:            return Factory::getWasSlow(picture);
    case Destroy:         return Factory::getWasDestroy(picture);
    case FireShield:
    case Scorch:          return Factory::getWasFireShield(picture);
    case ElectricShock:   return Factory::getWasElectricShock(place);
    case ThousandSwords:
    case Black:           return Factory::getWasBlow(picture);
    // Plays two reactions at the same time on one picture. The first is the blow that
    // ThousandSwords and Black use alone, so a change to it reaches this case as well.
    case FengZhan:        return engine::actions::spawn({Factory::getWasBlow(picture), Factory::getWasFengZhan2(picture)});
    case DoubleGun:       return Factory::getWasDoubleGun(picture);
    case GravityFist:     return Factory::getWasGravityFist(picture);
    case AMomentHit:      return Factory::getWasAMomentHit(picture);
    case GoldenStick:     return Factory::getWasGoldenStick(picture);
    case DeadElectricity: return Factory::getWasDeadElectricity(picture);
    case EarthDark:       return Factory::darkHeavenEarth(picture);
    case JungleHunter:    return Factory::getWasJungleHunter(picture);
    case ChaosStorm:      return Factory::getWasChaosStormAction(picture);
    case CutApart:        return Factory::getWasCutApart(place);
    case TimeStop:        return Factory::getWasTimeStop(place);
    case ProtrudeEyeFish: return Factory::getWasProtrudeEyeFish(place);
    // Brutal, StrongWind and TimingBurst have a motion for the attacker but no case here, so they
    // too get getNoAction.
    default:              return Factory::getNoAction();
    }
}

// Returns null where the screen is to stay still, unlike the two functions above, which fall back
// on getNoAction. The caller has to test the result before running it.
Action* cardHitShake(int beAttackActionID, int place) {
    using namespace CardAction;
    switch (beAttackActionID) {
    case Thump:
    case GravityFist:
    // These three shake the screen up and down whatever the place; the group below passes the
    // place on to its shake.
    case EarthDark:       return Factory::screenUpDownShake();
    case ThousandSwords:
    case FengZhan:
    case Black:
    case DoubleGun:
    case ChaosStorm:      return Factory::getScreenShake(place);
    default:              return nullptr;
    }
}
// clang-format on
