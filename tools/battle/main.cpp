// tarvel-battle: plays battles without window or network and lists their steps. docs/battle.md has the formats.

#include <fmt/core.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include "data/tables/SkillConfigManager.h"
#include "data/tables/TableRow.h"
#include "engine/io/Files.h"
#include "tools/battle/BattleListing.h"

// The undefined-behaviour sanitizer shows the stack of its report, as the others do, and its first report ends the
// process.
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

namespace {

// Differs from 1, which main() returns when some battle could not be played.
constexpr int kUsageError = 2;
constexpr const char* kUsage = R"(Usage: tarvel-battle --config DIR [--repeat N] FILE...

Plays the battle in each FILE and prints its steps as one line of JSON.

  --config DIR  the folder of the design tables; only SkillConfig.json is read, and it may be missing
  --repeat N    plays each battle N times and prints it once
)";

struct Options {
    std::string configFolder;
    int repeat = 1;
    std::vector<std::string> files;
};

// Files and options may come in any order. Every option takes a value, so a lone `--config` at the
// end gives nullopt, as do an unknown option and a command line without files. A file name that
// begins with `--` is taken for an option.
std::optional<Options> parseOptions(std::span<char*> arguments) {
    Options options;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (!argument.starts_with("--")) {
            options.files.emplace_back(argument);
            continue;
        }
        if (++index == arguments.size()) return std::nullopt;
        const std::string_view value = arguments[index];
        if (argument == "--config") {
            options.configFolder = value;
        } else if (argument == "--repeat") {
            const auto [end, error] = std::from_chars(value.begin(), value.end(), options.repeat);
            // The end check refuses "5x", the error check refuses text and numbers too large for
            // an int, and the last one refuses 0 and below.
            if (error != std::errc() || end != value.end() || options.repeat < 1) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (options.files.empty()) return std::nullopt;
    return options;
}

void loadSkillTable(const std::string& folder) {
    std::error_code error;
    const auto path = std::filesystem::canonical(folder, error);
    // A folder that is missing or was not given is no error; the battles are then played without
    // loading the table.
    if (error) return;
    setTableFolder(path.string() + '/');
    SkillConfigManager::getInstance()->loadingConfig();
}

json::Value readBattle(const std::string& path) {
    std::ostringstream text;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file ends here
    // as well as one that cannot be opened.
    if (!(text << std::ifstream(path, std::ios::binary).rdbuf())) throw UnplayableBattle("the file cannot be read");
    auto battle = json::parse(text.view());
    if (!battle) throw UnplayableBattle("the file is not JSON");
    return std::move(*battle);
}

// Catches UnplayableBattle for each file, so one bad battle does not keep the later files from
// being played.
bool printBattle(const std::string& path, int repeat) {
    try {
        const auto battle = readBattle(path);
        // Starts at 1 because the printed listing below is the last of the N plays.
        for (int round = 1; round < repeat; ++round) listBattle(battle);
        fmt::print("{}\n", listBattle(battle));
        return true;
    } catch (const UnplayableBattle& error) {
        fmt::print(stderr, "{}: {}\n", path, error.what());
        // Takes the place of the listing on standard output, so each file still has its line
        // there. The text goes in unescaped and must hold no quotes or backslashes.
        fmt::print("{{\"error\":\"{}\"}}\n", error.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parseOptions({argv, argv + argc});
    if (!options) {
        fmt::print(stderr, "{}", kUsage);
        return kUsageError;
    }

    // BattleModule looks for the player's settings; a tool has no business in the player's folder.
    engine::files::setWritablePath("/dev/null");
    loadSkillTable(options->configFolder);

    bool allPlayed = true;
    // `&=` calls printBattle() even after a failure, where `&&` would skip the remaining files.
    for (const auto& path : options->files) allPlayed &= printBattle(path, options->repeat);
    return allPlayed ? 0 : 1;
}
