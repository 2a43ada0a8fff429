/*
 * Shows a monster's card with its shadow, and an explosion in the same place. The constructor adds
 * empty pictures, and onEnter fills them once the monster id is set. After that, one event starts
 * the explosion and another brings the card back.
 */
#include "features/campaign/ui/MonsterPanelContianer.h"

#include "data/tables/MonsterConfigManager.h"
#include "engine/skeleton/Skeleton.h"
#include "features/campaign/ui/CampaignParts.h"
#include "resources/ResourceManager.h"

namespace {

constexpr Vec2 kStand{478, 47};
constexpr float kCardHeight = 360;

}  // namespace

MonsterPanelContianer::MonsterPanelContianer()
    : m_card(addImage(this, {}, kStand, {0.5f, 0})),
      m_shadow(addImage(m_card, {})),
      m_explosion(addSkeleton(this, "MonsterExplosionDeath_Texiao", kStand)) {
    m_card->setName("monsterCard");
    m_shadow->setZOrder(-1);
    m_explosion->setVisible(false);

    observe(Event::ExplodeMonsterPage, [this](engine::Object* page) {
        // Every page observes this event, so the payload decides which of them explodes.
        if (page == this) CallbackPlayArm();
    });
    observe(Event::MonsterPagesTurned, [this] { CallbackBackToNormal(); });
}

MonsterPanelContianer::~MonsterPanelContianer() {
    // The path is set only after onEnter has found a monster; an empty one means there is no
    // picture to release.
    if (!m_cardPath.empty()) ResourceManager::getInstance()->rmSpriteSyncForLonelyPNG(m_cardPath);
}

void MonsterPanelContianer::onEnter() {
    const MonsterConfig* monster =
        m_monsterId ? MonsterConfigManager::getInstance()->getConfigByID(*m_monsterId) : nullptr;
    if (!monster) return;

    m_cardPath = "res/CardImage/Card/" + monster->cardImage;
    ResourceManager::getInstance()->addSpriteSyncForLonelyPNG(m_cardPath);
    m_card->setPicture(monster->cardImage);
    m_shadow->setPicture("MissionSelect_bottomShadow.png");
    // Both sizes are divisors below, so a picture without a size ends the layout here.
    if (m_card->size().isEmpty() || m_shadow->size().isEmpty()) return;

    // The shadow is the card's child and shrinks with it. For a 600 by 720 card and a shadow 300
    // wide, the shadow gets scale 2 and the card 0.5.
    m_shadow->setScale(m_card->size().width / m_shadow->size().width);
    m_card->setScale(kCardHeight / m_card->size().height);
}

void MonsterPanelContianer::CallbackPlayArm() {
    m_explosion->setVisible(true);
    m_explosion->play(0);
}

void MonsterPanelContianer::CallbackBackToNormal() {
    m_card->setVisible(true);
    m_explosion->setVisible(false);
}
