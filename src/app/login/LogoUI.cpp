/*
 * Shows the logo while the login screen is brought up behind it. The end of the fade-in asks for
 * the login module, the CloseLoading event starts the fade-out, and the end of that closes this
 * popup. The localized strings are loaded before the first fade begins.
 */
#include "app/login/LogoUI.h"

#include "base/Deployment.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/io/TextureCache.h"
#include "engine/scene/Director.h"
#include "scene/SceneController.h"

using namespace engine::actions;

namespace {

constexpr const char* kLogoFile = "res/CommonUI/Logo.png";
constexpr float kFadeSeconds = 1.5f;

}  // namespace

LogoUI* LogoUI::create() {
    return engine::make<LogoUI>();
}

LogoUI::LogoUI() : m_texture(engine::TextureCache::instance().load(kLogoFile)) {
    observe(Event::CloseLoading, [this] { CallbackChangeModuleFinish(); });
    observe(Event::DownloadFinished, [this] { configLoadOverCall(); });
    LocalizedStringConfigManager::loadingConfig(StringLocation::Game);

    auto* logo = ImageView::create(kLogoFile);
    engine::TextureCache::instance().remove(kLogoFile);
    // CallbackChangeModuleFinish() finds the image again by this name.
    logo->setName("LogoImage");
    logo->setPosition(engine::designSize().center());
    // Starts fully transparent, so that the fade-in has something to do.
    logo->setOpacity(0);
    addChild(logo);
    logo->runAction(sequence({fadeIn(kFadeSeconds), call([this] { CallbackLoadConfigsFinish(); })}));
}

LogoUI::~LogoUI() {
    engine::TextureCache::instance().remove(m_texture);
}

void LogoUI::CallbackLoadConfigsFinish() {
    goToModule(ModuleName::MODULE_LOGIN);
}

void LogoUI::CallbackChangeModuleFinish() {
    find("LogoImage")->runAction(sequence({fadeOut(kFadeSeconds), call([this] { CallbackCloseMySelf(); })}));
}

void LogoUI::CallbackCloseMySelf() {
    closePopup(this);
}

void LogoUI::CallbackUseInnerNet() {
    // The host has to be set before the module change, because LoginModule reads SERVER_HOST when
    // it connects.
    SERVER_HOST = deployment().testLoginServer;
    goToModule(ModuleName::MODULE_LOGIN);
}

void LogoUI::CallbackUseOutterNet() {
    SERVER_HOST = deployment().loginServer;
    goToModule(ModuleName::MODULE_LOGIN);
}
