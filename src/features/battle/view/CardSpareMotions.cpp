// The factory's motions and touches that no skill has at present.

#include "features/battle/view/CardActionsFactory.h"
#include "features/battle/view/CardSteps.h"

using namespace cardsteps;

namespace {

constexpr Color3 kBlack{0, 0, 0};
constexpr Color3 kRed{255, 0, 0};
constexpr float kMiddleOfScreenY = 480;

// The three steps add up to zero (x: -20 + 0 + 20, y: -20 + 40 - 20), so the card ends where it
// began after 0.15 s. Keep that sum when changing a step, because the moves are relative and a
// remainder would add up over repeated hits.
Action* flinch(int place) {
    return moves(mirrored(place), {{-20, -20, 0.05f}, {0, 40, 0.05f}, {20, -20, 0.05f}});
}

}  // namespace

// The two strokes take 0.3 s and the rest fills what is left: a total of 1 s holds the card up for
// 0.7 s. The total must therefore be at least 0.3. No facing is applied, so both sides go up.
Action* CardActionsFactory::getAttackAction(int, float totalSeconds) {
    return moves({{0, 20, 0.15f}, rest(totalSeconds - 0.3f), {0, -20, 0.15f}});
}

// The defender's card leaves downwards, the other side's upwards. The total includes the 0.2 s of
// both trips, so it must not be shorter than that.
Action* CardActionsFactory::getMoveOutAttack(int place, float totalSeconds) {
    return moves(upturned(place), {{0, 600, 0.1f}, rest(totalSeconds - 0.2f), {0, -600, 0.1f}});
}

// Works with absolute positions, so both points must be in the coordinates of the card's parent,
// and the card ends at `start` wherever it was before. The whole motion takes 0.56 s and leaves
// the scale at 1.
Action* CardActionsFactory::getMoveAttackedAction(Vec2 start, Vec2 target) {
    // The card gathers itself 60 away from the target, on the side of the middle of the screen: a
    // target at y 300 gives 360, one at 700 gives 640. A target at exactly 480 counts as the upper
    // half.
    const Vec2 poised = target + Vec2{0, target.y < kMiddleOfScreenY ? 60.0f : -60.0f};
    return sequence({spawn({easeSineOut(moveTo(0.2f, poised)), scaleTo(0.2f, 1.8f)}), delay(0.1f),
                     spawn({moveTo(0.03f, target), scaleTo(0.03f, 0.9f)}), scaleTo(0.03f, 1), delay(0.1f),
                     moveTo(0.1f, start)});
}

// The fade takes half as long as the last growth, so the node is invisible before it reaches scale
// 3. It is left at that scale and faded out; nothing in the sequence restores it.
Action* CardActionsFactory::getShadowAttackAction() {
    return sequence(
        {scaleTo(0.001f, 3), delay(0.15f), scaleTo(0.1f, 0.5f), delay(0.1f), spawn({fadeOut(0.1f), scaleTo(0.2f, 3)})});
}

// Each lunge peaks at 170 from the start and the first two fall back only to 90 (170 - 80, then 90
// + 80 - 80). The last one returns the full 170, which brings the sum to zero.
Action* CardActionsFactory::get3HitsAction(int place) {
    const Facing facing = mirrored(place);
    return sequence({moves(facing, {{170, 0, 0.05f}, {-80, 0, 0.1f}, rest(0.1f)}),
                     moves(facing, {{80, 0, 0.05f}, {-80, 0, 0.05f}, rest(0.1f)}),
                     moves(facing, {{80, 0, 0.05f}, {-170, 0, 0.4f}})});
}

Action* CardActionsFactory::getThistlesAction(int place) {
    // The offsets cancel out on both axes (-80 + 135 - 55 and 120 - 150 + 30). Only the length of
    // the way back depends on the side.
    return moves(mirrored(place),
                 {{-80, 120, 0.3f}, {135, -150, 0.1f}, {-55, 30, isDefenderPlace(place) ? 0.1f : 0.05f}});
}

// Two pulses of a third of a second each. The targets are absolute, so the card ends at scale 1
// and full opacity whatever it had before.
Action* CardActionsFactory::getPestilenceAction() {
    constexpr float kHalf = 0.16667f;
    return repeat(
        sequence({spawn({scaleTo(kHalf, 1.1f), fadeTo(kHalf, 100)}), spawn({scaleTo(kHalf, 1), fadeTo(kHalf, 255)})}),
        2);
}

Action* CardActionsFactory::getTimeStop(int place) {
    return moves(mirrored(place), {{-200, 0, 1.41f}, {200, 0, 0.166f}});
}

Action* CardActionsFactory::getSelfBreakOut(ImageView* picture) {
    return apply(selfBreackOut, picture);
}

// The glow shrinks from double size onto the picture while it fades. The picture's own dip starts
// at 0.4 s and ends at 0.6 s, together with the glow.
void CardActionsFactory::selfBreackOut(ImageView* picture) {
    ImageView* aura = layAfterimage(picture, sequence({scaleTo(0.0001f, 2), spawn({scaleTo(0.6f, 1), fadeOut(0.6f)})}));
    aura->setColor({248, 250, 5});
    // layAfterimage copies frame, size and position but not the flip, and puts the copy at z 0, so
    // both are set here.
    aura->setFlippedX(picture->isFlippedX());
    aura->setZOrder(3);
    picture->runAction(sequence({delay(0.4f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)}));
}

Action* CardActionsFactory::getChangeRed(ImageView* picture, int place, float wait) {
    return getLightningAction(place, picture, {214, 0, 4}, wait);
}

Action* CardActionsFactory::getChangeBlue(ImageView* picture, int place, float wait) {
    return getLightningAction(place, picture, {0, 112, 214}, wait);
}

Action* CardActionsFactory::getChangeGreen(ImageView* picture, int place, float wait) {
    return getLightningAction(place, picture, {0, 255, 89}, wait);
}

// The fields are written when the action is built, but the calls read them when it runs. One
// factory therefore serves one such action at a time: building another replaces the picture and
// the colour for both.
Action* CardActionsFactory::getLightningAction(int place, ImageView* picture, Color3 color, float wait) {
    m_colorView = picture;
    m_lastPlace = place;
    m_lastDelay = wait;
    m_color = color;

    // The calls hold a reference to the factory, which keeps it alive until the action is dropped.
    const RefPtr self(this);
    return sequence({call([self] { self->changeColorDelayTimeCall(); }), flinch(place), delay(0.15f),
                     call([self] { self->recoverColor(); })});
}

void CardActionsFactory::changeColorDelayTimeCall() {
    if (m_colorView) m_colorView->setColor(m_color);
}

// Goes back to white, not to the colour the picture had before the tint.
void CardActionsFactory::recoverColor() {
    if (m_colorView) m_colorView->setColor(engine::colors::White);
}

Action* CardActionsFactory::getIceboundAction(int place) {
    return getHorizontalSkillAction(place, 0.1f);
}

Action* CardActionsFactory::getHorizontalSkillAction(int place, float wait) {
    return moves(mirrored(place), {{20, 0, 0.15f}, rest(wait), {-20, 0, 0.15f}});
}

Action* CardActionsFactory::getHitsAction(int hits, int place) {
    return repeat(sequence({getOneHitAction(0.1f, place), delay(0.1f)}), hits);
}

// One round is 0.05 + 0.15 + 0.05 = 0.25 s, so the three take 0.75 s.
Action* CardActionsFactory::getWas3HitsAction(int place) {
    return repeat(sequence({getWas3HitsOneAction(place), delay(0.05f)}), 3);
}

Action* CardActionsFactory::getWas3HitsOneAction(int place) {
    return sequence({delay(0.05f), flinch(place)});
}

// The counterpart of getHorizontalSkillAction: the first step goes the other way. With
// getIceboundAction's wait of 0.1 both last 0.4 s.
Action* CardActionsFactory::wasHorizontalHitAction(int place) {
    return moves(mirrored(place), {{-40, 0, 0.15f}, rest(0.1f), {40, 0, 0.15f}});
}

void CardActionsFactory::brutalCall(ImageView* picture) {
    // The different waits stagger the echoes, so that they swell one after another; the last is
    // done after 0.4 s.
    for (const float wait : {0.001f, 0.05f, 0.1f}) {
        ImageView* echo =
            layAfterimage(picture, sequence({delay(wait), spawn({scaleTo(0.3f, 1.5f), fadeTo(0.3f, 100)})}));
        echo->setOpacity(150);
        echo->setScaleX(mirrored(picture).x);
        echo->setPosition({});
        picture->addChild(echo);
    }
}

void CardActionsFactory::wasBoxingCallBack(ImageView* picture) {
    Sprite* overlay =
        layOverlay(picture, kRed, 255, {repeat(sequence({fadeTo(0.2f, 0), delay(0.05f), fadeTo(kBlink, 255)}), 3)});
    // The side comes from m_lastPlace here, not from the picture's tag, so this replaces the flip
    // that layOverlay chose. The field must already hold the right place when this runs.
    overlay->setFlippedX(isDefenderPlace(m_lastPlace));
    overlay->setAnchor(kFoot);
    // Goes with the foot anchor: at a height of 200 the foot lies at -100, which keeps the
    // overlay's middle at 0.
    overlay->setPositionY(-overlay->size().height / 2);
}

void CardActionsFactory::DebarCall(ImageView* picture) {
    layOverlay(picture, kRed, 255, {repeat(fadeOut(0.1666f), 3)});
}

// Starts and ends at opacity 0, so neither adding nor removing the overlay shows as a jump. The
// two dark pulses take about half a second.
void CardActionsFactory::getPestilenceCall(ImageView* picture) {
    layOverlay(picture, kBlack, 0,
               {fadeTo(0.11667f, 150), fadeTo(0.11667f, 0), fadeTo(0.1333f, 150), fadeTo(0.1333f, 0)});
}

void CardActionsFactory::wasSlowCall(ImageView* picture) {
    layOverlay(picture, {255, 158, 173}, 0, {fadeIn(0.04265f), fadeOut(0.04265f)});
}

// The red dips only to 100 between its peaks, so the flicker never clears until the last beat.
void CardActionsFactory::wasDestroyCall(ImageView* picture) {
    layOverlay(picture, kRed, 0,
               {fadeIn(kBeat), fadeTo(kBeat, 100), fadeTo(kBeat, 200), fadeTo(kBeat, 100), fadeTo(kBeat, 255),
                fadeOut(kBeat)});
}

void CardActionsFactory::getSoulCall(ImageView* picture) {
    layOverlay(picture, engine::colors::White, 0, {fadeTo(0.25f, 150), fadeTo(0.25f, 0)});
}

// Darkens within one beat, holds, then clears slowly; about 1.5 s in all.
void CardActionsFactory::getWasPestilenceCall(ImageView* picture) {
    layOverlay(picture, kBlack, 0, {fadeTo(kBeat, 150), delay(0.5833f), fadeTo(0.833f, 0)});
}

// This touch and those below it differ only in the numbers they hand to createColourSprite.
void CardActionsFactory::getWasSoulCallBlueBg(ImageView* picture) {
    createColourSprite(picture, {65, 105, 255}, 255, 0.21667f);
}

void CardActionsFactory::getWasSoulCallBlueBg2(ImageView* picture) {
    createColourSprite(picture, {65, 105, 225}, 200, kBeat);
}

void CardActionsFactory::getWasSoulCallColor2Bg(ImageView* picture) {
    createColourSprite(picture, {48, 233, 255}, 200, kBeat);
}

void CardActionsFactory::getWasSoulCallColor3Bg(ImageView* picture) {
    createColourSprite(picture, {48, 203, 255}, 200, 0.1667f);
}

void CardActionsFactory::getWasSoulCallColor4Bg(ImageView* picture) {
    createColourSprite(picture, {48, 255, 103}, 200, kBeat);
}

void CardActionsFactory::getWasSoulCallColor5Bg(ImageView* picture) {
    createColourSprite(picture, {255, 70, 70}, 200, kBeat);
}

void CardActionsFactory::getWasSoulCallCyanBg(ImageView* picture) {
    createColourSprite(picture, {0, 255, 255}, 200, kBeat);
}
