// What a card can do that no screen asks for at present.

#include "data/tables/SkillConfigManager.h"
#include "data/tables/SkillLookTables.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/battle/view/BattleCard.h"

using namespace engine::actions;

namespace {

// One hop and its rest take 0.4 + 0.2 = 0.6 s, so a call to run lasts about 3.6 s.
constexpr int kHops = 6;
constexpr float kHopHeight = 40;
constexpr float kHopSeconds = 0.4f;
constexpr float kRestSeconds = 0.2f;
constexpr float kSkewDegrees = 5;

/// The cards of a row hop a little after one another.
float hopDelay(int place) {
    return place == 0 ? 0.04f : place == 2 ? 0.08f : 0;
}

}  // namespace

// Starting stores the position and stopping returns to it, since a stop in mid-hop would leave the
// card in the air. Stop only after a start.
void BattleCard::setIsRunEnable(bool running) {
    if (!running) {
        stopAllActions();
        m_cardImage->stopAllActions();
        setPosition(m_runStart);
        m_cardImage->setRotation(0);
        return;
    }

    m_runStart = position();
    const auto scrollMap = [this](bool scrolling) {
        return call([this, scrolling] {
            // Tested when the action runs, so the callback may be set late or left out.
            if (m_setMapScrolling) m_setMapScrolling(scrolling);
        });
    };
    // The jump has no offset and lands where it began; the ground scrolls only while the card is
    // off it.
    engine::Action* hop =
        sequence({scrollMap(true), jumpBy(kHopSeconds, {}, kHopHeight, 1), scrollMap(false), delay(kRestSeconds)});
    runAction(sequence({delay(hopDelay(m_place)), repeat(hop, kHops)}));
}

// Flips between -5 and 5 degrees every 0.2 s, without end, until the picture's actions are
// stopped, as setIsRunEnable(false) does.
void BattleCard::cardSkew() {
    m_cardImage->runAction(repeatForever(
        sequence({rotateTo(0, -kSkewDegrees), delay(kRestSeconds), rotateTo(0, kSkewDegrees), delay(kRestSeconds)})));
}

void BattleCard::setCardScale(float scale) {
    m_cardImage->setScale(scale);
}

void BattleCard::cardRunActtackActionCall() {
    m_cardImage->setAnchor({0.5f, 1});
}

void BattleCard::showBackGroundAni(int skillID) {
    const SkillAniConfig* config = SkillConfigManager::GetInstance()->getSkillAnimation(skillID);
    if (!config || config->bg.name.empty()) return;

    config->bg.load();
    Skeleton* backdrop = Skeleton::create(config->bg.name);
    backdrop->play();
    backdrop->setPosition(m_cardImage->position());
    backdrop->runAction(sequence({delay(config->bg.playTime), removeSelf()}));
    // A child of the card's own panel, unlike the buff animations, which go to the battlefield.
    m_cardPanel->addChild(backdrop);
}

void BattleCard::dotBuffCallBack(int harm) {
    showLoss(harm, 0);
}
