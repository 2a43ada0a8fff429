/*
 * Plays a skill as a chain of timed phases, each of which schedules the next. The start phase
 * waits its time and calls createMoveAni, which goes through the harm records and sends a missile
 * to a target or goes straight to the impact. Every missile calls createAttackAni on arrival, and
 * the timer started there removes the whole play. A tag ties each missile to its record, so the
 * two phases must agree on how tags are counted.
 */
#include "features/battle/view/SkillPlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/SoundController.h"
#include "data/tables/SkillConfigManager.h"
#include "data/tables/SkillLookTables.h"
#include "engine/action/Actions.h"
#include "engine/io/Settings.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/skeleton/Skeleton.h"
#include "features/battle/sim/rules/BattleSkillConfig.h"
#include "features/battle/sim/rules/Places.h"
#include "features/battle/view/BattleCard.h"
#include "features/battle/view/CardAction.h"
#include "features/battle/view/SkillStage.h"
#include "resources/ResourceManager.h"

using namespace engine::actions;

namespace {

// The values of a phase's type.
constexpr int kArmature = 1;
constexpr int kParticles = 2;

constexpr int kStartTag = 1;
constexpr int kFirstTargetTag = 10;
/// Records of healing from a life steal, and of the kind after it, are nobody's target.
constexpr int kUntargetedBits = HarmStatus::LifeSteal | 0x10;

constexpr float kLaunchHeight = 120;
constexpr Size kPortraitSize{400, 240};
const std::string kTitleFolder = "res/Animation/SkillAnimationText/";

/// The top of a card's picture.
engine::SpriteFrame* portraitOf(const engine::SpriteFrame* picture) {
    if (!picture) return nullptr;
    const Rect& whole = picture->region();
    // Cuts only what exceeds the portrait: a picture of 300 by 500 becomes 300 by 240, a smaller
    // one stays whole.
    const Size cut{std::min(whole.size.width, kPortraitSize.width), std::min(whole.size.height, kPortraitSize.height)};
    return engine::SpriteFrame::create(picture->texture(), {whole.origin, cut});
}

// A skill missing from the table counts as not casting on itself.
bool castsOnItself(int skillID) {
    const SkillConfig* skill = SkillConfigManager::GetInstance()->getSkillConfigBySkillID(skillID);
    return skill && skill->c_specType == static_cast<int>(SpecType::GodIncarnation);
}

void playIfNamed(const std::string& sound) {
    if (!sound.empty()) playSound(sound);
}

}  // namespace

SkillPlay* SkillPlay::create(int id, BattleCard* caster, const BattleCards& cards, std::vector<BattleHarmValue> harms) {
    auto* play = engine::make<SkillPlay>(id, caster, cards, std::move(harms));
    play->createStartAni();
    return play;
}

// The skill's own animation wins; only an id without one is looked up as an animation's. The
// constructor repeats the first lookup to remember which case it was.
const SkillAniConfig* SkillPlay::animationOf(int id) {
    const SkillAniConfig* ofSkill = SkillConfigManager::GetInstance()->getSkillAnimation(id);
    return ofSkill ? ofSkill : SkillAniConfigManager::GetInstance()->getConfigByID(id);
}

void SkillPlay::fillCutIn(Skeleton* start, const BattleCard& caster, const SkillAniConfig& config) {
    start->replaceDisplay("SkillAni_renwu", portraitOf(caster.getCard()->frame()));

    const std::string title = config.bg.res + ".png";
    auto* resources = ResourceManager::GetInstance();
    // The title has to be loaded before replaceDisplay asks for it by its bare name, and is
    // released only afterwards.
    resources->addSpriteSyncForLonelyPNG(kTitleFolder + title);
    start->replaceDisplay("SkillAni_ziti", title);
    resources->rmSpriteSyncForLonelyPNG(kTitleFolder + title);
}

// The caster must exist here. Its place and position are copied because the card itself is held
// weakly and may be gone by a later phase.
SkillPlay::SkillPlay(int id, BattleCard* caster, const BattleCards& cards, std::vector<BattleHarmValue> harms)
    : m_skillID(id),
      m_aniConfig(animationOf(id)),
      m_byAniID(!SkillConfigManager::GetInstance()->getSkillAnimation(id)),
      m_casterCard(caster),
      m_casterPlace(caster->getPlace()),
      m_startPoint(caster->position()),
      m_cards(cards),
      m_harms(std::move(harms)) {}

void SkillPlay::createStartAni() {
    // create calls this before the play has a parent, so the removal is left to an action that
    // runs later.
    if (!m_aniConfig) return runAction(removeSelf());

    // Other types show nothing, but their playing time still passes before the move phase.
    if (m_aniConfig->start.type == kArmature) showStart();
    runAction(sequence({delay(m_aniConfig->start.playTime), call([this] { createMoveAni(); })}));
}

void SkillPlay::showStart() {
    const AnimationPhase& phase = m_aniConfig->start;
    const int action = m_aniConfig->actionID;

    m_aniConfig->addStartAni();
    Skeleton* start = Skeleton::create(phase.name);
    // Brutal looks the same from both sides, so it is never played as the defender's.
    playForSide(start, isDefenderPlace(m_casterPlace) && action != CardAction::Brutal);
    // The cut-in needs an action within this range, both ends included, and an id that was found
    // as a skill's.
    const bool hasCutIn = action >= CardAction::ThousandSwords && action <= CardAction::ProtrudeEyeFish && !m_byAniID;
    if (hasCutIn && m_casterCard) fillCutIn(start, *m_casterCard, *m_aniConfig);
    start->setPosition(phase.place == AniPlace::Middle ? engine::designSize().center() : standOf(m_casterPlace));
    addChild(start, 0, kStartTag);
    playIfNamed(phase.sound);
}

void SkillPlay::createMoveAni() {
    removeChildByTag(kStartTag);

    // The tag advances for every record, also for those skipped below, so that tag -
    // kFirstTargetTag stays the record's index. If the second of three records has no card, the
    // others get 10 and 12, and 12 leads back to index 2.
    int tag = kFirstTargetTag - 1;
    for (const BattleHarmValue& harm : m_harms) {
        ++tag;
        const BattleCard* target = cardAt(m_cards, harm.place);
        if (!target) continue;

        // The branches ask for different things: a projectile needs a targeted record and may go
        // to the caster's own place, particles only need another place. Without a missile both
        // must hold, unless the skill casts on itself, which gives an impact for every record
        // whose card is found.
        const bool isTargeted = !harm.has(kUntargetedBits);
        const bool isOther = harm.place != m_casterPlace;
        if (m_aniConfig->move.type == kArmature) {
            if (isTargeted) launchProjectile(*target, tag);
        } else if (m_aniConfig->move.type == kParticles) {
            if (isOther) launchParticles(*target, tag);
        } else if ((isTargeted && isOther) || castsOnItself(m_skillID)) {
            runAction(call([this, tag] { createAttackAni(tag); }));
        }
    }
}

void SkillPlay::launchProjectile(const BattleCard& target, int tag) {
    const Vec2 from = m_startPoint + Vec2{0, kLaunchHeight};
    const Vec2 aim = target.getCard()->toWorld({});

    m_aniConfig->addMoveAni();
    Skeleton* projectile = Skeleton::create(m_aniConfig->move.name);
    // With x as the first argument the angle counts from straight up towards +x: a target right
    // above gives 0, one level with the start on the right gives 90.
    projectile->setRotation(std::atan2(aim.x - from.x, aim.y - from.y) * 180 / std::numbers::pi_v<float>);
    projectile->play();
    projectile->setPosition(from);
    travel(projectile, aim, tag);
}

void SkillPlay::launchParticles(const BattleCard& target, int tag) {
    Node* particles = engine::ParticleEmitter::createGalaxy();
    particles->setPosition(m_startPoint);
    travel(particles, target.position(), tag);
}

// All missiles take the same time whatever the distance, so those launched together arrive
// together.
void SkillPlay::travel(Node* missile, Vec2 destination, int tag) {
    addChild(missile, 0, tag);
    missile->runAction(
        sequence({moveTo(m_aniConfig->move.playTime, destination), call([this, tag] { createAttackAni(tag); })}));
}

void SkillPlay::createAttackAni(int tag) {
    // Takes away the missile that has just arrived; for a move phase without missiles there is
    // none with this tag.
    removeChildByTag(tag);

    const AnimationPhase& phase = m_aniConfig->attack;
    // The card is looked up again because it may have gone during the flight. Then there is no
    // impact, but the timer below still runs, so the play can end.
    const BattleCard* target = cardAt(m_cards, m_harms[tag - kFirstTargetTag].place);
    if (phase.type == kArmature && target) showImpact(*target);
    if (phase.type != kParticles) runAction(sequence({delay(phase.playTime), call([this] { animationOver(); })}));
}

void SkillPlay::showImpact(const BattleCard& target) {
    const AnimationPhase& phase = m_aniConfig->attack;
    const int action = m_aniConfig->actionID;

    m_aniConfig->addAttackAni();
    Skeleton* impact = Skeleton::create(phase.name);
    if (isDefenderPlace(target.getPlace())) {
        impact->play(action == CardAction::Deity ? 1 : 0);
    } else {
        playForSide(impact, true);
        if (action == CardAction::JungleHunter && impact->movementCount() != 2) impact->setScaleX(-1);
    }

    // OnCard follows where the card is at this moment, the range below uses the fixed stand of its
    // place. A value that matches none of the three leaves the impact at the origin.
    if (phase.place == AniPlace::OnCard) impact->setPosition(target.position());
    if (phase.place >= AniPlace::FirstOnStand && phase.place <= AniPlace::LastOnStand)
        impact->setPosition(standOf(target.getPlace()));
    if (phase.place == AniPlace::Middle) impact->setPosition(stageMiddle());
    addChild(impact);
    // In quick play an empty quick sound means silence; the normal sound is not used instead.
    playIfNamed(engine::Settings::instance().getBool("quickPlay") ? m_aniConfig->attackQuickSound : phase.sound);
}

// Nothing removes this animation by itself; it goes when the play does.
void SkillPlay::createAction(const std::string& name, float /*unused*/) {
    Skeleton* animation = Skeleton::create(name);
    animation->play();
    animation->setPosition({200, 400});
    addChild(animation);
}
