// A card's buff icons, their animations on the battlefield, and the bomb's count-down.

#include <algorithm>

#include "data/tables/SkillConfigManager.h"
#include "data/tables/SkillLookTables.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/view/BattleBuff.h"
#include "features/battle/view/BattleCard.h"
#include "features/battle/view/CardAction.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/battle/view/SkillPlay.h"
#include "features/battle/view/SkillStage.h"

using namespace engine::actions;

namespace {

constexpr float kFirstIconX = -74;
constexpr float kIconPitch = 36;
// The row starts at -74 and steps by 36, so the third icon (index 2) stands at -74 + 2 * 36 = -2.
constexpr float kIconRowY = 30;

// Each with the record under which its files are unloaded.
constexpr int kThawAni = 4100030, kThawFiles = 410003;
constexpr int kBlastAni = 4100060, kBlastFiles = 410006;

// A buff of this type gets a short animation from playerBuffOneAni at each tick, apart from the
// lasting ones below.
constexpr int kPlaysAtEachTick = 3;  // a "buffAniType"
// Only buffs with these actions keep an animation on the battlefield while they last.
// showBuffSkillAni passes over the rest.
constexpr int kLastingActions[] = {CardAction::Icebound, CardAction::Invincible, CardAction::Thump,
                                   CardAction::Slow,     CardAction::ChaosStorm, CardAction::TimingBurst};

constexpr int kEnemyCopyMovement = 2;
constexpr int kOwnCopyMovement = 3;

constexpr int kCountdownZ = 100;
constexpr float kCountdownFadeSeconds = 0.15f;

struct StateWord {
    int bit;
    const char* key;
};

// Each bit that is set pops its own word, in the order of this table, so a buff that both stuns
// and silences shows two.
constexpr StateWord kStateWords[] = {
    {BuffEffectStatus::Stun, "Battle_xuanyunText"},    {BuffEffectStatus::Blind, "Battle_shimingText"},
    {BuffEffectStatus::Curse, "Battle_zuzouText"},     {BuffEffectStatus::Silence, "Battle_chenmoText"},
    {BuffEffectStatus::Invincible, "Battle_wudiText"},
};

const SkillBuffConfig* buffConfig(int buffID) {
    return SkillBuffConfigManager::GetInstance()->getSkillConfigBySkillID(buffID);
}

/// A buff has the id of the skill that made it.
int hitActionOf(int buffID) {
    return SkillConfigManager::GetInstance()->getBeAttackedActionID(buffID);
}

bool isBomb(int buffID) {
    return hitActionOf(buffID) == CardAction::TimingBurst;
}

// Both tests are needed: other buffs can carry a time as well, but only a bomb puts it on the
// clock.
bool startsCountdown(const BattleBuffEffect& effect) {
    return effect.haveTime != BattleBuffEffect::kNoCountDown && isBomb(effect.buffID);
}

float iconX(std::size_t index) {
    return kFirstIconX + kIconPitch * static_cast<float>(index);
}

}  // namespace

// Reached through bloodNumCall at the moment the hit lands. A card that is dying or dead takes no
// more buffs.
void BattleCard::dealWithBuff(const BattleHarmValue& harm) {
    if (m_isFadeOut) return;
    for (const BattleBuffEffect& effect : harm.buffEffectArray) applyBuffEffect(effect);
}

// Looks for an icon with the same buff id, plays the animation and the state words, then either
// changes that icon or adds one. An effect that asks for no change adds a second icon with the
// same id, and findBuffIcon then returns the older of the two.
void BattleCard::applyBuffEffect(const BattleBuffEffect& effect) {
    BattleBuff* icon = findBuffIcon(effect.buffID);
    // The end of a buff whose icon was cleared earlier must not bring it back for good.
    if (!icon && (effect.buffStatus & BuffEffectStatus::End)) return;

    if (effect.isCopyBuff) showCopyBuffAni();
    showBuffSkillAni(effect.buffID);
    for (const auto& [bit, key] : kStateWords) {
        if (effect.buffStatus & bit) showStatus(key, effect.buffDam, effect.buffID);
    }
    if (!icon || !changeBuffIcon(icon, effect)) addBuffIcon(effect);
}

/// False when the effect asks for no change, and so is a buff of its own.
bool BattleCard::changeBuffIcon(BattleBuff* icon, const BattleBuffEffect& effect) {
    using namespace BuffEffectStatus;
    // True when at least one of the bits is set, so the return below can ask about all the kinds
    // of change at once.
    const auto has = [&](int bits) { return (effect.buffStatus & bits) != 0; };

    if (has(Replace)) icon->setReplace();
    if (has(Lengthen)) icon->setLengthen();
    if (has(Stack) && startsCountdown(effect)) clockingBurst(effect.haveTime);
    if (has(Stack)) icon->setSuperposition(effect.buffDam);
    if (has(Layers)) icon->updateOverlapCount(effect.buff_overlap_count);
    if (has(CountDown) && isBomb(effect.buffID)) clockingBurst(effect.haveTime);
    // Must stay last: ending the buff takes the icon off the card, and the steps above still write
    // to it.
    if (has(End)) endBuff(icon);
    return has(Replace | Lengthen | Stack | Layers | CountDown | End);
}

// Returns the first match in display order, or null.
BattleBuff* BattleCard::findBuffIcon(int buffID) const {
    const auto found = std::ranges::find(m_buffArray, buffID, [](const auto& icon) { return icon->getBuffID(); });
    return found == m_buffArray.end() ? nullptr : found->get();
}

void BattleCard::addBuffIcon(const BattleBuffEffect& effect) {
    const auto* skills = SkillConfigManager::GetInstance();
    BattleBuff* icon = addBuffIcon(effect.buffID, effect.buffDam, kIconRowY);
    // The effect is applied only when the hit lands, so the attack time has already passed and is
    // taken off the pause. With a pause of 2 s and an attack time of 0.5 s, 1.5 s remain. Both
    // times belong to the skill of the hit being shown, not to the buff.
    icon->setPauseTime(skills->getPauseTime(m_skillID) - skills->getAttackTime(m_skillID));
    if (startsCountdown(effect)) {
        icon->setBurstTime(effect.haveTime);
        clockingBurst(effect.haveTime);
    }
}

BattleBuff* BattleCard::addBuffIcon(int buffID, int harm, float y) {
    BattleBuff* icon = BattleBuff::createBuff();
    icon->setBuffID(buffID);
    icon->setHarm(harm);
    // The icon reports back through these two calls. An icon that runs out by itself goes straight
    // to buffOverBack, without the closing animations of endBuff.
    icon->setEffectOneTimesCallBack([this](BattleBuff* ticking) { buffEffectOnceBack(ticking); });
    icon->setPlayOverCallBack([this](BattleBuff* ended) { buffOverBack(ended); });
    // Placed before it joins the array, so that the size is still this icon's own index.
    icon->setPosition({iconX(m_buffArray.size()), y});
    m_buffArray.emplace_back(icon);
    m_cardLayer->addChild(icon);
    return icon;
}

void BattleCard::setBuff(int buffID) {
    addBuffIcon(buffID, 0, isEnemy() ? -15 : kIconRowY);
}

// The end that the battle's record asks for: the closing animation that suits the action, then the
// same removal as for an icon that ran out.
void BattleCard::endBuff(BattleBuff* icon) {
    // Read before buffOverBack, which lets go of the card's references to the icon.
    const int action = hitActionOf(icon->getBuffID());
    if (action == CardAction::Icebound || action == CardAction::ChaosStorm) {
        playOwnAnimation(kThawAni, kThawFiles, {});
        m_isBuffAniShown = false;
        // m_markSkillID was stored by playHit when the freezing skill struck, as the icon event
        // needs the skill and not the buff's end.
        sendEventShowSkillIcon(m_markSkillID, m_place);
    } else if (action == CardAction::TimingBurst) {
        if (m_countdownLabel) m_countdownLabel->setVisible(false);
        // A card without health left gets no blast, but its clock is hidden all the same.
        if (m_nowHp > 0) {
            playOwnAnimation(kBlastAni, kBlastFiles, {});
            m_cardImage->runAction(CardActionsFactory::getWasTimingBurstAction(m_cardImage));
        }
    } else if (action == CardAction::Invincible) {
        // startAttack set this when the card cast the skill. From here on an absorb can swallow
        // hits again.
        m_isAbsorbBlocked = false;
    }

    buffOverBack(icon);
    // buffOverBack took its action from the buff table, this one comes from the skill table. When
    // they are equal the second removal finds nothing and does no harm.
    removeBuffSkillAni(action);
}

void BattleCard::buffOverBack(BattleBuff* icon) {
    const int action = SkillBuffConfigManager::GetInstance()->getAction(icon->getBuffID());
    if (action == CardAction::Icebound) m_isBuffAniShown = false;
    removeBuffSkillAni(action);

    icon->removeFromParent();
    // The array's reference keeps the icon alive through removeFromParent, so the erase has to
    // come second.
    std::erase(m_buffArray, icon);
    // Closes the gap: when the first icon goes, the next one moves from -38 to -74.
    for (std::size_t i = 0; i < m_buffArray.size(); ++i) m_buffArray[i]->setPosition({iconX(i), kIconRowY});
}

void BattleCard::setPause(float seconds) {
    for (const auto& icon : m_buffArray) icon->setPauseTime(seconds);
}

void BattleCard::removeAllBuff() {
    // The exchange empties the member first, while the temporary holds the nodes until the loop is
    // over.
    for (const auto& [action, animation] : std::exchange(m_buffAniDict, {})) animation->removeFromParent();
    for (const auto& icon : std::exchange(m_buffArray, {})) icon->removeFromParent();
    // The label is only hidden. clockingBurst shows the same one again for the next bomb.
    if (m_countdownLabel) m_countdownLabel->setVisible(false);
}

void BattleCard::buffDropOfBlood(int harm, int buffID) {
    m_isBuffHarm = true;
    showLoss(harm, buffID);
    playerBuffOneAni(buffID);
}

// Called by the icon at each tick. An icon without harm, such as one from setBuff, shows neither
// number nor animation.
void BattleCard::buffEffectOnceBack(BattleBuff* icon) {
    m_isBuffHarm = true;
    if (icon->getHarm() == 0) return;
    showLoss(icon->getHarm(), 0);
    playerBuffOneAni(icon->getBuffID());
}

void BattleCard::showCopyBuffAni() {
    // Built once and kept on the battlefield; later copies only replay it, with the movement for
    // the card's side.
    if (!m_copyBuffAni) {
        m_copyBuffAni = Skeleton::create("SillAni_DeityDescendingFromHeaven");
        m_copyBuffAni->setPosition(stageMiddle());
        addToBattlefield(m_copyBuffAni, SkillPlay::kZOrder);
    }
    m_copyBuffAni->play(isEnemy() ? kEnemyCopyMovement : kOwnCopyMovement);
}

void BattleCard::showBuffSkillAni(int buffID) {
    const SkillBuffConfig* config = buffConfig(buffID);
    if (!config || config->buff.type == 0) return;
    const AnimationPhase& look = config->buff;
    // Animations are kept by action, not by buff, so two buffs with the same action share one and
    // the second adds nothing.
    if (std::ranges::count(kLastingActions, look.action) == 0 || m_buffAniDict.contains(look.action)) return;

    config->addBuffAni();
    Skeleton* animation = Skeleton::create(look.name);
    animation->setTag(look.action);
    playForSide(animation, isEnemy());
    // Any other place leaves the animation where it was created.
    if (look.place == AniPlace::OnCard) animation->setPosition(standOf(m_place));
    if (look.place == AniPlace::Middle) animation->setPosition(stageMiddle());
    addToBattlefield(animation, SkillPlay::kZOrder);
    m_buffAniDict[look.action] = animation;
    m_isBuffAniShown = true;
}

void BattleCard::removeBuffSkillAni(int buffAction) {
    // Extracting takes the entry out of the map yet keeps the node alive until it has left its
    // parent. An action that has no animation is ignored.
    if (const auto entry = m_buffAniDict.extract(buffAction)) entry.mapped()->removeFromParent();
}

/// Does nothing for a buff whose ticks have no animation.
void BattleCard::playerBuffOneAni(int buffID) {
    const SkillBuffConfig* config = buffConfig(buffID);
    if (!config || config->buff.type != kPlaysAtEachTick) return;

    config->addBuffAni();
    Skeleton* animation = Skeleton::create(config->buff.name);
    animation->play();
    animation->setPosition(position());
    // This one is not kept in m_buffAniDict; it removes itself, so animations of quick ticks may
    // overlap.
    animation->runAction(sequence({delay(config->buff.playTime), removeSelf()}));
    addToBattlefield(animation, SkillPlay::kZOrder);
}

void BattleCard::clockingBurst(int seconds) {
    if (!m_countdownLabel) return createCountdown(seconds);

    DigitLabel* label = m_countdownLabel;
    const std::string text = std::to_string(seconds);
    label->setVisible(true);
    // The same number again must not make the clock blink.
    if (label->text() == text) return;
    // The digits change while invisible, 0.15 s after the call, which is why the text is captured
    // by value. The whole change takes 0.3 s.
    label->runAction(sequence({fadeOut(kCountdownFadeSeconds), call([label, text] { label->setText(text); }),
                               fadeIn(kCountdownFadeSeconds)}));
}

void BattleCard::createCountdown(int seconds) {
    m_countdownLabel =
        DigitLabel::create("res/Scenes/BattleScene/TimingBlasting_Time0_9.png", {64, 115}, std::to_string(seconds));
    m_countdownLabel->setAnchor({0, 0.5f});
    ImageView* clock = ImageView::create("TimingBlasting_Time00.png");
    clock->setAnchor({1, 0.5f});
    m_countdownLabel->addChild(clock);

    Node* layer = Node::create();
    // The layer hangs above the battlefield and not on the card, so it keeps the place worked out
    // here: a card at (200, 100) gets its clock at (270, 420).
    layer->setPosition(position() + Vec2{70, 320});
    layer->addChild(m_countdownLabel);
    addAboveBattlefield(layer, kCountdownZ);
}
