/*
 * Shows one fighter on the battlefield: its picture, two health bars and a health label that are
 * handed in, and the animations laid over it. The place must be set before createCard, which
 * mirrors the picture by it. Health changes run through harmOneTime, which moves the front bar at
 * once, lets the trail follow and updates the label. After showDead, a flag keeps out a second
 * fade and later health corrections until createCard is called again.
 */
#include "features/battle/view/BattleCard.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Notifications.h"
#include "base/Numbers.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/MonsterConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/sim/rules/Places.h"
#include "features/battle/view/BattleBuff.h"
#include "features/battle/view/CardAction.h"
#include "features/battle/view/SkillIcon.h"
#include "features/battle/view/SkillPlay.h"
#include "features/battle/view/SkillStage.h"
#include "resources/ResourceManager.h"
#include "toolkit/VNProgressTo.h"

using namespace engine::actions;

namespace {

const std::string kCardFolder = "res/CardImage/Card/";
const std::string kMarksSheet = "res/Scenes/BattleScene/BattleCard0.plist";  // status words and buff icons

constexpr int kCardLayerZ = 10;
constexpr int kPictureZ = 2;
constexpr float kPictureX = 150;  // from the left edge of its panel

constexpr float kTrailDelay = 0.1f;
constexpr float kTrailPercentPerSecond = 20;
constexpr int kLowHealthPercent = 10;
constexpr float kDeathFadeSeconds = 1;
constexpr int kFatalHarm = 100000;

}  // namespace

BattleCard* BattleCard::create() {
    return engine::make<BattleCard>();
}

BattleCard* BattleCard::create(int place, int cardID, LoadingBar* trailBar, LoadingBar* hpBar, bool isHero,
                               TextWidget* hpLabel, int hp) {
    BattleCard* card = create();
    card->setPlace(place);
    card->createCard(cardID, trailBar, hpBar, isHero, hpLabel);
    // Follows createCard, which stores the label that this call writes to.
    card->setTotalHP(hp);
    card->setNowHP(hp);
    return card;
}

BattleCard::BattleCard() : m_cardLayer(WidgetLayer::create()) {
    m_resources.hold(kMarksSheet);
    addChild(m_cardLayer, kCardLayerZ);
}

BattleCard::~BattleCard() {
    // The picture is missing when the card was made by the plain create and createCard was not
    // called. Stopping its actions keeps a pending fade from running on without the card.
    if (m_cardImage) m_cardImage->stopAllActions();
}

void BattleCard::createCard(int cardID, LoadingBar* trailBar, LoadingBar* hpBar, bool isHero, TextWidget* hpLabel) {
    m_countdownLabel = nullptr;
    m_isHero = isHero;
    m_isFadeOut = false;
    m_hpBar = hpBar;
    m_hpTrailBar = trailBar;
    m_hpLabel = hpLabel;

    const std::string& name = isHero ? HeroConfigManager::GetInstance()->getIconImageByID(cardID)
                                     : MonsterConfigManager::GetInstance()->getCardImageNameByID(cardID);
    // An empty name loads nothing, yet the view is still made, because the lines below use it
    // unchecked.
    if (!name.empty()) ResourceManager::GetInstance()->addSpriteSyncForLonelyPNG(kCardFolder + name);
    m_cardImage = ImageView::create(name);
    m_cardImage->setName(name);
    fitToStand(m_cardImage);
    m_cardImage->setPosition({kPictureX, m_cardImage->size().height / 2});
    m_cardImage->setFlippedX(isEnemy());

    const Size window = engine::designSize();
    m_cardPanel = Layout::create({window.width / 2, window.height / 2});
    m_cardPanel->setOrigin(Origin::Corner);
    m_cardPanel->setAnchor({0.5f, 0});
    // Puts the picture's middle on the card's own x of 0. With a panel 400 wide, the position is
    // 50 and the left edge -150, and the picture stands 150 further right.
    m_cardPanel->setPositionX(m_cardPanel->size().width / 2 - kPictureX);
    m_cardPanel->setClipping(true);
    m_cardPanel->addChild(m_cardImage, kPictureZ, m_place);
    m_cardLayer->addChild(m_cardPanel);
}

void BattleCard::setTotalHP(int hp) {
    m_totalHp = hp;
    showHealthText(hp);
}

void BattleCard::showDead(float wait) {
    // A death is reported more than once, and a second fade would bring the picture back first.
    if (!m_isFadeOut) m_cardImage->runAction(sequence({delay(wait), fadeOut(kDeathFadeSeconds), vanish()}));
    m_isFadeOut = true;

    removeAllBuff();
    // Unlike the fade, this runs at each report of the death, so bars and label end up empty even
    // if an earlier change had left them otherwise.
    harmOneTime(0, kFatalHarm, true);
    removeAbsorbAni();
}

void BattleCard::correctHealth(int hp) {
    // Both sides are cut off at 0, so a stored -20 and a reported 0 count as equal and the bars
    // are not set moving again.
    if (!m_isFadeOut && std::max(hp, 0) != std::max(m_nowHp, 0)) harmOneTime(std::max(hp, 0), 0, true);
}

void BattleCard::setFadeIn(float seconds) {
    m_cardImage->runAction(sequence({appear(), fadeIn(seconds)}));
}

void BattleCard::hideGod(bool visible) {
    for (const auto& [action, animation] : m_buffAniDict) {
        // Hidden, not removed, so the same animations can be brought back with true.
        if (action == CardAction::Invincible || action == CardAction::TimingBurst) animation->setVisible(visible);
    }
    if (m_absorbAni) m_absorbAni->setVisible(visible);
    // The label's own visibility says whether a bomb is ticking.
    if (m_countdownLabel && m_countdownLabel->parent()) m_countdownLabel->parent()->setVisible(visible);
}

void BattleCard::sendEventShowSkillIcon(int skillID, int place) {
    post(Event::SkillStarted, SkillIcon::create(skillID, place));
}

bool BattleCard::isEnemy() const {
    return isDefenderPlace(m_place);
}

void BattleCard::comment(BattleCommentKind kind) const {
    if (!isEnemy()) post(Event::BattleComment, kind);
}

void BattleCard::harmOneTime(int playerHp, int harm, bool apply) {
    if (!apply) return;
    // kSubtract in place of an hp value asks for harm to be taken from the stored health; other
    // values replace it. The subtraction stops at the limit of int instead of wrapping, and the
    // result may be negative: 30 less 50 is stored as -20 and shown as 0.
    m_nowHp = playerHp == ShowBlood::kSubtract ? saturatingSub(m_nowHp, harm) : playerHp;
    m_isBuffHarm = false;

    const int shown = std::max(m_nowHp, 0);
    // A total of 0 gives 0 percent and avoids the division; 300 of 600 gives 50.
    const int percent =
        m_totalHp > 0 ? clampedWhole<int>(static_cast<float>(shown) / static_cast<float>(m_totalHp) * 100) : 0;
    if (m_hpBar) m_hpBar->setPercent(percent);
    if (LoadingBar* trail = m_hpTrailBar) {
        // A trail still on its way to an older value is dropped first, or two actions would pull
        // the bar to different ends.
        trail->stopAllActions();
        trail->runAction(sequence({delay(kTrailDelay), vorn::VNProgressTo::createWithUIloadingBar(
                                                           trail, 0, percent, kTrailPercentPerSecond, false)}));
    }
    showHealthText(shown);
    // Reported at each change that leaves less than 10 percent, death included, and not just when
    // the line is first crossed.
    if (percent < kLowHealthPercent) comment(BattleCommentKind::LowHealth);
}

void BattleCard::showHealthText(int hp) {
    if (m_hpLabel) m_hpLabel->setText(formatText("%d / %d", hp, m_totalHp));
}

void BattleCard::addToBattlefield(Node* node, int zOrder) {
    // On a card without a parent the node is not attached, and the caller is not told.
    if (parent()) parent()->addChild(node, zOrder);
}

void BattleCard::addAboveBattlefield(Node* node, int zOrder) {
    // Goes one level higher, beside the card's parent, so its z order is weighed against the whole
    // battlefield and not against single cards.
    if (parent() && parent()->parent()) parent()->parent()->addChild(node, zOrder);
}

SkillPlay* BattleCard::playOwnAnimation(int aniID, int unloadID, std::vector<BattleHarmValue> harms) {
    SkillPlay* play = SkillPlay::create(aniID, this, m_cardDict, std::move(harms));
    addToBattlefield(play, SkillPlay::kZOrder);
    // The id registered with the module is passed separately, so it can differ from the one
    // played. This happens even when the card has no parent and the animation was not attached.
    BattleModule::getInstance()->addOneSkillAni(unloadID);
    return play;
}

void BattleCard::after(float seconds, std::function<void()> work) {
    // The work waits as an action of the card itself, so it is dropped if the card's actions are
    // stopped.
    runAction(sequence({delay(seconds), call(std::move(work))}));
}

void BattleCard::removeAbsorbAni() {
    if (m_absorbAni) m_absorbAni->removeFromParent();
    // Cleared so that a second call does nothing and hideGod does not reach for an animation that
    // has left the card.
    m_absorbAni = nullptr;
}
