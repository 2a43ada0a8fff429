/*
 * Fills the hooks through which the network and table code call upward. The lambdas that need a
 * singleton look it up when they run, not when they are stored, so filling them here creates none.
 * wireGame() sets the table hook first, then the network hooks, and then hands over to the wiring
 * function of one game area after another.
 */
#include "app/Wiring.h"

#include "app/wiring/Features.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/TableHooks.h"
#include "engine/scene/Director.h"
#include "net/Net.h"
#include "net/NetHooks.h"
#include "scene/SceneController.h"
#include "toolkit/Popups.h"

namespace {

void wireNetwork() {
    NetHooks& hooks = netHooks();
    hooks.userId = [] { return static_cast<std::uint64_t>(UserInfo::getInstance()->getUserId()); };
    hooks.checkCode = [] { return static_cast<std::uint64_t>(UserInfo::getInstance()->getCheckCode()); };
    hooks.localizedText = [](const std::string& key) { return localized(key); };
    hooks.showAlert = [](const std::string& text, NetHooks::Action onOk) { showAlert(text, nullptr, std::move(onOk)); };
    hooks.homeInitModule = [] { return SceneController::getInstance()->getHomeInitModule(); };
    hooks.goToLoginScene = [] { SceneController::getInstance()->changToScene(ModuleName::SCENE_LOGIN); };
    hooks.onLoginScene = [] { return SceneController::getInstance()->targetScene() == ModuleName::SCENE_LOGIN; };
    hooks.exitApp = [] { engine::Director::instance().end(); };
    // The callback is registered before login() begins, so it is already in place however soon the
    // answer comes. Swapping the two calls could lose onSuccess.
    hooks.loginAgain = [](NetHooks::Action onSuccess) {
        UserInfo::getInstance()->addLoginCallback(Net::getInstance(), std::move(onSuccess));
        UserInfo::getInstance()->login();
    };
}

}  // namespace

void wireGame() {
    tableHooks().subVersion = [] { return UserInfo::getInstance()->getSubVersion(); };
    wireNetwork();
    wireShell();
    wireHome();
    wireAvatar();
    wireBattle();
    wireCampaign();
    wireHeroes();
    wireEquipment();
    wireSocial();
    wirePvp();
    wireShop();
    wireSideGames();
    wireScript();
}
