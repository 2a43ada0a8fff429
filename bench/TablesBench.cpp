#include <json/reader.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "bench/Bounds.h"
#include "data/tables/TableList.h"
#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> tableFiles(const fs::path& gameFolder) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(gameFolder / "res/Config")) {
        // A scripted battle is not a table.
        if (entry.path().filename().string().starts_with("CustomizationBattleConfig")) continue;
        paths.push_back(entry.path());
    }
    return paths;
}

// Reads and parses the files, and makes no records.
void parseOnly(const std::vector<std::string>& paths) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    for (const std::string& path : paths) {
        const std::string text = engine::files::read(path).value();
        Json::Value root;
        benchmark::DoNotOptimize(reader->parse(text.data(), text.data() + text.size(), &root, nullptr));
    }
}

template <class Work>
double milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The two take turns and the best run of each counts, so that a busy machine does not tilt the ratio.
void LoadAllTables(benchmark::State& state) {
    const fs::path gameFolder = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    engine::files::setResourceRoot(gameFolder);
    const std::vector<std::string> paths = tableFiles(gameFolder);

    double whole = HUGE_VAL;
    double bare = HUGE_VAL;
    for (auto _ : state) {
        whole = std::min(whole, milliseconds(loadAllTables));
        bare = std::min(bare, milliseconds([&paths] { parseOnly(paths); }));
    }
    state.counters["milliseconds"] = whole;
    bench::atMost(state, "times parsing the files with jsoncpp", whole / bare, 1.5);
}
BENCHMARK(LoadAllTables);

}  // namespace
