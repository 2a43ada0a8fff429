// Wires the login and home scenes, the login screen and the channel SDK.

#include <cstdlib>

#include "app/home/HomeScene.h"
#include "app/login/Login.h"
#include "app/login/LoginScene.h"
#include "app/platform/AnyPluginHandler.h"
#include "app/rolecreate/RoleCreateModule.h"
#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "data/player/Statistics.h"
#include "engine/scene/Director.h"
#include "features/settings/ui/SettingsHooks.h"
#include "scene/SceneHooks.h"
#include "toolkit/ToolkitHooks.h"

namespace {

// Connects the scenes, the login screen, the store channel and the statistics reports to hooks
// that other code calls. wireShell() runs three set-up functions, which only store factories and
// lambdas. The channel lambdas call storeChannel() when they run, not when they are stored, so the
// handler is not requested during wiring and its answers are current at each call.
AnyPluginHandler& storeChannel() {
    return *AnyPluginHandler::getInstance();
}

void wireScenes() {
    sceneHooks().scenes[ModuleName::SCENE_LOGIN] = LoginScene::scene;
    sceneHooks().scenes[ModuleName::SCENE_HOME] = HomeScene::scene;
    sceneHooks().screens[ModuleName::MODULE_LOGIN] = Login::create;
    dataHooks().showRoleCreation = [] {
        // The role form is added on top of whatever scene is running. Without a running scene the
        // hook does nothing, and no form is created.
        if (auto* scene = engine::Director::instance().runningScene()) scene->addChild(RoleCreateModule::create());
    };
}

void wireChannel() {
    // The channel gives its id as text and the hook wants a number. atoi reads the leading digits,
    // so "1012" gives 1012, and an id that does not start with a number gives 0.
    dataHooks().channelNumber = [] { return std::atoi(storeChannel().getChannelId().c_str()); };
    dataHooks().submitRoleToChannel = [] { storeChannel().submitLoginGameRole(AnyPluginHandler::kEnteredGame); };
    settingsHooks().hasUserCentre = [] { return storeChannel().bSupportEnterplatform(); };
    settingsHooks().canLogOut = [] { return storeChannel().bSupportLogout(); };
    // One hook with a flag stands for two separate calls of the handler: true shows the bar, false
    // hides it.
    toolkitHooks().showToolBar = [](bool shown) {
        shown ? storeChannel().showToolBar() : storeChannel().hideToolBar();
    };
}

void wireStatistics() {
    dataHooks().reportPhone = reportPhone;
    // Fixes the phase to Registered, so the caller reports a registration without knowing the
    // phases.
    dataHooks().reportRegistration = [] { reportNewUser(NewerLoginPhase::Registered); };
}

}  // namespace

void wireShell() {
    wireScenes();
    wireChannel();
    wireStatistics();
}
