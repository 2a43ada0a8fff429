/*
 * Serves both scene switches and battles, and onEnterFinished() decides which. With m_firstBattle
 * set it loads the attack animations in one go and pushes the battle scene on top; otherwise it
 * starts update(), which asks for resources and watches for the end of a battle. Both flags live
 * in SceneController and are cleared as they are read, so each is acted on once. Progress events
 * move the dots, and CloseLoading is passed on as ChangeScene.
 */
#include "scene/Loading.h"

#include "data/tables/SkillConfigManager.h"
#include "data/tables/SkillLookTables.h"
#include "data/tables/TextTables.h"
#include "engine/io/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "resources/OrskoResourceManager.h"
#include "scene/SceneController.h"
#include "scene/SceneHooks.h"
#include "toolkit/VNAutoLayoutController.h"
#include "toolkit/VNScene.h"

namespace {

constexpr const char* kBackground = "res/Scenes/LoadingScene/Loading_bg.png";
constexpr const char* kEmblem = "res/Scenes/LoadingScene/Loading_lianjie.png";
constexpr const char* kDot = "res/Scenes/LoadingScene/Loading_point.png";

constexpr int kDotCount = 3;  // tagged from 0
constexpr float kDotSpacing = 15;
constexpr float kClassicBackgroundY = -88;  // the picture has the tall design size

// x from the left edge, y from the middle of the screen.
constexpr engine::Vec2 kEmblemPlace{320, -30};
constexpr engine::Vec2 kFirstDotPlace{365, -130};

}  // namespace

engine::Scene* Loading::scene() {
    auto* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

Loading* Loading::create() {
    return engine::make<Loading>();
}

Loading::Loading() {
    setName("loadingScreen");
    const engine::Vec2 middle{0, VNAutoLayoutController::sharedInstance()->getCurrentDisplaySize().height / 2};

    addPicture(kBackground, {0, isTallDisplay() ? 0 : kClassicBackgroundY})->setAnchor(engine::anchors::BottomLeft);
    addPicture(kEmblem, middle + kEmblemPlace);
    for (int i = 0; i < kDotCount; ++i) {
        // The dots stand at x 365, 380 and 395.
        Node* dot = addPicture(kDot, middle + kFirstDotPlace + engine::Vec2{kDotSpacing * i, 0});
        dot->setTag(i);
        dot->setVisible(false);
    }

    observe(Event::ResourceLoadProgress, [this] { CallbackChangePercent(); });
    // SceneController answers ChangeScene by marking a change as pending, and its next tick
    // carries it out.
    observe(Event::CloseLoading, [] { post(Event::ChangeScene); });
}

void Loading::onEnterFinished() {
    OrskoResourceManager::getInstance()->removeResources();
    post(Event::HideKeyboard);

    // The flag is cleared on reading, so when this scene comes back from beneath the battle it
    // takes the other branch, and update() can find m_battleOver set.
    if (std::exchange(SceneController::getInstance()->m_firstBattle, false)) {
        CallbackStartLoad();
    } else {
        scheduleUpdate();
    }
}

void Loading::update(float /*seconds*/) {
    post(Event::LoadNextResource);
    if (std::exchange(SceneController::getInstance()->m_battleOver, false)) cleanUpAfterBattle();
}

// The picture is left out of the cache, so that its memory goes with this layer.
engine::Node* Loading::addPicture(const std::string& file, engine::Vec2 position) {
    auto* sprite = engine::Sprite::create(file);
    sprite->setPosition(position);
    addChild(sprite);
    engine::TextureCache::instance().remove(file);
    return sprite;
}

void Loading::CallbackChangePercent() {
    // A counter of 0 shows one dot, 1 shows two and 2 shows all three; then it starts again at
    // one.
    for (int i = 0; i < kDotCount; ++i) childByTag(i)->setVisible(i <= m_dotCounter);
    m_dotCounter = (m_dotCounter + 1) % kDotCount;
}

void Loading::CallbackStartLoad() {
    m_loadedSkills.clear();
    for (const int skillId : sceneHooks().fighterSkillIds()) {
        const SkillAniConfig* animation = SkillConfigManager::getInstance()->getSkillAnimation(skillId);
        // Skills without an animation, or whose attack is not of the skeleton kind, have nothing
        // to preload.
        if (!animation || animation->attack.type != SceneController::kSkeletonPhase) continue;

        // Noted so that cleanUpAfterBattle() removes the animations of these skills and no others.
        m_loadedSkills.insert(skillId);
        animation->addAttackAni();
        CallbackChangePercent();
    }
    // Pushed, not replaced: this scene stays beneath, along with m_loadedSkills, which the
    // clean-up needs.
    if (auto* battle = sceneHooks().makeScene(ModuleName::SCENE_BATTLE)) engine::Director::instance().pushScene(battle);
}

void Loading::cleanUpAfterBattle() {
    for (const int skillId : m_loadedSkills) {
        if (const auto* animation = SkillConfigManager::getInstance()->getSkillAnimation(skillId)) {
            animation->removeAttackAni();
        }
    }
    BattleFailPromptConfigManager::getInstance()->removeConfig();
    SceneController::getInstance()->reloadNowModuleSource();

    engine::Director::instance().purgeCachedData();
    engine::TextureCache::instance().clear();

    // The clean-up is the last thing update() is needed for; stopping it also ends the requests
    // for further resources.
    unscheduleUpdate();
    sceneHooks().showBattleOver();
}
