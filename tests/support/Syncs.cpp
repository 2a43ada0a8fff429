#include "tests/support/Syncs.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace test {
namespace {

std::mutex mutex;
std::vector<std::string>* noted = nullptr;

}  // namespace

Syncs::Syncs() {
    const std::lock_guard lock(mutex);
    noted = new std::vector<std::string>;
}

Syncs::~Syncs() {
    const std::lock_guard lock(mutex);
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
    const auto last = std::find_if(all.rbegin(), all.rend(),
                                   [&](const std::string& one) { return one == wanted || one + "/" == wanted; });
    return last == all.rend() ? -1 : static_cast<int>(all.rend() - last) - 1;
}

}  // namespace test

// Stands in front of the C library's, for every caller in the program, and hands the call on.
extern "C" int fsync(int handle) {
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    {
        const std::lock_guard lock(test::mutex);
        if (test::noted) {
            std::error_code error;
            const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(handle), error);
            if (!error) test::noted->push_back(path.string());
        }
    }
    return real(handle);
}
