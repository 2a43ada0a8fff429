// How long the content builder takes to bring res/ up to date after one layout is edited, and for a whole build
// with nothing cached. It works on a copy of the sources, with caches of its own, so the tree is never touched.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Bounds.h"

namespace {

namespace fs = std::filesystem;

// The kit and the glyphs are only read, so they are shared rather than copied.
void copySources(const fs::path& tree, const fs::path& copy) {
    fs::create_directories(copy / "tools" / "content");
    for (const auto& entry : fs::directory_iterator(tree / "tools" / "content")) {
        if (entry.path().extension() == ".py") fs::copy(entry.path(), copy / "tools" / "content");
    }
    fs::create_directories(copy / "src" / "base");
    fs::copy(tree / "src" / "base" / "RetCode.h", copy / "src" / "base");
    fs::create_directories(copy / "content");
    for (const auto& entry : fs::directory_iterator(tree / "content")) {
        const auto name = entry.path().filename();
        if (name == "kit" || name == "node_modules") {
            fs::create_directory_symlink(entry.path(), copy / "content" / name);
        } else {
            fs::copy(entry.path(), copy / "content" / name, fs::copy_options::recursive);
        }
    }
}

// Seconds that one build took, as the CMake target runs it; negative when it failed.
double build(const fs::path& copy, const fs::path& cache) {
    const std::string command = "cd '" + copy.string() + "' && XDG_CACHE_HOME='" + cache.string() + "' '" +
                                CONTENT_PYTHON + "' tools/content/build.py --out '" + (copy / "out").string() +
                                "' >/dev/null";
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return status == 0 ? seconds : -1;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void rebuild(benchmark::State& state) {
    const auto folder = fs::temp_directory_path() / ("tarvel-content-" + std::to_string(getpid()));
    const auto copy = folder / "tree";
    copySources(TARVEL_SOURCE_DIR, copy);

    const double whole = build(copy, folder / "cache");
    if (whole < 0) state.SkipWithError("the first build failed");

    // Each pass changes a layout in a screen's source, as a developer does, and builds again.
    const auto screen = copy / "content" / "social" / "mail.py";
    std::string source;
    std::getline(std::ifstream(screen), source, '\0');
    std::vector<double> seconds;
    int pass = 0;
    for (auto _ : state) {
        ++pass;
        std::ofstream(screen) << source << "\nlayout(\"res/Bench/Probe.ExportJson\", label(\"probe\", \"Pass " << pass
                              << "\", left=" << 20 + pass << "))\n";
        seconds.push_back(build(copy, folder / "cache"));
        if (seconds.back() < 0) state.SkipWithError("a build failed");
    }
    fs::remove_all(folder);

    bench::atMost(state, "content: whole build with nothing cached, s", whole, 60);
    bench::atMost(state, "content: build after one layout changed, s", median(seconds), 2);
}

}  // namespace

BENCHMARK(rebuild)->Iterations(7)->Unit(benchmark::kSecond);
