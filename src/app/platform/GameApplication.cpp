/*
 * Launches the game on the first surface and afterwards takes it to the background, back again and
 * to its end. The single instance lives behind a file-level pointer, which also tells a first
 * surface from a later one. The deployment settings must be in place before the launch, which
 * reads the analytics key from them. Going to the background stops animation, music and network,
 * and coming back takes them up in the same order.
 */
#include "app/platform/GameApplication.h"

#include "app/Wiring.h"
#include "app/platform/AndroidEventListen.h"
#include "app/platform/AnyPluginHandler.h"
#include "base/Client.h"
#include "base/Deployment.h"
#include "base/TarvelTime.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "engine/audio/Audio.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/script/ScriptEngine.h"
#include "net/Net.h"
#include "scene/SceneController.h"
#include "toolkit/VNAutoLayoutController.h"

namespace {

GameApplication* application = nullptr;

}  // namespace

void GameApplication::surfaceCreated(engine::Size pixels) {
    auto& director = engine::Director::instance();
    if (application) {
        director.contextCreated();
        // Posted after contextCreated(), so observers run with the new context already announced
        // to the director.
        engine::NotificationCenter::instance().post("event_come_to_foreground");
        return;
    }

    director.setFrameSize(pixels);
    director.contextCreated();
    wireGame();
    // Set before the launch runs, so current() isn't null while the first scene is being made.
    application = new GameApplication;
    application->applicationDidFinishLaunching();
    // Called for the instance itself: its constructor subscribes to the events meant for the host.
    AndroidEventListen::getInstance();
}

GameApplication* GameApplication::current() {
    return application;
}

void GameApplication::terminate() {
    // The pointer is cleared before the destructor runs, so current() is null during the teardown,
    // a second call does nothing, and a later surface launches afresh.
    delete std::exchange(application, nullptr);
}

GameApplication::~GameApplication() {
    engine::audio::end();
    VNAnalyze::end();
    engine::Director::instance().end();
}

void GameApplication::applicationDidFinishLaunching() {
    VNAnalyze::startWithAppkey(deployment().analyticsAppKey, AnyPluginHandler::getInstance()->getUmengChannelName());
    VNAnalyze::setAppVersion("Ver " + getVersionString());

    auto& director = engine::Director::instance();
    director.setDesignSize(VNAutoLayoutController::getInstance()->getCurrentDisplaySize());
    director.setFrameInterval(1.0f / 30);
    engine::ScriptEngine::install();

    SceneController::getInstance()->changToScene(ModuleName::SCENE_LOGIN);
    m_launched = true;
}

void GameApplication::applicationDidEnterBackground() {
    VNAnalyze::applicationDidEnterBackground();
    engine::Director::instance().stopAnimation();
    engine::audio::pauseMusic();
    Net::getInstance()->stop();
    engine::Settings::instance().setInt("last_logined_background", serverTime());
}

void GameApplication::applicationWillEnterForeground() {
    VNAnalyze::applicationWillEnterForeground();
    engine::Director::instance().startAnimation();
    engine::audio::resumeMusic();
    // Until the launch is complete, only analytics, animation and music resume.
    if (!m_launched) return;
    UserInfo::getInstance()->creditWhatIsDue();
    Net::getInstance()->checkReconnect();
}
