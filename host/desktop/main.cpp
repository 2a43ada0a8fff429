/*
 * Reads the command line into Options and plays one game from it. play settles the writable folder
 * first, then the deployment settings, the local server, the window and last the host, as later
 * steps use the earlier ones. runFrames drives the Director until the window closes or the game
 * ends; then the host, the server and the window go, in that order. Exceptions from play end in
 * main, which prints them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "base/Client.h"
#include "base/Deployment.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Window.h"
#include "host/desktop/Host.h"
#include "sandbox/launch/ChildServer.h"

// This glibc lays out the dynamic thread-local blocks of the GL driver in a way that the compiler's leak checker
// misreads, and it crashes while stopping the threads. Static thread-local storage and the heap are still checked.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The undefined-behaviour sanitizer shows the stack of its report, as the others do, and its first report ends the
// process.
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

namespace {

constexpr int kExitNoDisplay = 3;

// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float kLongestStep = 0.25f;

// The defaults are what a start without arguments gets. An empty server, settingsFile or dataDir
// means that the option was not given.
struct Options {
    std::string size = "640x960";
    std::string server;
    std::string settingsFile;
    std::string dataDir;
    channel::PayResult payResult = channel::PayResult::Paid;
    bool veteran = false;
    bool verbose = false;
};

// Binds the options by reference, so they must live until the command line has been parsed.
void describe(CLI::App& app, Options& options) {
    const std::map<std::string, channel::PayResult> payResults{{"pay", channel::PayResult::Paid},
                                                               {"quit", channel::PayResult::Abandoned},
                                                               {"fail", channel::PayResult::Failed}};

    app.set_version_flag("--version", "Tarvel " + getVersionString());
    // An empty string from the check accepts the value, and any other is the error shown.
    // "640x960" passes; "640x960p" has a character too many and "0x960" no width, so both are
    // refused.
    app.add_option("--size", options.size, "The window's size; a tall one, such as 640x1136, gets the tall layouts")
        ->type_name("WxH")
        ->check([](const std::string& text) { return desktop::parseSize(text) ? "" : "write it like 640x960"; });
    app.add_option("--server", options.server, "Use this login server instead of the local one")
        ->type_name("HOST:PORT");
    app.add_option("--settings", options.settingsFile, "Use these deployment settings, and no local server")
        ->check(CLI::ExistingFile);
    app.add_option("--data-dir", options.dataDir, "Keep the settings and the saved game here")->type_name("DIR");
    app.add_option("--pay", options.payResult, "What the stand-in payment service does: pay, quit or fail")
        ->transform(CLI::CheckedTransformer(payResults).description(""))
        ->type_name("RESULT");
    app.add_flag("--veteran", options.veteran, "Play an account with every feature open, kept apart from your own");
    app.add_flag("--verbose", options.verbose, "Log more than warnings");
}

void runFrames(engine::Window& window) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    auto& director = engine::Director::instance();
    auto lastFrame = Clock::now();
    while (window.pumpEvents() && !director.hasEnded()) {
        const auto now = Clock::now();
        // The exchange yields the last frame's time and stores this one's in the same step. A
        // stall of 2 seconds reaches the game as 0.25.
        director.update(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), kLongestStep));
        // The Director is updated even when nothing is drawn, so game time runs on.
        if (director.isAnimating()) {
            director.draw();
            window.present();
        }
        // Sleeps for what the frame's work left of its interval: 20 ms less 5 ms of work is 15 ms.
        // After a longer frame the difference is negative and sleep_for returns at once.
        std::this_thread::sleep_for(Seconds(director.frameInterval()) - (Clock::now() - now));
    }
}

int play(const Options& options) {
    if (options.verbose) engine::log::setLevel(engine::log::Level::Debug);
    if (!options.dataDir.empty()) engine::files::setWritablePath(std::filesystem::absolute(options.dataDir));
    // Comes after --data-dir, so the veteran folder lies within the chosen one. Both must be
    // settled before the server and the host build their paths from the writable folder.
    if (options.veteran) engine::files::setWritablePath(engine::files::writablePath() + "veteran");

    // Only a load can leave this empty; the defaults always give a value.
    auto settings = options.settingsFile.empty() ? Deployment() : Deployment::load(options.settingsFile);
    if (!settings) throw std::runtime_error(options.settingsFile + " is not a JSON object; see docs/network.md");

    // With only --server, the local server still runs for its web pages. It comes up while the window opens.
    std::future<std::unique_ptr<sandbox::ChildServer>> starting;
    if (options.settingsFile.empty()) {
        // The capture is evaluated on this thread, so the folder is read before the new thread
        // runs. An exception in there comes out of get(). If play returns early, the future's
        // destructor waits for the start to finish.
        starting = std::async(std::launch::async, [options = sandbox::ChildServer::Options{
                                                       engine::files::writablePath() + "server", options.veteran}] {
            return std::make_unique<sandbox::ChildServer>(options);
        });
    }

    // The size can be dereferenced because the option's check has parsed it already, and the
    // default parses too.
    const auto window = engine::Window::open({.title = "Tarvel", .size = *desktop::parseSize(options.size)});
    if (!window || window->isOffscreen()) {
        std::fputs("tarvel: no window can be opened here\n", stderr);
        return kExitNoDisplay;
    }

    // Declared before the host and so destroyed after it: the game can still reach its server
    // while it shuts down.
    std::unique_ptr<sandbox::ChildServer> server;
    if (starting.valid()) {
        server = starting.get();
        desktop::useLocalServer(*settings, *server);
    }
    // Must follow useLocalServer, which sets both login addresses too and would undo this choice.
    if (!options.server.empty()) settings->loginServer = settings->testLoginServer = options.server;
    // Has to precede the host, whose constructor launches the game.
    setDeployment(*settings);

    desktop::Host host(engine::Director::instance().frameSize());
    host.channel().setPayResult(options.payResult);
    window->onMinimized = [&](bool minimized) { minimized ? host.pause() : host.resume(); };
    runFrames(*window);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Tarvel, a card role-playing game. The mouse is your finger, and Escape the back key.");
    Options options;
    describe(app, options);
    // Returns from main by itself on a bad argument, and also after --help or --version.
    CLI11_PARSE(app, argc, argv);

    // Catching here makes the stack unwind, so the destructors of the host and the server run; an
    // uncaught exception need not do that.
    try {
        return play(options);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "tarvel: %s\n", failure.what());
        return 1;
    }
}
