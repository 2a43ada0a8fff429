// The factory's motions for the card that is struck.

#include "features/battle/view/CardActionsFactory.h"
#include "features/battle/view/CardSteps.h"

using namespace cardsteps;

namespace {

/// The pulse runs beside the motion that starts it, and may outlast it.
void pulseRed(ImageView* picture, float seconds, void (*restore)(ImageView*)) {
    // The red goes on at once, while the restoring step is a separate action on the picture. The
    // caller's motion therefore neither waits for it nor shortens it, and the two lengths have to
    // be matched by hand.
    picture->setColor({255, 0, 0});
    picture->runAction(sequence({delay(seconds), apply(restore, picture)}));
}

/// Knocked back, held there, and sprung home.
Action* heldBack(Facing facing, float seconds) {
    // The offsets close whatever the hold: -50 + 100 - 70 + 20 = 0, so callers may choose seconds
    // freely.
    return moves(facing, {{-50, 0}, rest(seconds), {100, 0}, {-70, 0}, {20, 0}});
}

}  // namespace

Action* CardActionsFactory::getWasAttackedAction(int place) {
    // Gives each of the five steps 0.04 seconds.
    return getOneHitAction(0.2f, place);
}

Action* CardActionsFactory::getOneHitAction(float seconds, int place) {
    const float each = seconds / 5;
    // Uses the reversed facing, unlike most motions here. The sideways steps swing between -20 and
    // 20 and the last one also undoes the first step's drop.
    return moves(reversed(place), {{-20, -20, each}, {40, 0, each}, {-40, 0, each}, {40, 0, each}, {-20, 20, each}});
}

Action* CardActionsFactory::getNormalWasAttack(int place) {
    const Facing facing = mirrored(place);
    // The fades go to fixed values, so the picture ends fully opaque whatever its opacity was
    // before.
    return sequence({spawn({moves(facing, {{-50, 0, 0.125f}}), fadeTo(0.125f, 0)}),
                     spawn({moves(facing, {{50, 0, 0.2f}}), fadeTo(0.2f, 255)})});
}

Action* CardActionsFactory::getWasBoxingAction(int place, ImageView*) {
    // Keeping the place in the factory is why this method is not static.
    m_lastPlace = place;
    const Facing facing = mirrored(place);
    // The timing is the reverse of a punch in getBoxingAction: a quick knock of 0.0625 seconds and
    // a slow return of 0.1875. Three rounds take 0.75 seconds, as the three punches do.
    return repeat(sequence({easeSineOut(moves(facing, {{-40, 0, 0.0625f}})),
                            easeExponentialIn(moves(facing, {{40, 0, 0.1875f}}))}),
                  3);
}

Action* CardActionsFactory::getWasThistlesAction() {
    return repeat(sequence({rotateBy(0.05f, 10), rotateBy(0.05f, -10)}), 3);
}

Action* CardActionsFactory::getWasThumpAction() {
    // Down 80, up to 19 above, down to 50 below, and home.
    return moves({{0, -80}, {0, 99}, {0, -69}, {0, 50}});
}

Action* CardActionsFactory::getWasDebarAction(ImageView* picture) {
    return repeat(moves(mirrored(picture), {{-50, 0}, {50, 0}}), 3);
}

Action* CardActionsFactory::getWasBloodthirsty(ImageView* picture) {
    // Three steps carry the card out to x = 110 and y = 15, and the last takes it back in one go.
    return moves(mirrored(picture), {{35, 35, 0.1667f}, {35, -5, 0.1667f}, {40, -15, 0.1667f}, {-110, -15}});
}

Action* CardActionsFactory::getWasCatchHit(ImageView* picture) {
    // The anchor moves to the foot first so that the card shrinks towards it, and goes back only
    // after the scale has returned to 1. Here both shifts happen while the motion runs, whereas
    // getThumpAction makes its first shift when built.
    return sequence({apply(wasCatchHitCall, picture), scaleTo(0.08333f, 0.9f), delay(kBeat), scaleTo(kBeat, 1),
                     apply(wasCatchHitRecoverCall, picture)});
}

Action* CardActionsFactory::getWasSlow(ImageView* picture) {
    return moves(mirrored(picture), {{-60, 20}, rest(0.16667f), {60, -20}});
}

Action* CardActionsFactory::getWasDestroy(ImageView* picture) {
    return moves(mirrored(picture), {{-150, 20, 0.08333f}, rest(0.25f), {150, -20, 0.08333f}});
}

Action* CardActionsFactory::getWasFireShield(ImageView* picture) {
    // The rest of 0.367 seconds equals the overlay's delay in wasFireShieldCall, so the glow
    // begins just as the card is pushed. Change both together.
    return spawn({moves(mirrored(picture), {rest(0.367f), {-80, 20}, {80, -20}}), apply(wasFireShieldCall, picture)});
}

Action* CardActionsFactory::getWasElectricShock(int place) {
    // A lambda, so that each call builds its own action and the sequence does not hold one object
    // twice. Every jolt closes on both axes, which lets the second start from home.
    const auto jolt = [place] {
        return moves(mirrored(place), {{0, -20}, {20, 20}, {-10, 30}, {-20, -30}, {10, 0}, {20, 0}, {-30, 0}, {10, 0}});
    };
    return sequence({jolt(), delay(0.41667f), jolt()});
}

Action* CardActionsFactory::getWasPoisoning(int place) {
    return moves(mirrored(place), {{-40, 0}, {40, 0}});
}

Action* CardActionsFactory::getWasSoulAction(ImageView* picture) {
    const Facing facing = mirrored(picture);
    // Each of the three groups returns to its start, the last by -20 + 90 - 70 = 0. The cyan tint
    // runs beside them and is gone after 0.3 seconds, well before the tugs end.
    Action* tugs = sequence({moves(facing, {{-20, 15, 0.05f}, rest(kBeat), {20, -15, 0.05f}}),
                             repeat(moves(facing, {rest(kBeat), {-40, 0}, {40, 0}}), 2),
                             moves(facing, {rest(0.25f), {-20, 0}, {90, 0}, rest(kBeat), {-70, 0}})});
    return spawn({tugs, apply(getWasSoulCallColor1Bg, picture)});
}

Action* CardActionsFactory::getWasWeaknessAction(int place) {
    // Offsets cancel on both axes: -20 - 20 + 35 + 25 - 20 = 0 and -15 + 5 + 5 + 15 - 10 = 0.
    return moves(mirrored(place), {{-20, -15}, {-20, 5}, {35, 5}, {25, 15}, {-20, -10}});
}

Action* CardActionsFactory::getWasParryAction(int place) {
    return moves(mirrored(place), {rest(0.4167f), {-120, 0}, {120, 0}});
}

Action* CardActionsFactory::getWasFireballAction(int place) {
    return moves(mirrored(place), {{-90, 0}, {110, 0}, {-20, 0}});
}

Action* CardActionsFactory::getWasPestilenceAction(ImageView* picture) {
    return sequence({moveAndScale({}, {0, -12}, 0.9f), moveAndScale({}, {0, 12}, 1),
                     moves(mirrored(picture), {{20, 0}, {-20, 0}, {-20, 0}, {20, 0}})});
}

Action* CardActionsFactory::getWasBlow(ImageView* picture) {
    // The red lasts 1.5 seconds and the hold 1.733, so the colour is back before the card springs
    // home.
    return spawn({sequence({delay(0.001f), apply(thousandSwordBack, picture)}), heldBack({}, 1.733f)});
}

Action* CardActionsFactory::getWasFengZhan2(ImageView* picture) {
    return heldBack(mirrored(picture), 1.433f);
}

Action* CardActionsFactory::getWasChaosStormAction(ImageView* picture) {
    // The vertical direction depends on the side. The first -50 and the last 50 centre the swings
    // of 100 on the card's own place.
    const Facing facing = upturned(picture->tag());
    return sequence(
        {moves(facing, {{0, -50}}), repeat(moves(facing, {{0, 100}, {0, -100}}), 8), moves(facing, {{0, 50}})});
}

Action* CardActionsFactory::getWasJungleHunter(ImageView* picture) {
    // The red lasts a fixed 2.56 seconds and does not follow the repeat count, so a different
    // count calls for a new length in wasJungleHunterCallBack.
    return spawn(
        {repeat(moves(mirrored(picture), {{-60, -40}, {60, 40}}), 12), apply(wasJungleHunterCallBack, picture)});
}

Action* CardActionsFactory::getWasTimingBurstAction(ImageView* picture) {
    // A swing that dies down: the card passes through -100, 80, -80, 60, -50 and 40 before it
    // reaches 0.
    return spawn({moves(mirrored(picture), {{-100, 0}, {180, 0}, {-160, 0}, {140, 0}, {-110, 0}, {90, 0}, {-40, 0}}),
                  apply(timingBurstAction, picture)});
}

Action* CardActionsFactory::darkHeavenEarth(ImageView* picture) {
    std::vector<Action*> throbs;
    // The list must end in 1.0, since these scales are absolute. The red of redDarkHeavenEarth
    // lasts 0.58 seconds, which is five throbs of 0.116, so the colour returns as the sixth
    // begins.
    for (const float scale : {0.7f, 1.4f, 0.8f, 1.2f, 0.9f, 1.0f}) throbs.push_back(scaleTo(0.116f, scale));
    return spawn({sequence(throbs), apply(redDarkHeavenEarth, picture)});
}

Action* CardActionsFactory::getWasDoubleGun(ImageView* picture) {
    // The hit comes 1.916 seconds in, one second after getDoubleGun has finished its dash at
    // 0.916, provided both motions start together.
    return moves(reversed(picture->tag()), {rest(1.916f), {-100, -50}, {150, 70}, {-50, -20}});
}

Action* CardActionsFactory::getWasGravityFist(ImageView* picture) {
    // Jumps out to 100, shakes between 50 and 100, and slides back; the red is the one used for
    // the timing burst.
    return spawn({moves({{100, 0}, {-50, 0}, {50, 0}, {-50, 0}, {50, 0}, {-100, 0, 0.166f}}),
                  apply(timingBurstAction, picture)});
}

Action* CardActionsFactory::getWasDeadElectricity(ImageView* picture) {
    const Facing facing = mirrored(picture);
    // The step of -20 before the last repeat makes its swings of 40 run from -20 to 20, and the
    // closing 20 brings the card back to its place.
    return sequence({moves({{0, -100}, {0, 100}}), repeat(moves({{-10, 0}, {10, 0, 0.166f}}), 3),
                     moves(facing, {rest(kBeat), {-20, 0}}), repeat(moves(facing, {{40, 0}, {-40, 0}}), 4),
                     moves(facing, {{20, 0}})});
}

Action* CardActionsFactory::getWasGoldenStick(ImageView* picture) {
    return spawn({repeat(moves({{0, -50}, {0, 50}}), 7), apply(redGoldenStick, picture)});
}

Action* CardActionsFactory::getWasAMomentHit(ImageView* picture) {
    return spawn({repeat(moves(mirrored(picture), {{-50, 0}, {50, 0}}), 4), apply(redAMoentHit, picture)});
}

Action* CardActionsFactory::getWasTimeStop(int place) {
    // A card in a defender's place is pushed back within one beat, any other drifts for 1.41
    // seconds; the return is the same for both.
    return moves(mirrored(place), {{-50, 0, isDefenderPlace(place) ? kBeat : 1.41f}, {50, 0}});
}

Action* CardActionsFactory::getWasCutApart(int place) {
    return moves(mirrored(place), {{-170, 0}, {170, 0, 0.41666f}});
}

Action* CardActionsFactory::getWasProtrudeEyeFish(int place) {
    const Facing facing = mirrored(place);
    // The first group does not close: it ends at 70. The next adds 130, and the final -200 undoes
    // both, so the groups must be changed together.
    return sequence({moves(facing, {{59, 0}, {-59, 0}, {30, 0}, {-30, 0}, {30, 0}, {-30, 0}, {70, 0}}),
                     moves(facing, {{130, 0, 0.166f}, rest(kBeat), {-200, 0, 0.166f}})});
}

Action* CardActionsFactory::setDodgeAction(ImageView* picture) {
    // Ends as soon as it has made the call; the copies and the hiding of the picture run on by
    // themselves.
    return apply(adogeCall, picture);
}

Action* CardActionsFactory::getDogeAction(bool leftward) {
    // The two copies travel different distances, 100 to one side and 200 to the other, in the same
    // time.
    const float dx = leftward ? -100 : 200;
    // Out in 0.1 seconds, a pause of 0.1 and back in 0.3, which makes the half second that
    // adogeCall hides the picture for.
    return sequence({spawn({moves({{dx, 0, 0.1f}}), fadeTo(0.1f, 30)}),
                     spawn({moves({rest(0.1f), {-dx, 0, 0.3f}}), fadeTo(0.4f, 100)})});
}

void CardActionsFactory::adogeCall(ImageView* picture) {
    for (const bool leftward : {true, false}) {
        // The copy takes over the picture's flip so that both face the same way.
        layAfterimage(picture, getDogeAction(leftward))->setFlippedX(picture->isFlippedX());
    }
    // Hides the picture while the copies stand in for it; the delay has to keep pace with
    // getDogeAction.
    picture->runAction(sequence({fadeOut(0.0001f), delay(0.5f), fadeIn(0.0001f)}));
}

void CardActionsFactory::wasCatchHitCall(ImageView* picture) {
    shiftAnchor(picture, kFoot);
}

void CardActionsFactory::wasCatchHitRecoverCall(ImageView* picture) {
    shiftAnchor(picture, kMiddle);
}

void CardActionsFactory::wasFireShieldCall(ImageView* picture) {
    // Starts transparent and waits as long as the card in getWasFireShield does before its push.
    layOverlay(picture, {255, 81, 0}, 0, {delay(0.367f), fadeIn(kBeat), delay(0.333f), fadeOut(kBeat)});
}

void CardActionsFactory::createColourSprite(ImageView* picture, Color3 color, int opacity, float seconds) {
    // The delay is the overlay's whole life, spent at a constant opacity with no fade.
    layOverlay(picture, color, opacity, {delay(seconds)});
}

void CardActionsFactory::getWasSoulCallColor1Bg(ImageView* picture) {
    createColourSprite(picture, {0, 255, 255}, 200, 0.3f);
}

void CardActionsFactory::thousandSwordBack(ImageView* picture) {
    pulseRed(picture, 1.5f, thousandSword);
}

void CardActionsFactory::wasJungleHunterCallBack(ImageView* picture) {
    pulseRed(picture, 2.56f, jungleHunterOver);
}

void CardActionsFactory::timingBurstAction(ImageView* picture) {
    pulseRed(picture, 0.581f, jungleHunterOver);
}

void CardActionsFactory::redDarkHeavenEarth(ImageView* picture) {
    pulseRed(picture, 0.58f, reaDarkHeavenOver);
}

void CardActionsFactory::redGoldenStick(ImageView* picture) {
    pulseRed(picture, 1, reaDarkHeavenOver);
}

void CardActionsFactory::redAMoentHit(ImageView* picture) {
    pulseRed(picture, 0.5f, reaDarkHeavenOver);
}

void CardActionsFactory::redGravityFist(ImageView* picture) {
    // Shares the timing burst's pulse, so a change to that length shows here too.
    timingBurstAction(picture);
}

void CardActionsFactory::thousandSword(ImageView* picture) {
    // Sets plain white, not a remembered colour: a picture that had another tint before the pulse
    // ends up white.
    picture->setColor(engine::colors::White);
}

void CardActionsFactory::jungleHunterOver(ImageView* picture) {
    thousandSword(picture);
}

void CardActionsFactory::reaDarkHeavenOver(ImageView* picture) {
    thousandSword(picture);
}
