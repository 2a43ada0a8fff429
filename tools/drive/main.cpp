/*
 * Reads the command line and plays either a Lua journey or a random monkey run in a
 * drive::Session, then ends with status 0 when it passed and 1 when it did not. A run may need the
 * process itself to start again: restart() then replaces it with a fresh copy, and whatever must
 * survive travels in the data directory or in options added to the command line. main() settles
 * the size, the account and the repeat line before a session is made, as the session is built from
 * those options. The functions with C linkage at the top are hooks that the dynamic loader's
 * callers and the sanitizers find by name.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Session.h"
#include "tools/drive/Totals.h"

// Keeps the GL driver mapped, so that LeakSanitizer still sees what it holds on to.
extern "C" int dlclose(void*) {
    // Zero is the answer for success, so a caller goes on as if the library had been closed.
    return 0;
}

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

// With a display, SDL opens the message bus, whose library keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

namespace fs = std::filesystem;

// The `session` part is handed to drive::Session, while the rest steers this program. A count of
// zero means that the option was not given, and repeatLine() then leaves it out.
struct Arguments {
    drive::Options session;
    std::string journey;
    std::string size = "640x960";
    // Empty until the option is given, which lets main() look into the script for the account.
    std::string account;
    std::string shotsDir;
    bool verbose = false;
    int monkeySteps = 0;
    bool hostile = false;
    int spoiltAnswers = 0;
    int kills = 0;
    int lost = 0;
    int skips = 0;
    bool forgetful = false;
    bool stopAfterLost = false;
    int damages = 0;
    // The first process is run 1, and restart() passes on the number raised by one.
    int run = 1;
    // JSON that playMonkey() wrote in the process before this one, with the figures reached so
    // far.
    std::string monkeyProgress;
};

// A count for the monkey against a sound server.
CLI::Option* addCount(CLI::App& app, const char* name, int& count, const char* what, CLI::Option* monkey,
                      CLI::Option* hostile) {
    // The option is returned so that others can depend on it, as the two flags that need --lost
    // do. Zero and negative counts are refused while parsing, so a count above zero is proof that
    // the option was given.
    return app.add_option(name, count, what)
        ->check(CLI::PositiveNumber)
        ->type_name("COUNT")
        ->needs(monkey)
        ->excludes(hostile);
}

void describeLossesAndSkips(CLI::App& app, Arguments& arguments, CLI::Option* monkey, CLI::Option* hostile) {
    auto* lost = addCount(app, "--lost", arguments.lost,
                          "Lose this many answers at random moments, the server dropping one once it has handled it "
                          "or holding it back while the connection closes, and check that nothing is done twice and "
                          "that the game's totals then agree with the server's",
                          monkey, hostile);
    app.add_flag("--forgetful-server", arguments.forgetful,
                 "With --lost, the server keeps no answers and does a repeat again, as one that cannot tell it: the "
                 "run must then fail once a purchase or an award is lost")
        ->needs(lost);
    app.add_flag("--stop-after-lost", arguments.stopAfterLost,
                 "With --lost, the server stops after each lost answer and stays stopped until the game is started "
                 "again: the comparison owed for it can never be made, and the run must fail")
        ->needs(lost);
    addCount(app, "--skips", arguments.skips,
             "Move the clocks this many times at random moments, by seconds to days, forward or back, start the game "
             "again on the moved clock, and check the totals after each",
             monkey, hostile);
}

void describe(CLI::App& app, Arguments& arguments) {
    // restart() adds its options to words that may already hold them from an earlier restart:
    // after two, the line has "--run 2" and then "--run 3", and the last must win. This has to
    // stand before the group and the options are made, as they take over the defaults at that
    // moment.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    auto* what = app.add_option_group("What to play");
    what->add_option("journey", arguments.journey, "A Lua script; see docs/journeys.md")->check(CLI::ExistingFile);
    auto* monkey = what->add_option("--monkey", arguments.monkeySteps, "Play this many steps at random")
                       ->check(CLI::PositiveNumber)
                       ->type_name("STEPS");
    // Exactly one of the two: giving both a journey and --monkey is refused, and so is giving
    // neither.
    what->require_option(1);
    auto* hostile =
        app.add_flag("--hostile", arguments.hostile, "The monkey plays against a server that spoils its answers")
            ->needs(monkey);
    app.add_option("--answers", arguments.spoiltAnswers,
                   "With --hostile, play on until this many answers are spoilt, sending every command now and then")
        ->check(CLI::PositiveNumber)
        ->type_name("COUNT")
        ->needs(hostile);
    addCount(app, "--kills", arguments.kills,
             "Kill the server and then the game this many times at random moments, start both again on what they "
             "stored, and check that the settings parse and that nothing the game was told is lost",
             monkey, hostile);
    describeLossesAndSkips(app, arguments, monkey, hostile);
    // The exclusion below finds --kills by its name, so that option has to be added before this
    // one.
    addCount(app, "--damage", arguments.damages,
             "Between restarts, this many times, cut short, zero or fill with noise a stored file of the game or the "
             "server, and check that the next start refuses it or falls back, naming it, and loses nothing else",
             monkey, hostile)
        ->excludes("--kills");
    app.add_option("--size", arguments.size, "640x960, or 640x1136 for the tall layouts")
        ->type_name("WxH")
        ->check([](const std::string& text) { return desktop::parseSize(text) ? "" : "write it like 640x960"; });
    app.add_option("--account", arguments.account, "Default: new, unless the script has a line \"-- account: veteran\"")
        ->check(CLI::IsMember({"new", "veteran"}));
    app.add_option("--seed", arguments.session.seed, "Seeds the game and the server");
    app.add_option("--data-dir", arguments.session.dataDir, "Keep the settings and the server's state here")
        ->type_name("DIR");
    app.add_option("--shots", arguments.shotsDir, "Save the journey's pictures here")->type_name("DIR");
    app.add_flag("--show", arguments.session.show, "Play in a window, at real speed");
    app.add_flag("--verbose", arguments.verbose, "Log more than warnings");
    // Handed from one run to the next by restart().
    app.add_option("--run", arguments.run)->group("");
    // An empty group name keeps an option out of the help, though it is still parsed.
    app.add_option("--progress", arguments.monkeyProgress)->group("");
    app.add_option("--time", arguments.session.startTime)->group("");
    app.add_option("--clock", arguments.session.clock)->group("");
    app.add_option("--phone-ahead", arguments.session.phoneAhead)->group("");
    // Unlike the flags above, this one takes a word, "true" or "false", so that restart() can also
    // pass on a plain no.
    app.add_option("--remove-data", arguments.session.removeDataDir)->group("");
}

// Looks only at the unbroken run of comment lines at the top of the script: the first line that
// does not start with "--", even a blank one, ends the search. The line must match to the letter.
// A file that cannot be opened gives no lines and so counts as a new account.
bool asksForVeteran(const std::string& journey) {
    std::ifstream script(journey);
    for (std::string line; std::getline(script, line) && line.starts_with("--");) {
        if (line == "-- account: veteran") return true;
    }
    return false;
}

// Ends the game and the server without warning, as a crash would, and plays the script again on what they stored.
[[noreturn]] void restart(drive::Session& session, const Arguments& arguments, std::vector<std::string> commandLine) {
    session.server().kill();
    // The server's clock goes on from what it stored, and the game's from where it stood.
    commandLine.insert(
        commandLine.end(),
        {"--data-dir", session.options().dataDir, "--run", std::to_string(arguments.run + 1), "--clock",
         std::to_string(engine::clock::seconds() + 1), "--phone-ahead", std::to_string(session.phoneAhead()),
         "--remove-data", session.options().removeDataDir ? "true" : "false"});
    // These point into the strings of `commandLine`, so they are gathered only after the last word
    // has been added: growing the vector could move the strings. execv() wants a null pointer at
    // the end.
    std::vector<char*> pointers;
    for (std::string& word : commandLine) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    // execv() throws away whatever still waits in the stdio buffers, so output printed before the
    // restart would be lost without this.
    std::fflush(nullptr);
    // The link in /proc leads to the running program itself, whatever name or directory it was
    // started from. On success nothing after this line runs, and no destructor does either.
    execv(fs::canonical("/proc/self/exe").c_str(), pointers.data());
    throw drive::Failure("Cannot restart");
}

// The words that play this run again from its start.
std::string repeatLine(const Arguments& arguments) {
    // For a monkey run of 500 steps with two kills and the seed 7, this gives "tarvel-drive --size
    // 640x960 --account new --seed 7 --monkey 500 --kills 2". The options that restart() adds are
    // left out, so the line printed by a later run still starts from the first one.
    std::string what = arguments.journey;
    if (what.empty()) {
        what = fmt::format("--monkey {}", arguments.monkeySteps);
        if (arguments.hostile) what += " --hostile";
        if (arguments.spoiltAnswers > 0) what += fmt::format(" --answers {}", arguments.spoiltAnswers);
        if (arguments.kills > 0) what += fmt::format(" --kills {}", arguments.kills);
        if (arguments.lost > 0) what += fmt::format(" --lost {}", arguments.lost);
        if (arguments.forgetful) what += " --forgetful-server";
        if (arguments.stopAfterLost) what += " --stop-after-lost";
        if (arguments.skips > 0) what += fmt::format(" --skips {}", arguments.skips);
        if (arguments.damages > 0) what += fmt::format(" --damage {}", arguments.damages);
    }
    return fmt::format("tarvel-drive --size {} --account {} --seed {} {}", arguments.size,
                       arguments.session.veteran ? "veteran" : "new", arguments.session.seed, what);
}

void reportFailure(drive::Session& session, const Arguments& arguments, const std::string& error) {
    const std::string name = arguments.journey.empty() ? "monkey" : fs::path(arguments.journey).stem();
    // The process id keeps runs side by side from overwriting each other's picture. It stays the
    // same over a restart, as execv() keeps it.
    const fs::path picture = fs::temp_directory_path() / fmt::format("tarvel-{}-{}.png", name, getpid());
    session.shot(picture);
    fmt::print(stderr, "On screen:\n{}\n{}\n\nPicture: {}\nTo repeat: {}\n", drive::describeScene(), error,
               picture.string(), arguments.session.repeatLine);
}

bool playMonkey(const Arguments& arguments, std::vector<std::string> commandLine) {
    // Text that does not parse gives an empty value in place of earlier progress.
    const json::Value earlier = json::parse(arguments.monkeyProgress).value_or(json::Value());
    const auto modules = json::getInts(earlier, "modules");
    json::Value damage = json::member(earlier, "damage");
    drive::Options options = arguments.session;
    // This is handed the copy of the options that the session is built from on the next line, so
    // it has to come first. The same `damage` value then goes into the monkey's progress.
    drive::Damage::beforeStart(damage, options);
    drive::Session session(options);
    // The progress is filled by position, from the keys that `soFar` below is written with. A
    // figure added to one place but not to the other would be lost, or start over, at every
    // restart.
    drive::Monkey monkey(session, arguments.session.seed, arguments.hostile,
                         {json::getInt(earlier, "steps"),
                          json::getInt(earlier, "faults"),
                          {modules.begin(), modules.end()},
                          json::getInt(earlier, "kills"),
                          json::getInt(earlier, "checked"),
                          json::member(earlier, "told"),
                          json::getInt(earlier, "restarts"),
                          json::getBool(earlier, "lostTheWayHome"),
                          damage,
                          json::getInt(earlier, "lost"),
                          json::getInt(earlier, "skips"),
                          drive::totals::Tally::fromJson(json::member(earlier, "compared"))});
    monkey.loseAnswers(arguments.lost, arguments.forgetful, arguments.stopAfterLost);
    monkey.skipTimes(arguments.skips);
    // A reference, so the figures read after play() are those it ended with.
    const drive::Monkey::Progress& progress = monkey.progress();
    try {
        // False is not a failure: it means that the run has to go on in a new process. Failures
        // arrive as exceptions, and true means that the run is complete.
        if (!monkey.play(arguments.monkeySteps, arguments.spoiltAnswers, arguments.kills, arguments.damages)) {
            const auto soFar = json::object({{"steps", progress.steps},
                                             {"faults", progress.faults},
                                             {"modules", json::array(progress.modules)},
                                             {"kills", progress.kills},
                                             {"checked", progress.checked},
                                             {"told", progress.told},
                                             {"restarts", progress.restarts},
                                             {"lostTheWayHome", progress.lostTheWayHome},
                                             {"damage", progress.damage},
                                             {"lost", progress.lost},
                                             {"skips", progress.skips},
                                             {"compared", progress.compared.toJson()}});
            // Progress from an earlier restart may still stand further up the line, and the parser
            // takes this later one.
            commandLine.insert(commandLine.end(), {"--progress", json::write(soFar)});
            // It returns in no case: if the new process cannot be started, it throws, and the
            // handler below reports that like any other failure of the run.
            restart(session, arguments, commandLine);
        }
    } catch (const std::exception& failure) {
        reportFailure(session, arguments, "The last steps:\n" + monkey.trail() + failure.what());
        return false;
    }
    fmt::print("{} steps, {} spoiled answers, {} modules entered", progress.steps, progress.faults,
               progress.modules.size());
    // These parts appear only for what was asked for, except the restarts to find the way home,
    // which appear whenever there were some.
    if (arguments.kills > 0) fmt::print(", {} kills, {} checked", progress.kills, progress.checked);
    if (progress.restarts > 0) fmt::print(", {} started again to find the way home", progress.restarts);
    if (arguments.lost > 0) fmt::print(", {} lost answers", progress.lost);
    if (arguments.skips > 0) fmt::print(", {} clock skips", progress.skips);
    if (arguments.damages > 0) fmt::print(", {}", drive::Damage(progress.damage).summary());
    fmt::print(", {}\n", progress.compared.summary());
    return true;
}

bool playJourney(const Arguments& arguments, const std::vector<std::string>& commandLine) {
    drive::Session session(arguments.session);
    // The callback holds references to the session, the arguments and the command line, all of
    // which outlive the journey. The run number tells the script's later runs from its first.
    drive::Journey journey(session,
                           {arguments.shotsDir, arguments.run, [&] { restart(session, arguments, commandLine); }});
    auto error = journey.play(arguments.journey);
    try {
        // Compared only after a journey without an error, so that the first thing that went wrong
        // is the one reported.
        if (!error) journey.compareAtTheEnd();
    } catch (const drive::Failure& failure) {
        error = fmt::format("{}: at the end: {}", arguments.journey, failure.what());
    }
    if (error) {
        reportFailure(session, arguments, *error);
        return false;
    }
    // A failure here gets only its message, without the picture and the screen's text that
    // reportFailure() would add.
    try {
        session.finish();
    } catch (const drive::Failure& failure) {
        fmt::print(stderr, "{}: after the end: {}\n", arguments.journey, failure.what());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays a journey through the real game, offscreen, against a local server of its own.");
    Arguments arguments;
    describe(app, arguments);
    // On a wrong option, or when only the help was asked for, this macro returns from main() with
    // the parser's own status.
    CLI11_PARSE(app, argc, argv);

    if (arguments.verbose) engine::log::setLevel(engine::log::Level::Debug);
    // The optional is opened without a test because the check on --size has already refused text
    // that does not parse.
    arguments.session.size = *desktop::parseSize(arguments.size);
    arguments.session.veteran =
        arguments.account.empty() ? asksForVeteran(arguments.journey) : arguments.account == "veteran";
    // repeatLine() reads the account from `session.veteran`, so this follows the lines that set
    // it. It must also come before the session is made, since the options carry the text along.
    arguments.session.repeatLine = repeatLine(arguments);
    bool passed = false;
    try {
        if (!arguments.shotsDir.empty()) fs::create_directories(arguments.shotsDir);
        // The words as they were given, program name included, since restart() passes them on with
        // its own added at the end.
        const std::vector<std::string> commandLine(argv, argv + argc);
        // Whatever the two players do not catch themselves, such as a session that cannot start,
        // ends in the handler below. `passed` is then still false, and the status is 1.
        passed = arguments.journey.empty() ? playMonkey(arguments, commandLine) : playJourney(arguments, commandLine);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tarvel-drive: {}\n", failure.what());
    }
    return passed ? 0 : 1;
}
