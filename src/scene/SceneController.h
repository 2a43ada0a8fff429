#pragma once

#include <vector>

#include "base/ModuleName.h"
#include "base/Notifications.h"

namespace engine {
class Layer;
}

namespace vorn {
class VNScene;
}

struct SkillAniConfig;

/// Opens a module's screen at the next tick.
void goToModule(ModuleName module);
/// What a close button does: back to the last hub screen that was open.
void returnToHub();

/// Decides what the player sees: which scene runs, and which module's screen fills it. It swaps the sheets and
/// skeletons that go with them; a scene switch does that behind the Loading scene. Screens come from SceneHooks.
class SceneController : public Model<SceneController> {
public:
    static constexpr bool kKeepsNoRole = true;  // which screen is up, never whose
    /// The login or the home scene, also while a battle runs above it. Null in the middle of a scene switch.
    vorn::VNScene* getScene() const { return m_scene; }
    /// Makes that scene the current one, building it unless it is so already.
    vorn::VNScene* getScene(ModuleName id);
    ModuleName getCurrentModule() const { return m_currentModule; }
    engine::Layer* getModuleLayer() const { return m_moduleLayer; }
    /// Whether a module or a scene has been asked for and is not up yet.
    bool isSwitching() const { return m_pending || m_sceneId != m_targetScene; }
    ModuleName targetScene() const { return m_targetScene; }

    /// For the login and the home scene. The battle scene comes with Event::StartBattle instead.
    void changToScene(ModuleName id);
    /// At the next tick; of several requests the last one holds.
    void changToModule(ModuleName id);
    void changeToModuleSync(ModuleName id);
    /// Like changToModule(), but the screen is built anew even if it is the one on show.
    void reopenModule(ModuleName id);

    /// The hub: what the home scene opens first, and where close buttons lead.
    ModuleName getHomeInitModule() const { return m_homeInitModule; }
    void setHomeInitModule(ModuleName id) { m_homeInitModule = id; }
    /// What a game mode opens once its battle is over, or MODULE_NONE. The mode clears it.
    ModuleName getChangeToTargetModule() const { return m_changeToTargetModule; }
    void setChangeToTargetModule(ModuleName id) { m_changeToTargetModule = id; }
    bool getReLogin() const { return m_reLogin; }
    void setReLogin(bool reLogin) { m_reLogin = reLogin; }

    /// Loads the current module's resources again, without building its screen anew.
    void reloadNowModuleSource();
    /// The type of an animation phase that has files to load.
    static constexpr int kSkeletonPhase = 1;
    /// Loads the phases of a skill that are skeletons. Null is ignored.
    static void loadingAnimationRes(const SkillAniConfig* animation);

    // Messages to the Loading scene, which clears them. The battle scene sets the second as it leaves.
    bool m_firstBattle = false;
    bool m_battleOver = false;

private:
    friend Singleton;
    SceneController();

    void doChange();
    void switchModule();
    void enterTargetScene();
    void loadingOverCall();
    void fristBattleCall();
    void nextWaveBattleCall();

    engine::WeakPtr<vorn::VNScene> m_scene;
    ModuleName m_sceneId = ModuleName::MODULE_NONE;
    ModuleName m_targetScene = ModuleName::MODULE_NONE;

    engine::WeakPtr<engine::Layer> m_moduleLayer;
    ModuleName m_currentModule = ModuleName::MODULE_NONE;
    ModuleName m_requestedModule = ModuleName::MODULE_NONE;
    bool m_pending = false;
    bool m_reopening = false;

    ModuleName m_homeInitModule = ModuleName::MODULE_DEFAULT;
    ModuleName m_changeToTargetModule = ModuleName::MODULE_NONE;
    bool m_reLogin = false;

    std::vector<int> m_loadedAnimations;
};
