/*
 * Acts a skill out in an endless loop between two sample cards, with skeleton animations, sounds
 * and shakes. setSkillID picks one of two loops by the skill's action: playStartLoop for skills
 * shown on the caster alone, playAttackLoop for those that strike the target. Each loop schedules
 * its own next round through after(). The skeletons are created on first use, kept in
 * m_skillArmature and m_normalArmature, and replayed from then on. The destructor unloads the card
 * pictures and the animation phase that the chosen loop had loaded.
 */
#include "features/heroes/ui/SkillShowUI.h"

#include <algorithm>

#include "data/tables/SkillConfigManager.h"
#include "data/tables/SkillLookTables.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/battle/sim/rules/BattleOneAttack.h"
#include "features/battle/sim/rules/Places.h"
#include "features/battle/view/CardAction.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/battle/view/SkillStage.h"
#include "resources/ResourceManager.h"

using namespace engine::actions;
using engine::Action;

namespace {

const std::string kCardFolder = "res/CardImage/Card/";
const std::string kAttackerCard = "Card_1000_020.png";
const std::string kTargetCard = "Card_1142.png";

constexpr int kNormalAttack = StepID::FirstNormalAttack;
constexpr float kRestBetweenAttacks = 1.5f;

// Where animations stand in "skillBg".
constexpr Vec2 kAttackerFoot{148, 0};
constexpr Vec2 kTargetFoot{500, 0};
constexpr Vec2 kStageFoot{320, 0};
constexpr Vec2 kStageCentre{320, 200};

const SkillConfigManager& skills() {
    return *SkillConfigManager::GetInstance();
}

/// Such a skill is shown by its start animation alone.
bool actsOnItsCaster(int action) {
    using namespace CardAction;
    constexpr int kActions[] = {Brutal,   StrongWind, Focus,     Invincible, Absorb,
                                Thistles, Shield,     SuckBlood, Rebirth,    Riposte};
    return std::ranges::count(kActions, action) > 0;
}

/// As in battle, but for a few that the demonstration shows otherwise.
Action* attackerMotion(int action, ImageView* card) {
    switch (action) {
        case CardAction::Icebound: return CardActionsFactory::getStrongWind(card);
        case CardAction::Bloodthirsty: return CardActionsFactory::getBloodthirstyAction(kFirstAttackerPlace);
        case CardAction::ProtrudeEyeFish: return CardActionsFactory::getNoAction();
        default: return cardAttackMotion(action, card);
    }
}

Action* targetMotion(int action, ImageView* card, float attackTime) {
    using namespace CardAction;
    switch (action) {
        case Flinch: return cardHitMotion(Normal, card);
        case CutApart:
        case TimeStop: return cardHitMotion(FireShield, card);
        case AMomentHit:
        case ProtrudeEyeFish: return CardActionsFactory::getNoAction();
        case GoldenStick: return cardHitMotion(action, card);
        default:
            // playHitReaction already runs attackTime after the round began, so this range waits a
            // second time: with an attackTime of 0.4 the target moves at 0.8 seconds. Other
            // actions get a delay of zero and move at once.
            return sequence({delay(action >= ThousandSwords && action <= ChaosStorm ? attackTime : 0),
                             cardHitMotion(action, card)});
    }
}

void setUpCard(ImageView* card, const std::string& picture, int place) {
    // Loaded before setPicture, which asks for the picture by its bare file name. The destructor
    // unloads it by the same full path.
    ResourceManager::GetInstance()->addSpriteSyncForLonelyPNG(kCardFolder + picture);
    card->setPicture(picture);
    card->setName(picture);
    fitToStand(card);
    card->setTag(place);
    card->setFlippedX(isDefenderPlace(place));
}

}  // namespace

SkillShowUI::SkillShowUI() {
    useResource("res/Module/Skill/SkillShowUI0.plist");
    addLayout("res/Module/Skill/SkillShowUI_1.ExportJson");
    onTap("closeBtn", [this] { close(); });
    onTap("touchBg", [this] { close(); });

    m_leftImage = find<ImageView>("leftImage");
    m_rightImage = find<ImageView>("rightImage");
    setUpCard(m_leftImage, kAttackerCard, kFirstAttackerPlace);
    setUpCard(m_rightImage, kTargetCard, kFirstDefenderPlace);
    post(Event::GuideNextStep);
}

SkillShowUI::~SkillShowUI() {
    for (const std::string& picture : {kAttackerCard, kTargetCard}) {
        ResourceManager::GetInstance()->rmSpriteSyncForLonelyPNG(kCardFolder + picture);
    }

    const SkillAniConfig* animation = skills().getSkillAnimation(m_skillID);
    if (!animation) return;
    // A skill that rides on the normal attack has loaded two attack animations, the normal one for
    // the blow and its own for the hit, so both are unloaded.
    if (const SkillAniConfig* normal = skills().getSkillAnimation(kNormalAttack); normal && ridesOnNormalAttack()) {
        normal->removeAttackAni();
    }
    // Has to make the same choice as setSkillID, so that the phase unloaded is the one its loop
    // loaded.
    actsOnItsCaster(animation->actionID) ? animation->removeStartAni() : animation->removeAttackAni();
}

void SkillShowUI::setSkillID(int skillId, bool isNew) {
    // Stored before any return: the loops, ridesOnNormalAttack and the destructor take the id from
    // this field, not from an argument.
    m_skillID = skillId;
    m_isNew = isNew;
    if (!isNew) setVisible("newSkillPanel", false)->setPosition({-10000, 0});

    const SkillConfig* skill = skills().getSkillConfigBySkillID(skillId);
    if (!skill) return;
    setImage("skillIconImage", skill->iconImage);
    setText("skillName", skill->name);
    setText("text", SkillShowUIConfigManager::GetInstance()->getDis(skill->c_specType));

    // A skill without an animation still gets its icon and texts, but no loop is started.
    if (const SkillAniConfig* animation = skill->animation()) {
        actsOnItsCaster(animation->actionID) ? playStartLoop() : playAttackLoop();
    }
}

void SkillShowUI::playStartLoop() {
    const SkillAniConfig& animation = *skills().getSkillAnimation(m_skillID);
    const AnimationPhase& start = animation.start;
    // The order matters: the animation is loaded before playOnStage builds a skeleton from it, and
    // m_skillArmature is null until playOnStage has run once, so it can be placed only afterwards.
    animation.addStartAni();
    playOnStage(m_skillArmature, start.name);
    if (start.place == AniPlace::OnCard) m_skillArmature->setPosition(kAttackerFoot);
    if (start.place == AniPlace::FirstOnStand || start.place == AniPlace::Middle)
        m_skillArmature->setPosition(kStageCentre);
    if (!start.sound.empty()) playSound(start.sound);

    playAttackerMotion(m_skillID);
    // pauseTime is the whole period here, counted from the start of the round; no rest is added as
    // in playAttackLoop.
    after(animation.pauseTime, &SkillShowUI::playStartLoop);
}

void SkillShowUI::playAttackLoop() {
    // A riding skill borrows the normal attack for the round: its timing, attacker motion and
    // target reaction all follow m_playingSkillID. The skill's own animation joins in at the hit.
    m_playingSkillID = ridesOnNormalAttack() ? kNormalAttack : m_skillID;
    const SkillAniConfig* animation = skills().getSkillAnimation(m_playingSkillID);
    if (!animation) return;

    playImpact(*animation, ridesOnNormalAttack() ? m_normalArmature : m_skillArmature);
    // Both delays count from now. With a pauseTime of 2 and an attackTime of 0.5, the target
    // reacts at 0.5 seconds and the next round starts at 3.5.
    after(animation->pauseTime + kRestBetweenAttacks, &SkillShowUI::playAttackLoop);
    after(animation->attackTime, &SkillShowUI::playHitReaction);
    playAttackerMotion(m_playingSkillID);
}

void SkillShowUI::playImpact(const SkillAniConfig& animation, RefPtr<Skeleton>& holder) {
    const AnimationPhase& attack = animation.attack;
    animation.addAttackAni();
    playOnStage(holder, attack.name);
    if (attack.place == AniPlace::OnCard) holder->setPosition(kTargetFoot);
    if (attack.place == AniPlace::FirstOnStand) holder->setPosition(kStageCentre);
    if (attack.place == AniPlace::Middle) holder->setPosition(kStageFoot);
    // Comparing addresses tells which skeleton is being played. Only the demonstrated skill's own
    // is heard; a normal attack that carries it stays silent.
    if (&holder == &m_skillArmature && !animation.attackQuickSound.empty()) playSound(animation.attackQuickSound);
}

void SkillShowUI::playAttackerMotion(int skillId) {
    if (skills().getStartActionBySkillID(skillId) == kStartsWithShake)
        shakeScreen(CardActionsFactory::getFullSceenAction());
    m_leftImage->runAction(attackerMotion(skills().getActionIDBySkillID(skillId), m_leftImage));
}

void SkillShowUI::playHitReaction() {
    // The ids differ when the skill rides on the normal attack, and its own animation then starts
    // at the moment of the hit. Otherwise playAttackLoop has already started it.
    if (m_playingSkillID != m_skillID) playImpact(*skills().getSkillAnimation(m_skillID), m_skillArmature);

    const int action = skills().getBeAttackedActionID(m_playingSkillID);
    shakeScreen(cardHitShake(action, kFirstDefenderPlace));
    m_rightImage->runAction(targetMotion(action, m_rightImage, skills().getAttackTime(m_playingSkillID)));
}

// The name counts only on the first call for a holder; later calls replay the skeleton that is
// there. A holder must therefore keep to one animation for the life of the screen.
void SkillShowUI::playOnStage(RefPtr<Skeleton>& holder, const std::string& name) {
    if (!holder) {
        holder = Skeleton::create(name);
        find("skillBg")->addChild(holder, 1);
    }
    holder->play();
}

void SkillShowUI::shakeScreen(Action* shake) {
    // The shake moves the parent, not this node. Without a parent there is nothing to shake and
    // the round goes on.
    if (parent()) parent()->runAction(shake);
}

// Every call adds an action of its own to this node, so several steps can wait side by side, as
// playAttackLoop needs for the hit and the next round.
void SkillShowUI::after(float seconds, void (SkillShowUI::*step)()) {
    runAction(sequence({delay(seconds), call([this, step] { (this->*step)(); })}));
}

// Skills with the Wound action are shown as a normal attack with their own animation laid over the
// hit.
bool SkillShowUI::ridesOnNormalAttack() const {
    return skills().getActionIDBySkillID(m_skillID) == CardAction::Wound;
}

void SkillShowUI::close() {
    post(Event::GuideNextStep);
    closePopup(this);
}
