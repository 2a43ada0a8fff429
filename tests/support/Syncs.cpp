/*
 * Notes the path behind each handle that the sync hook reports while a Syncs object lives. The
 * mutex guards the one list, which belongs to a single Syncs at a time.
 */
#include "tests/support/Syncs.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "tests/support/FullDisk.h"

namespace test {
namespace {

std::mutex mutex;
std::vector<std::string>* noted = nullptr;

void note(int handle) {
    const std::lock_guard lock(mutex);
    if (!noted) return;
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(handle), error);
    if (!error) noted->push_back(path.string());
}

}  // namespace

Syncs::Syncs() {
    const std::lock_guard lock(mutex);
    noted = new std::vector<std::string>;
    syncWatcher = note;
}

Syncs::~Syncs() {
    const std::lock_guard lock(mutex);
    // A note() already waiting for the mutex finds no list afterwards and returns.
    syncWatcher = nullptr;
    delete std::exchange(noted, nullptr);
}

std::vector<std::string> Syncs::paths() const {
    const std::lock_guard lock(mutex);
    return *noted;
}

bool Syncs::synced(const std::string& path) const {
    return lastSyncOf(path) >= 0;
}

int Syncs::lastSyncOf(const std::string& path) const {
    const auto all = paths();
    const std::string wanted = std::filesystem::path(path).lexically_normal().string();
    // Searches from the back: in {a, b, a} the last a gives 3 - 1 = 2. A folder matches with or
    // without a trailing slash in the wanted path.
    const auto last = std::find_if(all.rbegin(), all.rend(),
                                   [&](const std::string& one) { return one == wanted || one + "/" == wanted; });
    return last == all.rend() ? -1 : static_cast<int>(all.rend() - last) - 1;
}

}  // namespace test
