/*
 * Turns short lists of offsets into engine actions and lays temporary copies over or beside a
 * card's picture. A Facing made from a place flips the offsets, so one list serves both sides. The
 * overlay and the afterimage append their own removal to the caller's steps and are returned, so
 * callers can still adjust them.
 */
#include "features/battle/view/CardSteps.h"

#include "features/battle/view/CardActionsFactory.h"
#include "toolkit/VNShaderSprite.h"

namespace cardsteps {
namespace {

float signOf(int place) {
    return isDefenderPlace(place) ? -1 : 1;
}

}  // namespace

Facing mirrored(int place) {
    return {signOf(place), 1};
}

// The picture's tag must hold the card's place; layOverlay relies on that too.
Facing mirrored(const Node* picture) {
    return mirrored(picture->tag());
}

Facing upturned(int place) {
    return {1, signOf(place)};
}

Facing reversed(int place) {
    return {signOf(place), signOf(place)};
}

Action* moves(Facing facing, std::initializer_list<Move> steps) {
    std::vector<Action*> actions;
    for (const Move& step : steps) actions.push_back(moveBy(step.seconds, {step.dx * facing.x, step.dy * facing.y}));
    return actions.size() == 1 ? actions.front() : sequence(actions);
}

Action* moves(std::initializer_list<Move> steps) {
    return moves({}, steps);
}

Action* moveAndScale(Facing facing, Move step, float scale) {
    return spawn({moves(facing, {step}), scaleTo(step.seconds, scale)});
}

Action* apply(void (*touch)(ImageView*), ImageView* picture) {
    return call([touch, picture = WeakPtr(picture)] {
        if (picture) touch(picture);
    });
}

// Going from the middle to the foot of a picture 200 high shifts the anchor by -0.5, so the
// position drops by 100.
void shiftAnchor(ImageView* picture, Vec2 anchor) {
    const Vec2 shift = anchor - picture->anchor();
    picture->setAnchor(anchor);
    picture->setPosition(picture->position() + Vec2{shift.x * picture->size().width, shift.y * picture->size().height});
}

Sprite* layOverlay(ImageView* picture, Color3 color, int opacity, std::vector<Action*> steps) {
    Sprite* overlay = vorn::VNShaderSprite::createColorSprite(picture->frame(), color);
    overlay->setFlippedX(isDefenderPlace(picture->tag()));
    overlay->setSize(picture->size());
    overlay->setOpacity(opacity);
    picture->addChild(overlay);

    // Removal has to be the last step, since nothing after it would have an overlay to act on.
    steps.push_back(call([overlay] { CardActionsFactory::removeSprite(overlay); }));
    overlay->runAction(sequence(steps));
    return overlay;
}

ImageView* layAfterimage(ImageView* picture, Action* motion) {
    ImageView* copy = ImageView::create();
    copy->setFrame(picture->frame());
    copy->setSize(picture->size());
    copy->setPosition(picture->position());
    // The copy is the picture's sibling, so it stays behind when the picture moves.
    if (Node* parent = picture->parent()) parent->addChild(copy, 0);

    copy->runAction(sequence({motion, call([copy] { CardActionsFactory::addogeOverCallRemove(copy); })}));
    return copy;
}

}  // namespace cardsteps
