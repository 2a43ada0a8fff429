#include "host/desktop/Host.h"

#include <filesystem>

#include "app/download/DownResourceUI.h"
#include "app/platform/AnyPluginHandler.h"
#include "app/platform/GameApplication.h"
#include "base/Deployment.h"
#include "base/VNAnalyze.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "net/Net.h"
#include "resources/ResourceManager.h"
#include "sandbox/launch/ChildServer.h"

namespace desktop {

Host::Host(engine::Size surface, std::string uid)
    : m_channel(std::move(uid)), m_analytics(engine::files::writablePath() + kAnalyticsFile) {
    // res/ lies beside the folder that holds the programs.
    engine::files::setResourceRoot(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path());
    setDevice(&m_device);
    channel::setAgent(&m_channel);
    VNAnalyze::setSdk(&m_analytics);

    GameApplication::surfaceCreated(surface);
    AnyPluginHandler::getInstance()->init();
}

Host::~Host() {
    m_channel.finishAnswering();
    Net::getInstance()->stop();
    GameApplication::terminate();
    // The engine's caches empty below; the registry of single pictures must not outlive them, or the next game in
    // this process would believe their sheets loaded.
    ResourceManager::getInstance()->rmAllLonelyPNG();
    engine::Director::instance().reset();
    // After the scenes, whose screens may still send a word as they go. The next game starts from its own login, and
    // asks for the table package again, at the host of its own settings.
    Net::getInstance()->end();
    DownResourceUI::forgetUpdate();
    AnyPluginHandler::getInstance()->unint();

    VNAnalyze::setSdk(nullptr);
    channel::setAgent(nullptr);
    setDevice(nullptr);
}

void Host::pause() {
    AnyPluginHandler::getInstance()->OnPause();
    GameApplication::current()->applicationDidEnterBackground();
}

void Host::resume() {
    AnyPluginHandler::getInstance()->OnResume();
    GameApplication::current()->applicationWillEnterForeground();
}

void useLocalServer(Deployment& settings, const sandbox::ChildServer& server) {
    settings.loginServer = settings.testLoginServer = server.address();
    settings.noticeHost = settings.configHost = server.webHost();
    settings.loginVerificationHost = settings.statisticsHost = server.webHost();
}

std::optional<engine::Size> parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &width, &height, &extra) != 2 || width < 1 || height < 1) return {};
    return engine::Size(width, height);
}

}  // namespace desktop
