// The older intro: a red and a blue band fly in with the cards on them.

#include "data/tables/HeroConfigManager.h"
#include "engine/action/Actions.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/view/BattleEffects.h"
#include "features/battle/view/BattleVS.h"

using namespace engine::actions;

namespace {

constexpr float kBeat = 0.0833f;
constexpr float kExitTime = 0.333f;
constexpr float kLifetime = 1.5f;
constexpr Vec2 kMiddle{320, 480};
constexpr float kHeadSize = 1.4f;
// Indexed by place, so the order must follow the numbering of the places.
constexpr Vec2 kHeadSpots[kPlaceCount] = {{191, 700}, {460, 700}, {320, 838}, {191, 400}, {460, 400}, {320, 260}};

/// In, a little back, forward again, a rest, and away.
engine::Action* flyBy(Vec2 in, float back, float forward, Vec2 away) {
    // The steps add up to just under 1.5 seconds, so the flight ends as kLifetime runs out;
    // lengthening one means raising that too. An enemy card starting at x 900 goes to 390, back to
    // 547, and rests at 485.
    return sequence({moveBy(kBeat, in), moveBy(0.1167f, {back, 0}), moveBy(0.13333f, {forward, 0}), delay(0.83333f),
                     moveBy(kExitTime, away)});
}

}  // namespace

void BattleVS::initUI() {
    addImage(this, "BattleAniVSbeijing.png", kMiddle)->runAction(sequence({delay(1.1667f), fadeOut(kExitTime)}));
    addImage(this, "BattleAniVSred.png", {-776, -328})->runAction(moveInAction(false));
    addImage(this, "BattleAniVSblue.png", {782, 4})->runAction(moveInAction(true));

    // The position in the card array is taken for the place, so the order of the array alone
    // decides which side a card flies in from.
    for (int index = 0; const BattleModule::Card& card : BattleModule::GetInstance()->getCardArray()) {
        const bool enemy = isDefenderPlace(index++);
        ImageView* picture = HeroConfigManager::getInstance()->getHeroImageByID(card.id);
        picture->setPosition(enemy ? Vec2{900, 620} : Vec2{-340, 340});
        addChild(picture);
        picture->runAction(heroMoveAction(enemy));
    }

    // Holds until about 0.75 seconds, then bursts to eight times its size and is gone at about
    // 1.08, before the bands leave.
    addImage(this, "BattleAniVS.png", kMiddle)
        ->runAction(sequence({scaleTo(kBeat, 1), scaleTo(kBeat, 1.54f), scaleTo(kBeat, 1), delay(0.5f),
                              spawn({fadeOut(kExitTime), scaleTo(kExitTime, 8)})}));
    runAction(sequence({delay(kLifetime), call([this] { vsAniCall(); })}));
}

engine::Action* BattleVS::moveInAction(bool enemy) {
    return enemy ? flyBy({-794, -4}, 30, 18, {807, 167}) : flyBy({820, 328}, -59, 15, {-777, -207});
}

engine::Action* BattleVS::heroMoveAction(bool enemy) {
    return enemy ? flyBy({-510, 0}, 157, -62, {800, 150}) : flyBy({594, 0}, -133, 41, {-830, -200});
}

void BattleVS::moveInHead(int place) {
    const BattlePlayer* fighter = BattleModule::GetInstance()->getPlayer(place);
    if (!fighter) return;
    ImageView* frame = addImage(this, "BattleAniVSGezi.png", kHeadSpots[place] + Vec2{0, isTallDisplay() ? 12 : -76});
    ImageView* head = addImage(frame, "");
    FighterLook::of(*fighter).showHeadIn(head);
    // Hides the frame during the delay of moveAction, whose fadeIn brings it up.
    frame->setOpacity(0);
    frame->runAction(moveAction(place, 1));
    head->runAction(moveAction(place, kHeadSize));
}

engine::Action* BattleVS::moveAction(int place, float size) {
    return sequence({delay(0.06667f * (place % kPlacesPerSide)), scaleTo(0, 3 * size),
                     spawn({scaleTo(kBeat, 0.9f * size), fadeIn(kBeat)}), scaleTo(kBeat, size)});
}
