/*
 * Turns file names into full paths and reads, replaces and sets aside the files behind them. The
 * root, the search paths, the writable folder and the paths found so far sit in one shared state
 * behind one mutex. A lookup checks the name, then the remembered paths, then the disk; whatever
 * changes the folders or the files goes through changePaths(), which drops what was remembered.
 * The mutex is not recursive, so functions that build on other public ones, such as
 * setAsideDownload(), call them without holding it.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct State {
    std::mutex mutex;
    std::string root;
    std::string writable;
    std::vector<std::string> searchPaths;
    std::map<std::string, std::string> resolved;
};

State& state() {
    // Never destroyed, so that threads and static destructors still running at exit can look up
    // files.
    static auto* shared = new State;
    return *shared;
}

// Makes a change to where files are looked for.
void changePaths(const auto& change) {
    // The change and the clearing share one lock, so that no lookup can see new folders with old
    // results. The change must not call a function of this layer that locks, or it would wait for
    // itself.
    const std::lock_guard lock(state().mutex);
    change(state());
    state().resolved.clear();
}

// A full path without "." or "..", ending in '/'.
std::string fullFolder(const fs::path& folder) {
    std::error_code ignored;
    // Joining with "" adds the final '/', and the rest is folded as text without asking the disk:
    // "a/../b" under "/srv" gives "/srv/b/".
    return (fs::absolute(folder.empty() ? "." : folder, ignored) / "").lexically_normal().string();
}

fs::path dataHome() {
    // A relative XDG_DATA_HOME is ignored, and HOME is used in its place.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

bool climbs(std::string_view name) {
    // The added slashes let one test find ".." at either end too: "a/.." becomes "/a/../" and is
    // caught, while "a..b" passes. A zero byte is refused because system calls would end the name
    // there.
    return name.find('\0') != name.npos || ("/" + std::string(name) + "/").find("/../") != std::string::npos;
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string search(const State& paths, const std::string& name) {
    auto folders = paths.searchPaths;
    // The empty entry stands for the root itself, tried after the search paths. Joining a full
    // path to the root gives that path alone, so search paths may lie outside the root.
    folders.emplace_back();
    for (const std::string& folder : folders) {
        const std::string path = fs::path(fullFolder(fs::path(paths.root) / folder) + name).lexically_normal();
        if (isFile(path)) return path;
    }
    return {};
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take just part of the bytes, so the loop drops what was taken and goes on
        // with the rest; a call interrupted by a signal is tried again.
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

void setResourceRoot(const std::string& folder) {
    changePaths([&](State& paths) { paths.root = fullFolder(folder); });
}

std::string resourceRoot() {
    const std::lock_guard lock(state().mutex);
    return fullFolder(state().root);
}

std::vector<std::string> searchPaths() {
    const std::lock_guard lock(state().mutex);
    return state().searchPaths;
}

void setSearchPaths(std::vector<std::string> folders) {
    changePaths([&](State& paths) { paths.searchPaths = std::move(folders); });
}

void addSearchPath(const std::string& folder) {
    changePaths([&](State& paths) {
        // A folder already listed keeps its place, whereas addSearchPathFirst() moves it to the
        // front.
        if (std::ranges::count(paths.searchPaths, folder) == 0) paths.searchPaths.push_back(folder);
    });
}

void addSearchPathFirst(const std::string& folder) {
    changePaths([&](State& paths) {
        std::erase(paths.searchPaths, folder);
        paths.searchPaths.insert(paths.searchPaths.begin(), folder);
    });
}

void forgetResolvedPaths() {
    changePaths([](State&) {});
}

std::string writablePath() {
    const std::lock_guard lock(state().mutex);
    // An empty value means the default, so setWritablePath("") brings the default back at the next
    // call. The folder is made again on each call, in case it has gone since.
    if (state().writable.empty()) state().writable = fullFolder(dataHome() / "tarvel");
    std::error_code ignored;  // whoever writes there reports it
    fs::create_directories(state().writable, ignored);
    return state().writable;
}

void setWritablePath(const std::string& folder) {
    changePaths([&](State& paths) { paths.writable = folder.empty() ? "" : fullFolder(folder); });
}

bool staysInFolder(std::string_view name) {
    return !name.empty() && !name.starts_with('/') && !climbs(name);
}

std::string resolve(const std::string& name) {
    if (climbs(name)) {
        log::warn("The file name {} leaves its folder", name);
        return {};
    }
    // A full path skips the search paths and is checked on disk each time.
    if (name.starts_with('/')) return isFile(name) ? fs::path(name).lexically_normal().string() : "";

    const std::lock_guard lock(state().mutex);
    if (const auto known = state().resolved.find(name); known != state().resolved.end()) return known->second;
    std::string path = search(state(), name);
    // Misses are not remembered, so a file that appears later is found without
    // forgetResolvedPaths().
    if (!path.empty()) state().resolved[name] = path;
    return path;
}

bool exists(const std::string& name) {
    return !resolve(name).empty();
}

std::optional<std::string> read(const std::string& name) {
    std::ifstream file(resolve(name), std::ios::binary | std::ios::ate);
    // The stream opens at its end, so the position is the size. A failed open gives -1, which
    // becomes 0 here, and the read below then fails; an empty file succeeds with an empty string.
    std::string bytes(std::max<std::streamoff>(file.tellg(), 0), '\0');
    if (file.seekg(0).read(bytes.data(), std::ssize(bytes))) return bytes;
    log::warn("The file {} is missing or cannot be read", name);
    return std::nullopt;
}

bool writeAtomically(const std::string& fullPath, std::string_view bytes, Access access) {
    std::error_code ignored;  // mkstemp reports it
    fs::create_directories(folderOf(fullPath), ignored);

    // The draft lies beside its target because a rename cannot cross file systems.
    std::string draft = fullPath + ".XXXXXX";
    const int file = ::mkstemp(draft.data());
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0644;
    // The order matters: the mode is set before any content goes in, and the content is synced
    // before the rename gives it the real name. The chain stops at the first failure, so errno
    // still tells the cause below.
    const bool written = file >= 0 && ::fchmod(file, mode) == 0 && writeAll(file, bytes) && ::fsync(file) == 0 &&
                         ::rename(draft.c_str(), fullPath.c_str()) == 0;
    if (!written) log::warn("Cannot write {}: {}", fullPath, std::generic_category().message(errno));
    if (file >= 0) {
        ::close(file);
        if (!written) ::unlink(draft.c_str());
    }
    forgetResolvedPaths();
    // False can also mean that the new content is in place but its folder could not be synced.
    return written && syncFolder(folderOf(fullPath));
}

bool syncFolder(const std::string& folder) {
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = handle >= 0 && ::fsync(handle) == 0;
    if (!synced) log::warn("Cannot make the changes in {} last: {}", folder, std::generic_category().message(errno));
    if (handle >= 0) ::close(handle);
    return synced;
}

std::string setAside(const std::string& fullPath) {
    std::string kept = fullPath + std::string(kSetAsideEnding);
    int moved = 0;
    for (int number = 2;; ++number) {
        // The kernel checks and renames in one step, so a file that takes the name in between is
        // not overwritten. The names tried for "a.json" are "a.json.damaged", "a.json.damaged-2",
        // "a.json.damaged-3" and so on.
        moved = ::renameat2(AT_FDCWD, fullPath.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE);
        // A file system that cannot refuse to replace: nothing else writes here, so a free name stays free.
        if (moved != 0 && errno == EINVAL) {
            // Reports a taken name as EEXIST, as renameat2 would, so that the loop goes on to the
            // next number.
            moved = ::access(kept.c_str(), F_OK) == 0 ? (errno = EEXIST, -1) : ::rename(fullPath.c_str(), kept.c_str());
        }
        if (moved == 0 || errno != EEXIST) break;
        kept = fullPath + std::string(kSetAsideEnding) + "-" + std::to_string(number);
    }
    // Kept now, since the calls before the warning may change errno.
    const int cause = errno;
    forgetResolvedPaths();
    if (moved != 0) {
        log::warn("Cannot set {} aside: {}", fullPath, std::generic_category().message(cause));
        return {};
    }
    syncFolder(folderOf(fullPath));
    return kept;
}

bool setAsideDownload(const std::string& name, std::string_view what) {
    const std::string path = resolve(name);
    // Both paths are normalized and the folder ends in '/', so this compares whole folder names:
    // "/data/tarvel-old/a" is not under "/data/tarvel/".
    if (path.empty() || !path.starts_with(writablePath())) return false;
    const std::string kept = setAside(path);
    if (kept.empty()) return false;
    log::warn(
        "The downloaded {} {} is damaged: it is set aside as {}, the game's own is used where it has one, and the "
        "next update fetches it again",
        what, path, kept);
    return true;
}

std::string folderOf(std::string_view name) {
    // Without a '/' rfind gives npos, and adding 1 wraps to 0: an empty folder.
    return std::string(name.substr(0, name.rfind('/') + 1));
}

std::string withExtension(std::string_view name, std::string_view extension) {
    return fs::path(name).replace_extension(extension).string();
}

}  // namespace engine::files
