/*
 * Runs the local server: reads the options, opens the game port and the web port, prints both,
 * then loads the tables and the world and runs the TcpServer loop on them. An exception from parse
 * or serve reaches main, which prints its message and returns 1. The game, the gateway and the two
 * servers are locals of serve, destroyed in the reverse of the order they are declared in, so that
 * order matters.
 */
#include <fmt/core.h>

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "base/Deployment.h"
#include "engine/core/Log.h"
#include "sandbox/core/Tables.h"
#include "sandbox/launch/ControlToken.h"
#include "sandbox/transport/Gateway.h"
#include "sandbox/transport/TcpServer.h"
#include "sandbox/transport/WebServer.h"

// The undefined-behaviour sanitizer shows the stack of its report, as the others do, and its first report ends the
// process.
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

namespace {

// The default ports in brackets repeat those in Options; change both together.
constexpr const char* usage = R"(usage: tarvel-sandbox [options]
A local stand-in for the game server and its web pages. It listens on 127.0.0.1 only.

  --port N          the game port (20000); 0 is any free one
  --http-port N     the port of the web pages (20080)
  --data-dir DIR    where the world is kept; without it nothing is
  --content DIR     the folder that holds res/ and server/ (the one above this program)
  --settings FILE   deployment settings, for the pre-login check code
  --veteran         a new account starts with every feature open
  --seed N          for the same luck every time
  --frozen-time N   the clock stands at this second until a control moves it
  --controls        accept test controls on the HTTP port, with the token in TARVEL_CONTROL_TOKEN (32
                    characters or more); without one, the server makes a token and shows it on its first line
  --until-eof       stop when the standard input ends
  --verbose         log more
)";

struct Options {
    // Each run has its own luck unless --seed replaces this.
    sandbox::WorldOptions world{.seed = std::random_device()()};
    std::uint16_t port = 20000;
    std::uint16_t httpPort = 20080;
    // For /opt/game/bin/tarvel-sandbox this is /opt/game: the first parent_path drops the
    // program's name, the second its folder.
    std::string content = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    bool controls = false;
    bool untilEof = false;
    bool help = false;
};

template <class Number>
Number toNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number in the type's range. For a uint16_t, "70000" is too large,
    // "80x" stops at the x and "" has no digits, so all three throw. Reading *end is valid even
    // past the last digit, as a std::string's data ends with a null.
    if (error != std::errc() || *end != '\0') throw std::runtime_error(fmt::format("\"{}\" is not a fit number", text));
    return number;
}

// Takes effect at once, while the options are still being read, and leaves nothing in Options.
void useSettings(const std::string& path) {
    const auto settings = Deployment::load(path);
    if (!settings) throw std::runtime_error(path + " cannot be read as a JSON object");
    setDeployment(*settings);
}

Options parse(int count, char** words) {
    Options options;
    for (int i = 1; i < count; ++i) {
        const std::string name = words[i];
        // Moves i on to the next word, so that the loop does not take the value for an option. It
        // must be called once, and only for an option that has a value.
        const auto value = [&]() -> std::string {
            if (++i == count) throw std::runtime_error(name + " needs a value");
            return words[i];
        };
        // clang-format off
        if (name == "--port") options.port = toNumber<std::uint16_t>(value());
        else if (name == "--http-port") options.httpPort = toNumber<std::uint16_t>(value());
        else if (name == "--data-dir") options.world.dataDir = value();
        else if (name == "--content") options.content = value();
        else if (name == "--settings") useSettings(value());
        else if (name == "--veteran") options.world.veteran = true;
        else if (name == "--seed") options.world.seed = toNumber<std::uint64_t>(value());
        else if (name == "--frozen-time") options.world.frozenTime = toNumber<std::uint32_t>(value());
        else if (name == "--controls") options.controls = true;
        else if (name == "--until-eof") options.untilEof = true;
        else if (name == "--verbose") engine::log::setLevel(engine::log::Level::Info);
        else if (name == "--help") options.help = true;
        else throw std::runtime_error(fmt::format("unknown option {}; try --help", name));
        // clang-format on
    }
    return options;
}

// Listens before it loads, so that whoever started it can go on at once: the game's first requests wait in the
// listening queue for the world, and test controls wait for it in TcpServer::call.
void serve(const Options& options) {
    // The token that whoever started us handed over, or else a new one, which the first line shows.
    const char* handed = std::getenv(sandbox::controlTokenVariable);
    // A variable that is set but empty counts as none.
    const bool makesToken = options.controls && !(handed && *handed);
    // Without --controls a handed token is ignored. In the last case handed cannot be null, as
    // makesToken would then be true.
    const std::string token = !options.controls ? "" : makesToken ? sandbox::newControlToken() : handed;
    if (options.controls && token.size() < sandbox::shortestControlToken) {
        throw std::runtime_error(
            fmt::format("the control token in {} is too short: it needs {} characters or more, "
                        "such as 128 random bits in hex; without the variable the server makes one",
                        sandbox::controlTokenVariable, sandbox::shortestControlToken));
    }

    // The connections in the server's loop use the gateway, so it outlives them.
    std::unique_ptr<sandbox::Game> game;
    // Built on *game, so it is declared after it and destroyed before it. Both stay null until the
    // tables are loaded.
    std::unique_ptr<sandbox::Gateway> gateway;
    sandbox::TcpServer tcp(options.port);
    if (options.untilEof) tcp.stopWhenInputEnds();

    // Can be called before the world is loaded. It holds gateway by reference and reads it only
    // inside tcp.call, so it finds the one made later.
    const auto control = [&](const std::string& name, const json::Value& arguments) {
        json::Value result;
        tcp.call([&] { result = gateway->control(name, arguments); });
        return result;
    };
    const sandbox::WebServer web(options.httpPort, options.controls ? control : sandbox::WebServer::Control(), token);

    // The ports come from the servers and not from the options, where 0 means any free one.
    // ChildServer::awaitReady parses this line, so its wording and order must stay. A token that
    // was handed over is not printed.
    fmt::print("ready port={} http-port={}{}\n", tcp.port(), web.port(), makesToken ? " control-token=" + token : "");
    // Output to a pipe is held in a buffer; without the flush, whoever started the server would go
    // on waiting for the line.
    std::fflush(stdout);

    try {
        sandbox::loadTables(options.content);
        game = std::make_unique<sandbox::Game>(options.world);
        gateway = std::make_unique<sandbox::Gateway>(*game);
    } catch (...) {
        tcp.stop();  // or a control that came early would wait for ever
        throw;
    }
    tcp.run(*gateway);
}

}  // namespace

int main(int count, char** words) {
    // Otherwise a write to a closed connection or pipe would end the process. ChildServer closes
    // its end of our output after the first line.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const auto options = parse(count, words);
        options.help ? fmt::print("{}", usage) : serve(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarvel-sandbox: {}\n", error.what());
        return 1;
    }
}
