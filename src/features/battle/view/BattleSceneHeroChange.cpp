// The head buttons, and the exchange of the fighter on stage for one from the bench.

#include "base/Look.h"
#include "data/player/UserInfo.h"
#include "engine/action/Actions.h"
#include "engine/io/Settings.h"
#include "engine/skeleton/Skeleton.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/sim/rules/BattleControl.h"
#include "features/battle/view/BattleCard.h"
#include "features/battle/view/BattleEffects.h"
#include "features/battle/view/BattleScene.h"
#include "features/battle/view/BattleWordBarrageUI.h"
#include "features/battle/view/CardSteps.h"
#include "features/battle/view/FighterLook.h"
#include "features/battle/view/SkillStage.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "toolkit/VNShaderSprite.h"

using namespace cardsteps;

namespace {

// Runs the exchange of fighters in two stages: a request, then its playing. A tap on a head button
// only records the incoming card and marks the change as pending. When the change is played,
// heroMove() animates both cards while the side still names the old fighter as active, and
// changeHeroCall() then swaps the cards' roles, tells the rules and plays the step that they
// return. The head buttons, their tints and the frames over them follow the request at once,
// before the cards move.
constexpr const char* kHintSeenSetting = "isFristChangeHero";
constexpr Vec2 kHintPosition{437, 70};
constexpr int kHintZ = 10;
constexpr int kBumpZ = 100;
constexpr int kBannerZ = 101;
constexpr float kBannerTime = 1.5f;
constexpr Color3 kSelectedTint{150, 150, 150};

constexpr float kStride = 0.166f;  // seconds for each leg of the way on or off the stage
// Longer than the 0.333 seconds that sendOff() takes, so the old fighter has left before the new
// one leaps in.
constexpr float kEntranceDelay = 0.5f;
constexpr Move kLeap{580, -300, kStride};
constexpr Move kStepBack{-80, 0, kStride};
constexpr int kAfterimages = 2;
constexpr float kAfterimageDistance = 300;

// Tells only the second place from the third. The first place needs no unlocking, so callers must
// test for it beforehand.
bool isSlotOpen(int place) {
    const int level = UserInfo::getInstance()->getLevel();
    return place == 1 ? unlocks().onstage2Enable(level) : unlocks().onstage3Enable(level);
}

/// Makes the picture a blue ghost, fainter for each afterimage, and gives the motion that brings it back.
Action* materialise(ImageView* picture, int index) {
    picture->setColor({0, 0, 255});
    // Gives 150 for the card itself, then 100 and 50 for the two afterimages; an index of 3 would
    // be invisible. Colour and opacity change as soon as this is called, even if the returned
    // action sits behind a delay.
    picture->setOpacity(150 - 50 * index);
    return spawn({fadeTo(kStride, 255), tintTo(kStride, engine::colors::White)});
}

}  // namespace

void BattleScene::initHeadButtons() {
    for (int place = 0; place < kPlacesPerSide; ++place) {
        Widget* button = m_headButtons[place];
        button->setActive(false);
        // Made only once, so a repeated call reuses the frames instead of stacking new ones.
        if (!m_bumpImages[place]) {
            m_bumpImages[place] = addImage(m_layout, "BattleScene_aotu.png", button->worldPosition(), kBumpZ);
        }
        if (const BattlePlayer* fighter = battle().getPlayer(place)) {
            bindHeadButton(*fighter);
        } else {
            markEmptyHeadButton(place);
        }
    }

    // Comes after the loop because changeHeroBtnColor() relies on the tags set by
    // bindHeadButton(), and updateUpImage() needs the frames of all places.
    const int leader = leadingPlace(kFirstAttackerPlace);
    m_selectedHeadButton = m_headButtons.at(leader);
    changeHeroBtnColor(m_selectedHeadButton, true);
    updateUpImage(leader + 1);
}

void BattleScene::markEmptyHeadButton(int place) {
    Widget* button = m_headButtons[place];
    // An open but unused place shows a grey empty slot; one that the player's level has not opened
    // shows a lock, with a caption that depends on the place.
    if (place == kFirstAttackerPlace || isSlotOpen(place)) {
        addImage(button, "BattleScene_noUp.png");
        setNormalToGray(button->sprite());
    } else {
        ImageView* lock = addImage(button, "BattleScene_loack.png");
        addImage(lock, place == 1 ? "BattleScene_loack2.png" : "BattleScene_loack6.png", {-15, -24});
    }
}

void BattleScene::bindHeadButton(const BattlePlayer& fighter) {
    const int place = fighter.getcardPlace();
    const FighterLook look = FighterLook::of(fighter);
    Widget* button = m_headButtons[place];
    for (Widget* widget : {button, static_cast<Widget*>(m_headImages[place])}) {
        widget->setName(look.head);
        // The tag carries the place to changeHeroBtnCall() and changeHeroBtnColor(), which have
        // only the widget to go by.
        widget->setTag(place);
    }
    look.showHeadIn(m_headImages[place]);
    button->setActive(true);
    bindTap(button, [this](Widget* tapped) { changeHeroBtnCall(tapped); });
}

void BattleScene::showChangeHeroHint() {
    const bool hasSecondFighter = leadingPlace(kFirstAttackerPlace) == kFirstAttackerPlace && getCard(1);
    // The setting is written in beginHeroChange(), not here, so the hint keeps coming back in
    // later battles until the player changes fighters while it is there.
    if (!hasSecondFighter || m_scriptedBattle || engine::Settings::instance().getBool(kHintSeenSetting)) return;
    m_changeHeroHint = makeEffect(battleFile("TheBattleFor_HandAnimation"), kHintPosition);
    m_baseLayer->addChild(m_changeHeroHint, kHintZ);
}

void BattleScene::changeHeroBtnCall(Widget* button) {
    const int place = button->tag();
    const BattlePlayer* fighter = battle().getPlayer(place);
    // The button may outlast its fighter or the battle, so both are checked again at the tap.
    if (m_stopped || !fighter || !fighter->isAlive()) return;
    beginHeroChange(place);
}

// The next call of oneAttack() plays it. There is nothing to play for a card that is on stage already.
void BattleScene::beginHeroChange(int place) {
    // One change at a time: further requests are dropped until changeHeroCall() clears the flag.
    if (m_changePending || !getCard(place) || getCard(place) == getActiveCard(place)) return;
    if (m_changeHeroHint) {
        m_changeHeroHint->setVisible(false);
        engine::Settings::instance().setBool(kHintSeenSetting, true);
    }
    if (BeginnerGuideModule::inBeginnerFight) {
        hideBegin();
        oneAttack();
        m_layout->find("customPanel")->setTouchable(true);
    }

    playSound("BattleScene_changeHero");
    m_pendingChangePlace = place;
    sideOf(place).incomingCard = getCard(place);
    m_changePending = true;
    // The head buttons belong to the attackers' side, so a defender's change needs none of the
    // updates below.
    if (isDefenderPlace(place)) return;

    updateUpImage(place + 1);
    // The old button must lose its tint before the member is pointed at the new one. For place 2,
    // the frame over the third head is hidden, the former head turns white if its fighter lives,
    // and the third is darkened.
    changeHeroBtnColor(m_selectedHeadButton, false);
    m_selectedHeadButton = m_headButtons[place];
    changeHeroBtnColor(m_selectedHeadButton, true);
    showChangeHeroAnimation();
}

void BattleScene::showChangeHeroAnimation() {
    Skeleton* banner = makeEffect(battleFile("SkillAniHuanrenTexiao"), {kMiddleX, 480 + addHeight()});
    m_baseLayer->addChild(banner, kBannerZ);
    banner->runAction(sequence({delay(kBannerTime), call([this, banner] { funnyOverCall(banner); })}));
}

// Needs both cards of the side to be set, and must run before changeHeroCall(), which makes the
// incoming card the active one.
void BattleScene::heroMove(int place) {
    playSound("BattleScene_changeHero");
    BattleCard* outgoing = sideOf(place).activeCard;
    BattleCard* incoming = sideOf(place).incomingCard;
    sendOff(outgoing);
    incoming->hideGod(true);
    outgoing->hideGod(false);
    changeHeroShadow(incoming);
    showHealth(place);
    // The outgoing fighter's head takes the bench slot that the incoming one gives up. The slot is
    // read here while the incoming card still has it.
    sceenUpHeroHead(incoming->getBenchSlot(), outgoing->getPlace());
}

void BattleScene::sendOff(BattleCard* card) {
    ImageView* picture = card->getCard();
    // By its frame, not its name: a screen that closed during the battle may have taken the card's sheet along.
    const RefPtr<Sprite> flash = vorn::VNShaderSprite::createColorSprite(picture->frame(), engine::colors::White);
    fitToStand(flash);
    flash->setFlippedX(picture->isFlippedX());
    picture->addChild(flash);
    flash->runAction(fadeIn(kStride));
    // The legs add up to (-500, 300), the exact opposite of kLeap plus kStepBack, so a card that
    // has come on and gone off is back where it started. Change one path and the other must
    // follow, or cards drift with every exchange. The last leg is practically a jump, made once
    // the card is off the stage.
    card->runAction(
        sequence({moves(mirrored(card->getPlace()), {{100, 0, kStride}, {-600, 0, kStride}, {0, 300, 0.001f}}),
                  call([flash] { flash->removeFromParent(); })}));
}

void BattleScene::changeHeroShadow(BattleCard* card) {
    const Facing facing = mirrored(card->getPlace());
    ImageView* picture = card->getCard();
    // The card moves while its picture changes colour, as two separate nodes. The picture is back
    // to normal after 0.332 seconds, before the leap begins at 0.5.
    card->runAction(sequence({delay(kEntranceDelay), moves(facing, {kLeap, kStepBack})}));
    picture->runAction(sequence({delay(kStride), materialise(picture, 0)}));

    for (int index = 1; index <= kAfterimages; ++index) {
        // Each copy has a layer of its own, so removing that layer at the end of the motion clears
        // the copy as well.
        Screen* layer = addLayer(0);
        ImageView* copy = addImage(layer, {}, wingOf(card->getPlace(), kAfterimageDistance));
        copy->setFrame(picture->frame());
        fitToStand(copy);
        copy->setAnchor(kFoot);
        copy->setFlippedX(picture->isFlippedX());
        // Each copy starts one beat after the one before it, trailing the card. It stays blue
        // through the leap and regains its colours during the step back.
        copy->runAction(sequence({delay(kEntranceDelay + kBeat * index), moves(facing, {kLeap}),
                                  spawn({moves(facing, {kStepBack}), materialise(copy, index)}),
                                  call([layer] { layer->removeFromParent(); })}));
    }
}

void BattleScene::changeHeroCall() {
    m_changePending = false;
    const int place = m_pendingChangePlace;
    if (m_barrage) m_barrage->setHeroPlace(place);
    updateAllUI(place);

    Side& side = sideOf(place);
    // The slot is handed over before it is cleared: if the incoming card had slot 2, the outgoing
    // card gets 2 and the incoming one 0. The active card is replaced last, since until then it is
    // the way to reach the outgoing one.
    side.activeCard->setBenchSlot(side.incomingCard->getBenchSlot());
    side.incomingCard->setBenchSlot(0);
    side.activeCard = side.incomingCard;

    auto* control = BattleControl::GetInstance();
    // The rules must know of the change before the buffs are removed. That removal comes back as a
    // step, and playing it carries the battle on.
    control->changeHero(place);
    startOneAttack(control->removeAllBuffByChangeHero(place));
}

void BattleScene::changeHeroBtnColor(Widget* button, bool selected) {
    // The rules' field may have been set up under this screen, with nobody at the head's place.
    const BattlePlayer* fighter = battle().getPlayer(button->tag());
    const bool alive = fighter && fighter->isAlive();
    ImageView* head = m_headImages.at(button->tag());
    // The head of the fighter already chosen cannot be tapped, nor can that of a dead or absent
    // one.
    button->setActive(!selected && alive);
    if (selected) {
        head->setColor(kSelectedTint);
    } else if (alive) {
        head->setColor(engine::colors::White);
    } else if (fighter) {
        // A dead fighter's head is covered with another picture, while a place without a fighter
        // keeps the look it had.
        head->addChild(FighterLook::of(*fighter).makeHead(true));
    }
}

// The frames lie over all the heads but the chosen one, which is counted from 1.
void BattleScene::updateUpImage(int number) {
    // With number 1 the first frame is hidden and the others show. A number that matches no place,
    // such as 0, would show them all.
    for (int place = 0; place < kPlacesPerSide; ++place) m_bumpImages[place]->setVisible(place + 1 != number);
}
