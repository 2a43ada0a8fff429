/*
 * Exercises the controller that changes scenes and the screens within them, one frame at a time.
 * Hooks supply named scenes and Probe screens, which log their making and their end in the list
 * that the tests compare. A request takes effect when step() runs a frame, so tests can place
 * several requests in one frame or interrupt a scene switch that is still loading. Battles are
 * pushed on top of the running scene and popped again, and the tests check what survives beneath
 * them.
 */
#include "scene/SceneController.h"

#include "resources/OrskoResourceManager.h"
#include "scene/SceneHooks.h"
#include "tests/support/ScreenTest.h"

using enum ModuleName;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kCommonSheet = "res/CommonUI/CommonUI0.plist";

/// Writes "+name" when it is made and "-name" when it dies.
class Probe : public Screen {
public:
    // Keeps a reference to the log, so the log must outlive the probe.
    Probe(std::vector<std::string>& log, const std::string& name) : m_log(log) {
        setName(name);
        m_log.push_back("+" + name);
    }
    ~Probe() override { m_log.push_back("-" + name()); }

private:
    std::vector<std::string>& m_log;
};

/// The game has started up in the login scene.
class Switching : public ScreenTest {
protected:
    Switching() {
        for (const auto& [id, name] :
             {std::pair{SCENE_LOGIN, "login"}, {SCENE_HOME, "home"}, {SCENE_BATTLE, "battle"}}) {
            // The name is copied into the hook, which is called long after this loop has ended.
            sceneHooks().scenes[id] = [name = name] {
                auto* made = vorn::VNScene::create();
                made->setName(name);
                return made;
            };
        }
        for (const auto& [id, name] :
             {std::pair{MODULE_SKILL, "skill"}, {MODULE_REWARDS, "rewards"}, {MODULE_FISH, "fish"}}) {
            sceneHooks().screens[id] = [this, name = name] { return engine::make<Probe>(happened, name); };
        }
        director().reset();
        // The hooks must be in place by now, because this request makes the login scene through
        // them.
        controller.changToScene(SCENE_LOGIN);
        step();
    }

    ~Switching() override {
        // Ends the scenes first, so that the probes die while the log still exists and before the
        // hooks go.
        director().reset();
        sceneHooks() = {};
        resources.RemoveAllResource();
        resources.removeResources();
    }

    // Returns what happened in the single frame after the request. Earlier entries are cleared
    // first, so the list shows this change alone.
    std::vector<std::string> afterGoingTo(ModuleName module) {
        happened.clear();
        goToModule(module);
        step();
        return happened;
    }

    static bool isLoading() { return scene()->childByName("loadingScreen"); }

    void finishSwitch() {
        // Gives up after 100 frames, so a switch that hangs fails the test instead of stopping it.
        // The extra step lets the new scene take over.
        for (int frame = 0; frame < 100 && controller.isSwitching(); ++frame) step();
        step();
    }

    SceneController& controller = *SceneController::getInstance();
    OrskoResourceManager& resources = *OrskoResourceManager::getInstance();
};

TEST_F(Switching, TheLastRequestOfAFrameWinsAndTheOldScreenDiesFirst) {
    // No frame runs after this request, so the next one replaces it and no rewards screen is made.
    goToModule(MODULE_REWARDS);
    EXPECT_THAT(afterGoingTo(MODULE_SKILL), ElementsAre("+skill"));
    EXPECT_THAT(afterGoingTo(MODULE_REWARDS), ElementsAre("-skill", "+rewards"));
    EXPECT_EQ(scene()->childByName("rewards")->zOrder(), 0);

    // The synchronous form needs no step: the screen is there when the call returns.
    controller.changeToModuleSync(MODULE_SKILL);
    EXPECT_NE(scene()->childByName("skill"), nullptr);
    EXPECT_FALSE(controller.isSwitching());
}

TEST_F(Switching, SomeModulesLeaveTheScreenAloneAndSomeEmptyTheBand) {
    watch(Event::BattleWaveReady, "ready");
    afterGoingTo(MODULE_SKILL);
    // Asking again for the skill screen does not rebuild it, and a scene's id is no module to go
    // to. The fish screen below behaves differently: a second request replaces it.
    for (const ModuleName module : {MODULE_SKILL, MODULE_DEFAULT, MODULE_UNCHANGED, SCENE_BATTLE, SCENE_HOME}) {
        EXPECT_THAT(afterGoingTo(module), IsEmpty()) << static_cast<int>(module);
    }
    EXPECT_THAT(afterGoingTo(MODULE_ACTIVITY), ElementsAre("-skill"));
    EXPECT_THAT(afterGoingTo(MODULE_FISH), ElementsAre("+fish"));
    EXPECT_THAT(afterGoingTo(MODULE_FISH), ElementsAre("-fish", "+fish"));
    // The old screen is gone before the event is posted.
    EXPECT_THAT(afterGoingTo(MODULE_BATTLE_READY), ElementsAre("-fish", "ready"));
}

TEST_F(Switching, AnIgnoredSceneRequestChangesNothing) {
    afterGoingTo(MODULE_SKILL);
    // Login is already the running scene, and a battle does not start by this route; neither
    // request may block the module request that follows.
    controller.changToScene(SCENE_LOGIN);
    controller.changToScene(SCENE_BATTLE);
    EXPECT_THAT(afterGoingTo(MODULE_REWARDS), ElementsAre("-skill", "+rewards"));
    step();
    EXPECT_EQ(scene()->name(), "login");
}

TEST_F(Switching, ASceneSwitchLoadsOneItemAFrameBehindTheLoadingScreen) {
    watch(Event::ResourceLoadProgress, "item");
    controller.changToScene(SCENE_HOME);
    // Until the new scene is up there is no current scene, although the director shows the loading
    // screen.
    EXPECT_EQ(controller.getScene(), nullptr);
    advance(3 * Frame);
    EXPECT_TRUE(isLoading());
    EXPECT_EQ(controller.getScene(), nullptr);
    // Three frames have reported three loaded items.
    EXPECT_EQ(happened.size(), 3U);
    capture().savePng(test::buildFolder() + "/toolkit_loading.png");

    finishSwitch();
    EXPECT_EQ(scene()->name(), "home");
    EXPECT_EQ(controller.getScene(), scene());
    EXPECT_TRUE(resources.checkSprite(kCommonSheet));
}

TEST_F(Switching, AModuleRequestCutsASceneSwitchShortButNothingIsLeftUnloaded) {
    controller.changToScene(SCENE_HOME);
    step();
    goToModule(MODULE_SKILL);
    // Two frames suffice now, against one item a frame otherwise. The sheet checked below must be
    // present even so.
    advance(2 * Frame);
    EXPECT_EQ(scene()->name(), "home");
    EXPECT_TRUE(resources.checkSprite("res/CommonUI/CommonUI5.plist"));
}

TEST_F(Switching, ASceneSwitchCanBeTurnedBack) {
    controller.changToScene(SCENE_HOME);
    step();
    // Asking for the scene that was left cancels the switch, and module requests work again
    // afterwards.
    controller.changToScene(SCENE_LOGIN);
    finishSwitch();
    EXPECT_EQ(scene()->name(), "login");
    EXPECT_THAT(afterGoingTo(MODULE_SKILL), ElementsAre("+skill"));
}

TEST_F(Switching, ABattleRunsAboveTheSceneAndHandsBackToItsMode) {
    watch(Event::BattleWaveReady, "wave");
    sceneHooks().fighterSkillIds = [] { return std::vector{-1}; };
    sceneHooks().neededAnimationIds = [] { return std::vector{-1}; };
    sceneHooks().showBattleOver = [this] {
        // Stands in for the result scene: it notes the call and leaves at once.
        happened.push_back("over");
        director().popScene();
    };
    afterGoingTo(MODULE_SKILL);

    post(Event::StartBattle);
    advance(2 * Frame);
    EXPECT_EQ(scene()->name(), "battle");
    // The battle is on top, but the controller still names the scene beneath it as its own.
    EXPECT_EQ(controller.getScene()->name(), "login");
    post(Event::NextBattleWave);

    // Set before the pop, so that the return to the login scene counts as the end of a battle. The
    // log then holds no "-skill": the screen survived below.
    controller.m_battleOver = true;
    director().popScene();
    advance(3 * Frame);
    EXPECT_EQ(scene()->name(), "login");
    EXPECT_THAT(happened, ElementsAre("+skill", "wave", "over"));
}

TEST_F(Switching, ABattleThatStartsAgainWhileItIsOnStaysTheOnlyOne) {
    afterGoingTo(MODULE_SKILL);
    post(Event::StartBattle);
    advance(2 * Frame);
    const engine::Node* battle = scene();
    ASSERT_EQ(battle->name(), "battle");

    post(Event::StartBattle);
    advance(2 * Frame);
    EXPECT_EQ(scene(), battle);
    // A battle pushed a second time would raise the count above 3.
    EXPECT_EQ(director().sceneCount(), 3);
}

TEST_F(Switching, ASceneSwitchDuringABattleLeavesNoSceneBehind) {
    afterGoingTo(MODULE_SKILL);
    post(Event::StartBattle);
    advance(2 * Frame);

    controller.changToScene(SCENE_HOME);
    // Leaving for another scene clears the whole stack: the battle goes, and so does the old scene
    // with its skill screen.
    finishSwitch();
    EXPECT_EQ(director().sceneCount(), 1);
    EXPECT_THAT(happened, ElementsAre("+skill", "-skill"));
}

}  // namespace
