// The factory's effects for panels, whole layers and damage numbers.

#include "engine/core/Random.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/battle/view/CardSteps.h"

using namespace cardsteps;

namespace {

// The cast comes before the division, so 37 gives 0.37 and not 0.
float randomHundredths(int range) {
    return static_cast<float>(engine::random::below(range)) / 100;
}

/// Swells from a speck to `peak` and settles.
Action* pop(float peak, float settled, float secondsEach) {
    // The zero-length first step sets the speck at once, so the whole pop takes twice secondsEach.
    return sequence({scaleTo(0, 0.1f), scaleTo(secondsEach, peak), scaleTo(secondsEach, settled)});
}

Action* riseAndFade(float seconds) {
    return spawn({moveBy(seconds, {0, 100}), fadeOut(seconds)});
}

/// Keeps a number unseen for up to `range` hundredths of a second.
Action* appearAtRandom(int range) {
    // The wait is drawn when the motion is built, so running the same motion again repeats the
    // same wait.
    return sequence({fadeOut(0.000001f), delay(randomHundredths(range)), fadeIn(0.0000001f)});
}

Action* sweptNumber(int place, int waitRange) {
    // Built before the peak is drawn, which fixes the order of the random draws: first the wait,
    // then the size.
    Action* entrance = appearAtRandom(waitRange);
    // A draw of 120 gives a peak of 2.2, which settles at 1.8.
    const float peak = 1 + randomHundredths(200);
    return sequence(
        {entrance, pop(peak, peak - 0.4f, 0.05f), moves(mirrored(place), {{100, 0, 0.3f}}), fadeOut(0.0000001f)});
}

Action* sidewaysShake(Facing facing, int times) {
    return repeat(moves(facing, {{-50, 0, 0.02f}, {50, 0, 0.02f}}), times);
}

}  // namespace

Action* CardActionsFactory::getNoAction() {
    // A real motion of no length, so a caller can run it or put it in a sequence without a null
    // check.
    return delay(0);
}

Action* CardActionsFactory::popup() {
    // The speck has to be set up before the spring starts; the fade-in is short so that most of
    // the spring is seen.
    return sequence({spawn({fadeOut(0.000001f), scaleTo(0.000001f, 0.1f)}),
                     spawn({easeElasticOut(scaleTo(0.8f, 1), 0.8f), fadeIn(0.1f)})});
}

Action* CardActionsFactory::closeWindowAction() {
    return sequence({scaleTo(0.08f, 1.1f), spawn({scaleTo(0.08f, 0.2f), fadeOut(0.08f)})});
}

Action* CardActionsFactory::closeWindowRecoverAction() {
    // Undoes what closeWindowAction leaves behind, a transparent panel at scale 0.2.
    return spawn({scaleTo(kBlink, 1), fadeIn(kBlink)});
}

Action* CardActionsFactory::getBreatheAction(float scale, float period) {
    // Length of half a breath: a period of 1 gives a full cycle of 1.66 seconds.
    const float seconds = period * 0.83f;
    return repeatForever(sequence({spawn({rotateBy(seconds, 0.7f), scaleTo(seconds, scale * 0.99f)}),
                                   spawn({rotateBy(seconds, -0.7f), scaleTo(seconds, scale)})}));
}

Action* CardActionsFactory::getFullSceenAction() {
    // The offsets sum to zero on both axes, so the layer is back in place after 0.41 + 5 x 0.04 =
    // 0.61 seconds.
    return moves({rest(0.41f), {-20, -20, 0.04f}, {40, 0, 0.04f}, {-40, 0, 0.04f}, {40, 0, 0.04f}, {-20, 20, 0.04f}});
}

Action* CardActionsFactory::getScreenShake(int place) {
    // 40 shakes of 0.04 seconds last 1.6 seconds.
    return sidewaysShake(mirrored(place), 40);
}

Action* CardActionsFactory::screenUpDownShake() {
    return repeat(moves({{0, -20, 0.05833f}, {0, 20, 0.05833f}}), 7);
}

Action* CardActionsFactory::getBeDarkHeavenEarth() {
    return sidewaysShake({}, 14);
}

Action* CardActionsFactory::showBlood() {
    return sequence({pop(1.4f, 1, 0.1f), delay(0.5f), riseAndFade(0.5f)});
}

Action* CardActionsFactory::showBlood2() {
    return sequence({pop(2, 1.5f, 0.1f), delay(0.5f), fadeOut(0.5f)});
}

Action* CardActionsFactory::showBlood3() {
    return sequence({pop(2, 1.5f, 0.1f), delay(0.5f), riseAndFade(0.5f)});
}

Action* CardActionsFactory::getThousandBlood(float wait) {
    // Named wait because a parameter called delay would hide the delay() step used here. The
    // number rises 50, then falls 150.
    return sequence({fadeOut(0.000001f), delay(wait), spawn({fadeIn(0.4f), moveBy(0.4f, {0, 50})}),
                     spawn({moveBy(0.4f, {0, -150}), fadeOut(0.4f)})});
}

Action* CardActionsFactory::getZhanFengBlood(int place) {
    return sweptNumber(place, 141);
}

Action* CardActionsFactory::getArrowBlood(int place) {
    return sweptNumber(place, 250);
}

Action* CardActionsFactory::getBlackBlood(int range) {
    // As in sweptNumber, the wait is drawn before the size.
    Action* entrance = appearAtRandom(range);
    const float peak = 1 + randomHundredths(150);
    return sequence({entrance, pop(peak, peak - 0.5f, 0.1f), moveBy(0.2f, {0, 100}), riseAndFade(0.2f)});
}
