#include "tools/drive/Session.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/platform/GameApplication.h"
#include "base/Deployment.h"
#include "base/SoundController.h"
#include "base/TarvelTime.h"
#include "data/player/UserInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/UpdateManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Window.h"
#include "net/Net.h"
#include "net/TarvelNotificationQueue.h"
#include "scene/SceneController.h"
#include "tools/drive/Screen.h"

namespace drive {
namespace {

using namespace std::chrono_literals;

constexpr float kLongestSettle = 60;

std::string makeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "tarvel-drive-XXXXXX";
    if (!mkdtemp(path.data())) throw Failure("Cannot make " + path);
    return path;
}

json::Value plainValue(const engine::Object* payload) {
    if (const auto* number = dynamic_cast<const engine::Integer*>(payload)) return number->value();
    if (const auto* flag = dynamic_cast<const engine::Bool*>(payload)) return flag->value();
    if (const auto* text = dynamic_cast<const engine::String*>(payload)) return text->value();
    return {};
}

}  // namespace

Session::Session(Options options)
    : m_options(std::move(options)),
      m_crashReport(m_options.repeatLine.empty() ? "" : "To repeat: " + m_options.repeatLine),
      m_serverTime(m_options.startTime),
      m_phoneAhead(m_options.phoneAhead),
      m_allowedWarnings(m_options.allowedWarnings) {
    if (m_options.dataDir.empty()) {
        m_options.dataDir = makeTemporaryFolder();
        m_options.removeDataDir = true;
    }
    m_options.dataDir = std::filesystem::absolute(m_options.dataDir);
    setenv("TZ", "UTC", 1);
    tzset();
    if (!m_options.show) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
        // The software renderer draws on the calling thread: our frames are small, and its helper threads would
        // only compete with the tests that run beside this one.
        setenv("LP_NUM_THREADS", "0", 0);
    }
    engine::files::setWritablePath(m_options.dataDir);
    // The server is new, so whatever the game keeps of a role is of another one, even under the same ids.
    UserInfo::getInstance()->forgetWhoSignedIn();
    engine::clock::freeze(m_options.startTime * 1000);
    engine::random::seed(m_options.seed);
    srand48(m_options.seed);

    m_server = std::make_unique<sandbox::ChildServer>(sandbox::ChildServer::Options{
        .dataDir = m_options.dataDir + "/server",
        .veteran = m_options.veteran,
        .controls = true,
        .seed = m_options.seed,
        .frozenTime = m_options.startTime,
    });
    // A world that has been played before has moved its clock on: the game's goes on from there, or from where it
    // stood when the run before ended.
    m_serverTime = json::getInt64(control("clock", json::object({{"advance", 0}})), "now", m_options.startTime);
    engine::clock::freeze(m_options.clock.value_or(m_serverTime + m_phoneAhead) * 1000);
    // Nor does the game know this server's clock yet: it takes it from the first answer.
    TarvelTime::getInstance()->forget();
    Deployment settings;
    desktop::useLocalServer(settings, *m_server);
    setDeployment(settings);

    m_window = engine::Window::open({.title = "Tarvel", .size = m_options.size, .offscreen = !m_options.show});
    if (!m_window) throw Failure("No GL context can be had");

    watchLog();
    m_host = std::make_unique<desktop::Host>(engine::Director::instance().frameSize(), "journey");
    watchTraffic();
    m_watchdog = std::make_unique<Watchdog>(kLongestFrame,
                                            m_options.repeatLine.empty() ? "" : "To repeat: " + m_options.repeatLine);
}

Session::~Session() {
    m_watchdog.reset();
    m_host.reset();
    Net::getInstance()->setSendMonitor(nullptr);
    engine::NotificationCenter::instance().setMonitor(nullptr);
    SoundController::GetInstance()->setEffectMonitor(nullptr);
    engine::log::setSink(m_previousSink);
    m_server.reset();
    // What runs after the session, a server of its own among them, runs on the real clock: a clock left standing in
    // the past would put the game's time of that server as far ahead of its own, and keep it there.
    engine::clock::useSystemTime();

    std::error_code ignored;
    if (m_options.removeDataDir) std::filesystem::remove_all(m_options.dataDir, ignored);
}

void Session::frame() {
    m_watchdog->pet();
    engine::clock::advance(kFrame);
    keepServerTime();
    engine::Director::instance().update(kFrame);
    awaitOutsideWorld();

    if (m_options.show) {
        m_window->pumpEvents();
        engine::Director::instance().draw();
        m_window->present();
        std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
    }
    checkWarnings();
    m_watchdog->pet();
}

void Session::advance(float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) frame();
}

void Session::settle() {
    // A switch that an answer asks for shows only in the frame after it.
    constexpr int kQuietFrames = 3;
    int quiet = 0;
    const auto isQuiet = [&] {
        const bool busy = !Net::getInstance()->isIdle() || SceneController::getInstance()->isSwitching();
        quiet = busy && engine::Director::instance().isAnimating() ? 0 : quiet + 1;
        return quiet > kQuietFrames;
    };
    waitUntil(isQuiet, "the requests to end", kLongestSettle);
    if (m_onSettled) m_onSettled();
}

void Session::waitUntil(const std::function<bool()>& condition, const std::string& what, float seconds) {
    for (long frames = std::lround(seconds / kFrame); !condition(); --frames) {
        if (frames <= 0) throw Failure(fmt::format("Waited {} s for {}", seconds, what));
        frame();
        yieldRealTime();
    }
}

void Session::yieldRealTime() {
    // What is awaited may be a push, which comes over the socket in real time: frames alone can run out before a
    // busy server has written it.
    std::this_thread::sleep_for(1ms);
}

engine::Node* Session::wait(const std::string& path, float seconds) {
    waitUntil([&] { return visible(path); }, '"' + path + '"', seconds);
    return get(path);
}

bool Session::skipTime(std::int64_t seconds) {
    if (seconds >= 0) {
        // The game's clock first: an answer that arrives meanwhile carries the server's time from before the skip,
        // which the game takes as no news, where one from after it would be counted on top of the skip for good.
        engine::clock::advance(static_cast<double>(seconds));
        if (m_server->isRunning()) {
            m_server->control("clock", json::object({{"advance", seconds}}));
            m_serverTime += seconds;
        }
    } else {
        // The server's first, for the same reason; it refuses to go back, and then neither moves. While it is
        // stopped the game's cannot go back alone either.
        if (!m_server->isRunning()) return false;
        try {
            m_server->control("clock", json::object({{"advance", seconds}}));
        } catch (const std::runtime_error&) {
            return false;
        }
        m_serverTime += seconds;
        // No time passes backwards: on the game's side it is the time of day set back.
        engine::clock::setTimeOfDayBy(static_cast<double>(seconds));
    }
    frame();
    return true;
}

void Session::moveGameClock(std::int64_t seconds) {
    m_phoneAhead += seconds;
    engine::clock::setTimeOfDayBy(static_cast<double>(seconds));
    frame();
}

void Session::loseContext() {
    if (!m_window->recreateContext()) throw Failure("No new GL context can be had");
    GameApplication::surfaceCreated(m_options.size);
}

void Session::open(ModuleName module) {
    SceneController::getInstance()->changToModule(module);
    settle();
}

engine::Node* Session::get(const std::string& path) const {
    engine::Node* node = findNode(path);
    if (!node) throw Failure("There is no \"" + path + '"');
    return node;
}

bool Session::visible(const std::string& path) const {
    return isShown(findNode(path));
}

std::string Session::text(const std::string& path) const {
    return textOf(get(path));
}

ModuleName Session::module() const {
    return SceneController::getInstance()->getCurrentModule();
}

void Session::shot(const std::string& path) {
    if (path.empty()) {
        engine::Director::instance().draw();
    } else if (!m_window->saveScreenshot(std::filesystem::absolute(path))) {
        throw Failure("Cannot write " + path);
    }
}

json::Value Session::request(Command command) const {
    const auto body = m_requests.find(command);
    return body == m_requests.end() ? json::Value() : json::parse(body->second).value_or(json::Value());
}

json::Value Session::answer(Command command) const {
    return json::parse(json::asString(lastPayload(command))).value_or(json::Value());
}

int Session::posted(NotificationId id) const {
    const auto posts = m_posts.find(id.name());
    return posts == m_posts.end() ? 0 : posts->second.count;
}

json::Value Session::lastPayload(NotificationId id) const {
    const auto posts = m_posts.find(id.name());
    return posts == m_posts.end() ? json::Value() : posts->second.lastPayload;
}

void Session::allowWarning(std::string text) {
    const std::lock_guard lock(m_warningsMutex);
    m_allowedWarnings.push_back(std::move(text));
}

std::vector<std::string> Session::allowedWarningsLogged() {
    const std::lock_guard lock(m_warningsMutex);
    return m_allowedWarningsLogged;
}

json::Value Session::control(const std::string& name, const json::Value& arguments) {
    return m_server->control(name, arguments);
}

void Session::checkWarnings() {
    const std::lock_guard lock(m_warningsMutex);
    std::string report;
    for (const std::string& warning : std::exchange(m_warnings, {})) report += "\n  " + warning;
    if (!report.empty()) throw Failure("Unexpected warning:" + report);
}

void Session::finish() {
    // A warning from the network's thread may arrive after the last word, and destructors may warn too.
    checkWarnings();
    m_host.reset();
    checkWarnings();
}

void Session::watchLog() {
    m_previousSink = engine::log::setSink([this](engine::log::Level level, const std::string& message) {
        if (level < engine::log::Level::Warning)
            return static_cast<void>(std::fprintf(stderr, "%s\n", message.c_str()));

        const std::lock_guard lock(m_warningsMutex);
        const auto isPartOfIt = [&](const std::string& text) { return message.find(text) != message.npos; };
        if (std::ranges::none_of(m_allowedWarnings, isPartOfIt)) return m_warnings.push_back(message);
        // A hostile monkey expects every warning, and logs a great many of them.
        constexpr std::size_t kMostKept = 1000;
        if (m_allowedWarningsLogged.size() == kMostKept) m_allowedWarningsLogged.erase(m_allowedWarningsLogged.begin());
        m_allowedWarningsLogged.push_back(message);
    });
}

void Session::watchTraffic() {
    Net::getInstance()->setSendMonitor([this](Command command, const std::string& body) {
        m_sent.push_back(command);
        m_requests[command] = body;
    });
    engine::NotificationCenter::instance().setMonitor([this](std::string_view name, engine::Object* payload) {
        Posts& posts = m_posts[std::string(name)];
        ++posts.count;
        posts.lastPayload = plainValue(payload);
    });
    SoundController::GetInstance()->setEffectMonitor([this](std::string_view key) { m_sounds.emplace_back(key); });
}

void Session::awaitOutsideWorld() {
    m_host->channel().finishAnswering();

    // An answer can come behind more pushes than the hand-over queue holds, and the receive thread reads on only once
    // the main thread has taken them: this hands them over as frames would, without the time, and counts a server
    // that is still sending as one that answers.
    auto* queue = TarvelNotificationQueue::getInstance();
    awaitAnswer(
        [this] {
            return engine::UpdateManager::isAnyWorking() || (m_awaitsAnswers && Net::getInstance()->isAwaitingAnswer());
        },
        [queue] {
            if (!queue->handOverBudget().isWaiting()) return false;
            queue->notificationMove();
            queue->postNotifications();
            return true;
        },
        [this] { m_watchdog->pet(); }, [this] { return m_sent.empty() ? 0 : static_cast<int>(m_sent.back()); });
}

void awaitAnswer(const std::function<bool()>& awaiting, const std::function<bool()>& handOver,
                 const std::function<void()>& meanwhile, const std::function<int()>& command, AnswerBounds bounds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto lastWord = start;
    while (awaiting()) {
        const auto now = Clock::now();
        if (handOver()) lastWord = now;
        if (now - lastWord > bounds.silence) throw Failure(fmt::format("The server does not answer {}", command()));
        if (now - start > bounds.whole) {
            throw Failure(fmt::format("The server does not answer {}: it has kept pushing for {} s without answering",
                                      command(),
                                      std::chrono::duration_cast<std::chrono::seconds>(bounds.whole).count()));
        }
        std::this_thread::sleep_for(100us);
        meanwhile();
    }
}

void Session::keepServerTime() {
    const std::int64_t now = engine::clock::seconds();
    const std::int64_t wanted = now - m_phoneAhead;
    if (wanted == m_serverTime || !m_server->isRunning()) return;
    if (wanted < m_serverTime) {
        // Its clock does not go back: only the game's has.
        m_phoneAhead = now - m_serverTime;
        return;
    }
    m_server->control("clock", json::object({{"advance", wanted - std::exchange(m_serverTime, wanted)}}));
}

}  // namespace drive
