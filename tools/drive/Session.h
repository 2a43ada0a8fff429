#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/ModuleName.h"
#include "base/Notifications.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "host/desktop/Host.h"
#include "sandbox/launch/ChildServer.h"
#include "tools/drive/Watchdog.h"

namespace engine {
class Window;
}

namespace drive {

/// Something that a player would have expected did not happen.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    bool veteran = false;
    engine::Size size{640, 960};
    unsigned seed = 1;
    /// Holds the settings and the server's state. Empty: a temporary folder.
    std::string dataDir;
    bool removeDataDir = false;
    /// In a real window, at real speed.
    bool show = false;
    /// When the server's world began: Wednesday 10 June 2026, 10:00 UTC. Its clock goes on from what it stored.
    std::int64_t startTime = 1'781'085'600;
    /// The game's clock at the start, when the run goes on from an earlier one. Empty: where the server's stands.
    std::optional<std::int64_t> clock;
    /// How far the game's clock stands ahead of the server's; negative once it has been set back, which the server's
    /// never is.
    std::int64_t phoneAhead = 0;
    /// The command line that plays this again, printed when a frame does not end or the driver crashes.
    std::string repeatLine;
    /// Warnings that hold one of these texts are expected from the start, as allowWarning() expects them later.
    std::vector<std::string> allowedWarnings;
};

/// How long, in real time, a frame waits for the outside world.
struct AnswerBounds {
    /// With not a word from the server: only a server that has been told to keep an answer back, or has hung, is
    /// silent this long.
    std::chrono::milliseconds silence{30'000};
    /// In all, pushes included: far above any real answer, however many pushes come before it.
    std::chrono::milliseconds whole{180'000};
};

/// Waits while `awaiting` holds. Each time round, `handOver` passes on what has come meanwhile and says whether
/// anything had, and `meanwhile` runs. Throws Failure, naming the `command` last sent, when the server is silent for
/// longer than the one bound or sends without answering for longer than the other.
void awaitAnswer(const std::function<bool()>& awaiting, const std::function<bool()>& handOver,
                 const std::function<void()>& meanwhile, const std::function<int()>& command, AnswerBounds bounds = {});

/// The real game against its own local server, on a clock that only frames move. Answers take no game time: a frame
/// waits for them. Whatever cannot be done throws Failure, and so does a warning in the log.
/// The game's singletons last, so a process holds one session. Paths are as in Screen.h.
class Session {
public:
    static constexpr float kFrame = 1.0f / 30;
    static constexpr float kPatience = 15;
    /// Real time. A frame, or anything else that the game does for the driver, that takes longer ends the process.
    static constexpr std::chrono::seconds kLongestFrame{20};

    explicit Session(Options options = {});
    ~Session();

    // Time
    void frame();
    void advance(float seconds);
    /// Runs frames until no request is open and no screen is about to change, and then runs what was set to run then.
    void settle();
    void setOnSettled(std::function<void()> action) { m_onSettled = std::move(action); }
    void waitUntil(const std::function<bool()>& condition, const std::string& what, float seconds = kPatience);
    // Gives the server and the receive thread a moment of real time, as a wait does after each frame.
    static void yieldRealTime();
    /// Runs frames until the node is shown.
    engine::Node* wait(const std::string& path, float seconds = kPatience);
    /// Moves both clocks at once, without the frames between, or neither when the server refuses, as it refuses to go
    /// back: false then. Forward, it is time passing, as while the phone slept: the game's time of day and its time
    /// passed both move. While the server is stopped the game's moves alone, and the server's follows once it runs.
    bool skipTime(std::int64_t seconds);
    /// Moves the game's time of day alone, forward or back, as when a phone's clock is set by hand: no time passes, and
    /// the server's clock stays where it stands.
    void moveGameClock(std::int64_t seconds);
    /// The server's clock, as the last frame left it.
    std::int64_t serverClock() const { return m_serverTime; }
    std::int64_t phoneAhead() const { return m_phoneAhead; }
    /// What a frame waits for: the store channel, downloads and, unless told otherwise, the server's answers.
    void awaitOutsideWorld();
    /// Off, frames go on while an answer is on its way: for looking at the game while the server keeps one back.
    void setAwaitsAnswers(bool awaits) { m_awaitsAnswers = awaits; }
    /// For a frame that the caller plays itself, as a benchmark does to time its parts: the watchdog, which watches
    /// each frame, now watches the next.
    void endFrame() { m_watchdog->pet(); }

    // Input. All of it goes through the real dispatch.
    /// From start-up to the home page, making a role if there is none.
    void login();
    /// Waits until a touch at the node's centre would reach it, taps, and settles.
    void tap(const std::string& path, float seconds = kPatience);
    /// As a quick finger does, a second tap in the same frame as the first, at the same point; then settles.
    void tapTwice(const std::string& path);
    bool canTap(const std::string& path) const;
    /// One frame follows; it does not settle.
    void tapAt(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.3f);
    /// Into the field that has the focus. "\n" is Enter and "\b" Backspace.
    void typeText(const std::string& text);
    void back();
    void shake();
    void pause();
    void resume();
    /// Takes the GL context away and gives the game a new one.
    void loseContext();
    /// Switches to a module as its button would, and settles.
    void open(ModuleName module);

    // Looking
    engine::Node* get(const std::string& path) const;
    bool visible(const std::string& path) const;
    std::string text(const std::string& path) const;
    ModuleName module() const;
    /// Draws a frame, and saves it unless the path is empty.
    void shot(const std::string& path);

    // What went on
    const std::vector<Command>& sent() const { return m_sent; }
    /// The keys of the sound effects played, in order.
    const std::vector<std::string>& sounds() const { return m_sounds; }
    /// The body last sent, or received, under that command; null when there was none.
    json::Value request(Command command) const;
    json::Value answer(Command command) const;
    /// How often it has been posted, and with which integer or text the last time.
    int posted(NotificationId id) const;
    json::Value lastPayload(NotificationId id) const;

    /// Warnings that hold this text are expected from now on.
    void allowWarning(std::string text);
    /// The expected warnings that have been logged so far.
    std::vector<std::string> allowedWarningsLogged();

    /// Runs one of the server's test controls (docs/local-server.md).
    json::Value control(const std::string& name, const json::Value& arguments = json::object());
    sandbox::ChildServer& server() { return *m_server; }
    desktop::Host& host() { return *m_host; }
    engine::Window& window() { return *m_window; }
    const Options& options() const { return m_options; }

    /// Throws if an unexpected warning has been logged since the last look.
    void checkWarnings();
    /// Closes the game, as a player quitting would, and throws if anything warned meanwhile. Nothing else may
    /// be asked of the session afterwards.
    void finish();

private:
    struct Posts {
        int count = 0;
        json::Value lastPayload;
    };

    void chooseAnOpenRealm();
    void watchLog();
    void watchTraffic();
    void keepServerTime();
    engine::Node* tappable(const std::string& path) const;
    void tap(const std::string& path, float seconds, int taps);

    Options m_options;
    CrashReport m_crashReport;
    std::int64_t m_serverTime;
    std::int64_t m_phoneAhead;
    std::function<void()> m_onSettled;
    std::unique_ptr<sandbox::ChildServer> m_server;
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<desktop::Host> m_host;
    std::unique_ptr<Watchdog> m_watchdog;

    std::vector<Command> m_sent;
    std::map<Command, std::string> m_requests;
    std::map<std::string, Posts, std::less<>> m_posts;
    std::vector<std::string> m_sounds;
    bool m_awaitsAnswers = true;

    std::mutex m_warningsMutex;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_allowedWarnings;
    std::vector<std::string> m_allowedWarningsLogged;
    engine::log::Sink m_previousSink;
};

}  // namespace drive
