/*
 * Places, sizes and plays a battle animation's parts; both positions come from BattleModule's card
 * places, listed as left, right, middle.
 */
#include "features/battle/view/SkillStage.h"

#include "engine/skeleton/Skeleton.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/sim/rules/Places.h"

Vec2 standOf(int place) {
    const auto [left, right, middle] = BattleModule::getInstance()->getCardPlaceArray();
    return isDefenderPlace(place) ? right : left;
}

Vec2 stageMiddle() {
    return BattleModule::getInstance()->getCardPlaceArray().back();
}

void fitToStand(Node* picture) {
    constexpr float kWidestCard = 252;
    const Size size = picture->size();
    // Height shrinks by the same factor: 504 by 600 becomes 252 by 300. Narrower pictures stay as
    // they are.
    if (size.width > kWidestCard) picture->setSize({kWidestCard, size.height * kWidestCard / size.width});
}

void playForSide(Skeleton* animation, bool mirrored) {
    animation->play(mirrored && animation->movementCount() == 2 ? 1 : 0);
}
