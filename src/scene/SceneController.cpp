#include "scene/SceneController.h"

#include <algorithm>

#include "data/tables/SkillConfigManager.h"
#include "data/tables/SkillLookTables.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "resources/OrskoResourceManager.h"
#include "resources/ResourceManager.h"
#include "scene/Loading.h"
#include "scene/SceneHooks.h"
#include "toolkit/Popups.h"
#include "toolkit/VNScene.h"

using enum ModuleName;

namespace {

constexpr float kTickSeconds = 1.0f / 60;

engine::Director& director() {
    return engine::Director::instance();
}

OrskoResourceManager& resources() {
    return *OrskoResourceManager::getInstance();
}

bool keepsScreen(ModuleName module) {
    return module == MODULE_NONE || module == MODULE_DEFAULT || module == MODULE_UNCHANGED || module == SCENE_BATTLE;
}

bool contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void goToModule(ModuleName module) {
    SceneController::getInstance()->changToModule(module);
}

void returnToHub() {
    goToModule(SceneController::getInstance()->getHomeInitModule());
}

SceneController::SceneController() {
    observe(Event::StartBattle, [this] { fristBattleCall(); });
    observe(Event::NextBattleWave, [this] { nextWaveBattleCall(); });
    observe(Event::ChangeScene, [this] { m_pending = true; });
    observe(Event::ResourcesLoaded, [this] { loadingOverCall(); });
    engine::Scheduler::instance().schedule(this, "tick", kTickSeconds, [this] {
        if (m_pending) doChange();
    });
}

vorn::VNScene* SceneController::getScene(ModuleName id) {
    if (id != m_sceneId || !m_scene) m_scene = sceneHooks().makeScene(id);
    return m_scene;
}

void SceneController::changToScene(ModuleName id) {
    const bool startingUp = director().sceneCount() == 0;
    if (!sceneHooks().scenes.contains(id)) return;
    if (!startingUp && (id == SCENE_BATTLE || id == m_targetScene)) return;

    m_targetScene = id;
    m_sceneId = MODULE_NONE;
    m_currentModule = MODULE_NONE;
    m_moduleLayer.reset();
    resources().addResourceByModule(id);

    if (startingUp) {
        director().runScene(getScene(id));
        m_sceneId = id;
        return;
    }

    // The scene on show is on its way out: pop-ups meant for the next one must not land in it.
    m_scene.reset();
    // A battle in progress goes too, or the scenes beneath it would live on and keep answering events.
    while (director().sceneCount() > 1) director().popScene();
    m_firstBattle = m_battleOver = false;
    resources().RemoveAllResource();
    director().replaceScene(Loading::scene());
}

void SceneController::changToModule(ModuleName id) {
    if (id == SCENE_HOME) return;
    m_requestedModule = id;
    m_pending = true;
}

void SceneController::reopenModule(ModuleName id) {
    changToModule(id);
    m_reopening = true;
}

void SceneController::changeToModuleSync(ModuleName id) {
    changToModule(id);
    if (id != SCENE_HOME) doChange();
}

void SceneController::reloadNowModuleSource() {
    resources().addResourceByModule(m_currentModule);
    resources().loadResource(false);
}

void SceneController::loadingAnimationRes(const SkillAniConfig* animation) {
    if (!animation) return;
    if (animation->start.type == kSkeletonPhase) animation->addStartAni();
    if (animation->move.type == kSkeletonPhase) animation->addMoveAni();
    if (animation->attack.type == kSkeletonPhase) animation->addAttackAni();
}

void SceneController::doChange() {
    m_pending = false;
    if (m_sceneId == m_targetScene && !m_reLogin) {
        switchModule();
    } else {
        enterTargetScene();
    }
}

void SceneController::switchModule() {
    // The fishing ground is built anew each time it is asked for.
    const bool anew = std::exchange(m_reopening, false) || m_requestedModule == MODULE_FISH;
    if (m_requestedModule == m_currentModule && !anew) return;

    resources().removeResourceByModule(m_currentModule);
    resources().addResourceByModule(m_requestedModule);
    m_currentModule = m_requestedModule;
    resources().removeResources();
    resources().loadResource(true);  // ends in loadingOverCall()
}

void SceneController::enterTargetScene() {
    m_reLogin = false;

    // A module request cuts the Loading scene short, so finish what it has not got to.
    resources().removeResources();
    resources().loadResource(false);

    vorn::VNScene* scene = getScene(m_targetScene);
    m_sceneId = m_targetScene;
    if (scene && scene != director().runningScene()) director().replaceScene(scene);
}

void SceneController::loadingOverCall() {
    if (keepsScreen(m_currentModule) || !m_scene) return;

    // The old screen dies first: screens undo in their destructors what the next one does in its constructor.
    closePopup(std::exchange(m_moduleLayer, nullptr), vorn::MODULE_LAYER);

    const ModuleName module = m_currentModule;
    if (module == MODULE_BATTLE_READY) return post(Event::BattleWaveReady);

    engine::Layer* screen = sceneHooks().makeScreen(module);
    if (m_currentModule != module) return;  // the screen has sent the player on while it was being built

    m_moduleLayer = screen;
    m_scene->addLayer(screen, vorn::MODULE_LAYER);
}

void SceneController::fristBattleCall() {
    // A battle's answer that comes again while its battle is on would stack a second battle over the first, and the
    // first would enter again, torn down, once the second ended.
    if (director().sceneCount() > 1) return engine::log::debug("A battle is on already");
    m_firstBattle = true;
    m_battleOver = false;
    director().pushScene(Loading::scene());
}

// Animations that are no longer needed stay loaded until the battle ends, since skills share their sheets.
void SceneController::nextWaveBattleCall() {
    const std::vector<int> needed = sceneHooks().neededAnimationIds();
    std::erase_if(m_loadedAnimations, [&](int id) { return !contains(needed, id); });
    for (const int id : needed) {
        if (contains(m_loadedAnimations, id)) continue;
        loadingAnimationRes(SkillConfigManager::getInstance()->getSkillAniByAniID(id));
        m_loadedAnimations.push_back(id);
    }
    ResourceManager::getInstance()->startLoadingAnimationRes([] { post(Event::BattleWaveReady); });
}
