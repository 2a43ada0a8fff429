// The factory's motions for the card that attacks.

#include "features/battle/view/CardActionsFactory.h"
#include "features/battle/view/CardSteps.h"

using namespace cardsteps;

namespace {

// The texture is stretched by this factor, and the flash is a child of the picture, so it moves
// along with the card.
constexpr float kFlashScale = 1000;  // covers whatever its panel lets show
constexpr Color3 kBlack{0, 0, 0};

}  // namespace

// The flash shows only between the two apply steps, during the 0.0625 seconds of the overshoot.
// The offsets are relative and sum to -100 + 100 + 40 - 40 = 0, which brings the card home; a
// changed step needs its counterpart changed as well.
Action* CardActionsFactory::getNormallAttackAction(int place, ImageView* picture) {
    ImageView* flash = ImageView::create("BattleScene_white.png");
    flash->setScale(kFlashScale);
    // Hidden until normallAttackSetColor runs; otherwise it would show throughout the wind-up.
    flash->setVisible(false);
    picture->addChild(flash, 0);

    const Facing facing = mirrored(place);
    return sequence({easeExponentialIn(moves(facing, {{-100, 0, 0.2708f}})), moves(facing, {{100, 0, 0.0625f}}),
                     apply(normallAttackSetColor, flash), moves(facing, {{40, 0, 0.0625f}}),
                     apply(normallAttackSetColorBack, flash), moves(facing, {{-40, 0, 0.1f}})});
}

Action* CardActionsFactory::getBoxingAction(int place) {
    // A slow pull back and a quick snap forward, 0.1875 + 0.0625 = 0.25 seconds whatever the
    // reach, so the third punch is faster as well as longer. Each round of getWasBoxingAction has
    // the same length.
    const auto punch = [facing = mirrored(place)](float reach) {
        return sequence({easeSineOut(moves(facing, {{-reach, 0, 0.1875f}})),
                         easeExponentialIn(moves(facing, {{reach, 0, 0.0625f}}))});
    };
    return sequence({punch(100), punch(100), punch(150)});
}

// The scales are absolute, so the picture ends at 1 whatever scale it had before.
Action* CardActionsFactory::getBrutalAction(ImageView*) {
    return sequence({scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1)});
}

// The motion is a bare call: the overlay plays the flicker by itself, and whatever follows this
// motion in a sequence does not wait for it.
Action* CardActionsFactory::getStrongWind(ImageView* picture) {
    return apply(strongWindCall, picture);
}

void CardActionsFactory::strongWindCall(ImageView* picture) {
    // The last step lays the white overlay once the black one has flickered for about 0.833
    // seconds, so the two follow each other instead of overlapping.
    layOverlay(picture, kBlack, 255,
               {fadeOut(0.167f), fadeIn(0.166f), fadeOut(0.167f), fadeIn(0.166f), fadeOut(0.167f),
                apply(strongWindCreateBlack, picture)});
}

void CardActionsFactory::strongWindCreateBlack(ImageView* picture) {
    // Opacity starts at 0 so that the fade-in has something to rise from; the white then lasts
    // about half a second.
    layOverlay(picture, engine::colors::White, 0, {fadeIn(0.166f), fadeOut(0.333f)});
}

Action* CardActionsFactory::getCollideAction() {
    // The card charges 500 forward, vanishes, and travels the remaining 400 back unseen before it
    // reappears. The fade-out has to come before that return, or the card would be seen sliding
    // home.
    return sequence(
        {moves({{-100, 0}, {500, 0, 0.1666f}}), fadeOut(0.0001f), moves({{-400, 0, 0.6667f}}), fadeIn(kBlink)});
}

Action* CardActionsFactory::getDobuleHit(ImageView* picture) {
    // Reset when the motion is built, not when it runs, so a second double hit built from the same
    // factory would share the count with the first.
    m_hitCount = 0;
    const auto afterimageAt = [&](float seconds) {
        // The strong reference keeps the factory alive until the delayed call has run, while the
        // weak one lets the call do nothing if the picture is gone by then.
        return sequence({delay(seconds), call([self = RefPtr(this), picture = WeakPtr(picture)] {
                             if (picture) self->dobuleHitCall(picture);
                         })});
    };
    return spawn({dobuleHitMoveAction(picture), afterimageAt(kBeat), afterimageAt(0.1666f)});
}

Action* CardActionsFactory::dobuleHitMoveAction(ImageView* picture) {
    // The offsets run to -126, -99, 71 and back to 0.
    return moves(mirrored(picture), {{-126, 0}, {27, 0, 0.0277f}, {170, 0, 0.0277f}, {-71, 0, 0.0277f}});
}

Action* CardActionsFactory::dobuleHit2MoveAction(ImageView* picture) {
    // The same start as the attacker's own move but slower, and without the overshoot: -126 + 27 +
    // 99 = 0, so the afterimage stops at its starting point.
    return moves(mirrored(picture), {{-126, 0}, {27, 0, 0.04165f}, {99, 0, 0.04165f}});
}

void CardActionsFactory::dobuleHitCall(ImageView* picture) {
    ImageView* afterimage = layAfterimage(picture, dobuleHit2MoveAction(picture));
    afterimage->setAnchor(picture->anchor());
    afterimage->setScaleX(mirrored(picture).x);
    // The count goes up after use: the first afterimage gets opacity 100 and the second 50. A
    // third would get 0 and be invisible, so more afterimages need a smaller step.
    afterimage->setOpacity(100 - 50 * m_hitCount++);
}

// The card swings about its foot. The turns sum to -20 + 20 + 13 - 13 = 0 and both pairs of moves
// cancel, so the picture is upright and home before changeAPoint puts the anchor back. Multiplying
// the degrees by swing.x makes the turn follow the side, as the moves do.
Action* CardActionsFactory::getThumpAction(ImageView* picture) {
    shiftAnchor(picture, kFoot);

    const Facing swing = mirrored(picture);
    const Facing recoil = reversed(picture->tag());
    return sequence({spawn({rotateBy(0.333f, -20 * swing.x), moves(swing, {{-55, -39, 0.1f}})}),
                     spawn({rotateBy(0.166f, 20 * swing.x), moves(swing, {{55, 39, 0.166f}})}),
                     spawn({rotateBy(0.083f, 13 * swing.x), moves(recoil, {{9, -7, 0.083f}})}),
                     spawn({rotateBy(0.083f, -13 * swing.x), moves(recoil, {{-9, 7, 0.083f}})}),
                     apply(changeAPoint, picture)});
}

void CardActionsFactory::changeAPoint(ImageView* picture) {
    // Assumes that the picture is anchored at its middle when at rest; the earlier anchor is not
    // remembered.
    shiftAnchor(picture, kMiddle);
}

Action* CardActionsFactory::getParryAction(int place) {
    return moves(mirrored(place), {{-100, -70, 0.25f}, {100, 70}});
}

Action* CardActionsFactory::getFireballAction(int place) {
    // The sway of getBloodthirstyAction serves as the wind-up, so changing that motion changes
    // this one. It ends at offset 0, which the lunge relies on.
    return sequence({getBloodthirstyAction(place), moves(mirrored(place), {rest(0.167f), {-80, 0}, {80, 0}})});
}

Action* CardActionsFactory::getSoulAction(ImageView*) {
    return sequence({moveAndScale({}, {0, 20, 0.25f}, 1.1f), moveAndScale({}, {0, -20, 0.25f}, 1)});
}

Action* CardActionsFactory::getDebarAction(int place) {
    // Both axes close: -40 + 90 - 70 + 20 = 0 and -20 + 60 - 45 + 5 = 0.
    return moves(mirrored(place), {{-40, -20}, {90, 60}, {-70, -45}, {20, 5}});
}

Action* CardActionsFactory::getPoisoning(int place) {
    return moves(mirrored(place), {{-80, 0, 0.1667f}, {120, 0}, {-40, 0}});
}

Action* CardActionsFactory::getPestilenceAction(ImageView*) {
    // One heave lifts and swells the card, then lowers it to scale 1. The two together take about
    // half a second, the second slightly slower.
    const auto heave = [](float seconds) {
        return sequence({moveAndScale({}, {0, 20, seconds}, 1.1f), moveAndScale({}, {0, -20, seconds}, 1)});
    };
    return sequence({heave(0.11667f), heave(0.1333f)});
}

Action* CardActionsFactory::getSuckBloodAction(int place) {
    return moves(mirrored(place), {{-20, 20}, {20, -20}});
}

Action* CardActionsFactory::getRebirthAction() {
    // Starts 150 below, rises 200 while fading in, and drops the extra 50 to settle.
    return sequence({moves({{0, -150, kBlink}}), spawn({moves({{0, 200, 0.25f}}), fadeIn(0.25f)}), moves({{0, -50}})});
}

Action* CardActionsFactory::getWeaknessAction() {
    return moves({{0, -30}, {0, 30}, {0, -30}, {0, 30}});
}

Action* CardActionsFactory::getCatchHitAction(ImageView* picture) {
    // The darkening starts together with the jabs and runs on its own overlay, so neither waits
    // for the other.
    return spawn({moves(mirrored(picture), {{-15, -15}, {15, 15}, {-15, -15}, {55, 35}, {-40, -20}}),
                  apply(catchHitCall, picture)});
}

void CardActionsFactory::catchHitCall(ImageView* picture) {
    // Starts fully black and clears in three equal beats, the last one dropping from 150 to 0.
    layOverlay(picture, kBlack, 255, {fadeTo(kBeat, 200), fadeTo(kBeat, 150), fadeTo(kBeat, 0)});
}

Action* CardActionsFactory::getSlowAction(ImageView* picture) {
    const Facing facing = mirrored(picture);
    // Six steps wander around the card's place and cancel out: x is -40 + 0 - 40 + 50 + 120 - 90 =
    // 0, y is -40 + 55 + 35 - 20 - 20 - 10 = 0. The last step must also bring the scale back to 1.
    return sequence({moveAndScale(facing, {-40, -40, kBlink}, 0.8f), moveAndScale(facing, {0, 55}, 1.1f),
                     moveAndScale(facing, {-40, 35}, 1.3f), moveAndScale(facing, {50, -20}, 1.2f),
                     moveAndScale(facing, {120, -20}, 1.1f), moveAndScale(facing, {-90, -10}, 1)});
}

Action* CardActionsFactory::getDestroyAction(int place) {
    const Facing facing = mirrored(place);
    // The card rushes off while fading, stays away for half a second, and jumps back by -480,
    // which is the 580 less the 100 of the run-up.
    return sequence({moves(facing, {{-100, 0, 0.25f}}), spawn({moves(facing, {{580, 0, 0.1167f}}), fadeOut(0.1167f)}),
                     delay(0.5f), spawn({moves(facing, {{-480, 0, kBlink}}), fadeIn(kBlink)})});
}

Action* CardActionsFactory::getFireShieldAction(int place) {
    // The turn takes its length from the step, so both end together even when the step leaves its
    // seconds at the default. The three turns cancel: -3 - 14 + 17 = 0.
    const auto lean = [place](Move step, float degrees) {
        return spawn({moves(mirrored(place), {step}), rotateBy(step.seconds, degrees)});
    };
    return sequence({lean({-30, -10, 0.1667f}, -3), lean({-60, -50, 0.25f}, -14), lean({90, 60}, 17)});
}

Action* CardActionsFactory::getThousandAction(ImageView*) {
    // The card is hidden from about 1.17 to 3.37 seconds; the tiny fade-out works as a switch.
    return sequence({delay(1.1667f), fadeOut(0.000001f), delay(2.2f), fadeIn(kBlink)});
}

Action* CardActionsFactory::getFengZhanAction(int place) {
    // The lunge is over at about 1.42 seconds, and the card then stays hidden for 1.9 seconds in
    // its own place.
    return sequence({moves(mirrored(place), {rest(1.1667f), {-150, 0, 0.166667f}, {150, 0, 0.08333f}}),
                     fadeOut(0.000001f), delay(1.9f), fadeIn(kBlink)});
}

Action* CardActionsFactory::getBlackAction(int place) {
    return moves(mirrored(place), {{0, 50, 0.1f}, {0, -50, 0.05f}, {-150, 0, 0.8833f}, {150, 0, 0.05f}});
}

Action* CardActionsFactory::getDoubleGun(ImageView* picture) {
    // The card is 400 away for 2.16 seconds, from 0.916 to 3.076 seconds after the start.
    return moves(mirrored(picture), {rest(0.75f), {-400, 0, 0.166f}, rest(2.16f), {400, 0, 0.166f}});
}

Action* CardActionsFactory::getGravityFist(ImageView* picture) {
    // After the leap, the second strike step lands at x = -46 + 146 = 100 and y = 0; the card
    // rests there before sliding back.
    return moves(mirrored(picture), {rest(0.916f), {-46, 205}, {146, -205, 0.166f}, rest(0.5833f), {-100, 0, 0.25f}});
}

Action* CardActionsFactory::getAMomentHit(ImageView* picture) {
    return moves(mirrored(picture), {rest(0.75f), {-200, 0, 0.166f}, {400, 0}, {-200, 0}});
}

Action* CardActionsFactory::getGoldenStick(ImageView* picture) {
    return moves(mirrored(picture), {rest(0.91f), {500, 0}, rest(1.25f), {-500, 0}});
}

Action* CardActionsFactory::getDeadElectricity(ImageView*) {
    // Each bob returns to its own start, so the repeat count can change without moving the end
    // point; the final -100 undoes the first rise.
    return sequence(
        {moves({rest(0.75f), {0, 100, 0.166f}}), repeat(moves({{0, -10}, {0, 10, 0.166f}}), 4), moves({{0, -100}})});
}

Action* CardActionsFactory::getEarthDark(ImageView* picture) {
    return moves(mirrored(picture), {rest(0.91f), {-150, 0, 0.116f}, {200, 0, 0.116f}, {-50, 0, 0.116f}});
}

Action* CardActionsFactory::getJungleHunter(ImageView* picture) {
    const Facing facing = mirrored(picture);
    // The trembling takes 10 x 2 x 0.1667, about 3.33 seconds, and happens at the spot 150 away,
    // between the mirrored step out and the mirrored step back.
    return sequence({moves(facing, {rest(0.45f), {-150, 0, 0.1667f}}),
                     repeat(moves({{-10, 0, 0.1667f}, {10, 0, 0.1667f}}), 10), moves(facing, {{150, 0, 0.1667f}})});
}

Action* CardActionsFactory::getChaosStormAction(float wait) {
    // The wait delays only the rise; the bobbing and the descent follow on from it.
    return sequence({moves({rest(wait), {0, 50}}), repeat(moves({{0, -10}, {0, 10}}), 8), moves({{0, -50, 0.1666f}})});
}

Action* CardActionsFactory::getTimingBurstAction(ImageView* picture) {
    return moves(mirrored(picture), {rest(0.45f), {-100, 0}, {100, 0}});
}

Action* CardActionsFactory::getProtrudeEyeFish(int place) {
    return moves(mirrored(place), {rest(1.0833f), {-200, 0}, {200, 0}});
}

Action* CardActionsFactory::getBloodthirstyAction(int place) {
    return moves(mirrored(place), {{-20, 0}, {20, 0}, {20, 0}, {-20, 0}, {-20, 0}, {20, 0}});
}
