// What a command that changes a player costs the local server, with its world kept on disk, where each commit is
// synced before it is answered, and kept in memory alone.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "bench/Bounds.h"
#include "sandbox/core/Game.h"
#include "sandbox/core/Roles.h"
#include "sandbox/core/Tables.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCommands = 300;

// The median, in milliseconds, of a grant of gold to one player: one transaction, one row.
double commandMilliseconds(const std::string& dataDir) {
    sandbox::Game game({.dataDir = dataDir, .seed = 1});
    const auto login = game.handle(Command::GameLogin, 0, json::object({{"uid", "bench"}, {"server_id", 1}}));
    const auto player = json::getUInt64(login, "user_id");
    game.handle(Command::CreateRole, player,
                json::object({{"nick_name", "bench"}, {"sex", true}, {"hero_id", sandbox::starterHero}}));
    const auto grant = json::object({{"user_id", json::Value(Json::UInt64(player))}, {"gold", 1}});
    std::vector<double> milliseconds;
    for (int command = 0; command < kCommands; ++command) {
        const auto start = std::chrono::steady_clock::now();
        game.control("grant", grant);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    return milliseconds[milliseconds.size() / 2];
}

void CommandsThatChangeAPlayer(benchmark::State& state) {
    sandbox::loadTables(fs::read_symlink("/proc/self/exe").parent_path().parent_path());
    std::string folder = fs::temp_directory_path() / "tarvel-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return state.SkipWithError("no temporary folder");
    double kept = 0;
    double inMemory = 0;
    for (auto _ : state) {
        kept = commandMilliseconds(folder);
        inMemory = commandMilliseconds("");
    }
    fs::remove_all(folder);
    state.counters["command that changes a player, world in memory only, median ms"] = inMemory;
    state.counters["storing and syncing a command, median ms"] = kept - inMemory;
    bench::atMost(state, "command that changes a player, synced to world.db, median ms", kept, 5);
}

}  // namespace

BENCHMARK(CommandsThatChangeAPlayer)->Iterations(1)->Unit(benchmark::kMillisecond);
