/*
 * Defines C library file calls in the program itself, so that a test can make them fail with a
 * chosen errno. FullDisk, NoExchange and FailingPaths set shared atomics when constructed and
 * clear the failure when destroyed, and the wrappers at the end read them. Where a wrapper has a
 * path or flag check, that comes first and leaves the count alone; then refuses() counts the call,
 * and a call that is let through goes on to the real function. failEachWrite drives this by
 * running one operation repeatedly, with the failure starting one write later each time.
 */
#include "tests/support/FullDisk.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace test {
namespace {

// Far more than any writer here makes; a loop that gets there is not ending.
constexpr int kMostWrites = 2000;

std::atomic<int> failingFrom{0};  // 0: none fail
// Grows only while a FullDisk is set, and includes the refused calls.
std::atomic<int> written{0};
std::atomic<bool> noExchange{false};
// The paths that fail, by call.
std::atomic<const std::vector<std::string>*> failingPaths[2]{nullptr, nullptr};

// One spelling of a path, so that "a//b/" and "a/b" are the one folder.
std::string normal(const std::string& path) {
    std::filesystem::path normalised = std::filesystem::path(path).lexically_normal();
    // "a//b/" normalises to "a/b/", whose filename is empty, so parent_path takes off the last
    // slash. The work is on the text alone: a relative and an absolute spelling of one file stay
    // different.
    return (normalised.has_filename() ? normalised : normalised.parent_path()).string();
}

}  // namespace

// Null for none. It runs on the thread that syncs, before the full disk is tested, so it also sees
// syncs that then fail.
std::atomic<void (*)(int handle)> syncWatcher{nullptr};

FullDisk::FullDisk(int nth) : m_nth(nth) {
    // Reset before the failure is armed, or a write on another thread could be counted on top of
    // the old total.
    written = 0;
    failingFrom = nth;
}

FullDisk::~FullDisk() {
    failingFrom = 0;
}

NoExchange::NoExchange() {
    noExchange = true;
}

NoExchange::~NoExchange() {
    noExchange = false;
}

FailingPaths::FailingPaths(Call call, const std::vector<std::string>& paths) : m_call(call) {
    for (const std::string& path : paths) m_paths.push_back(normal(path));
    // The slot points into this object and holds one list, so keep to one FailingPaths per kind of
    // call at a time.
    failingPaths[static_cast<int>(m_call)] = &m_paths;
}

FailingPaths::~FailingPaths() {
    failingPaths[static_cast<int>(m_call)] = nullptr;
}

int FullDisk::writes() const {
    return written;
}

bool FullDisk::struck() const {
    return written >= m_nth;
}

// An operation of two writes runs three times: `check` gets 1, 2 and then 0, and the result is 2.
// `write` has to be able to start again from whatever a failed round and its check leave behind.
int failEachWrite(const std::function<void()>& write, const std::function<void(int nth)>& check) {
    for (int nth = 1; nth < kMostWrites; ++nth) {
        bool struck = false;
        int writes = 0;
        {
            // The block ends the full disk before `check` runs, so that the check can write files
            // itself; the results are copied out first.
            const FullDisk disk(nth);
            write();
            struck = disk.struck();
            writes = disk.writes();
        }
        check(struck ? nth : 0);
        // A fatal assertion inside `check` returns from `check` alone, so the rounds have to be
        // stopped here.
        if (!struck || testing::Test::HasFatalFailure()) return writes;
    }
    ADD_FAILURE() << "The writes did not end after " << kMostWrites;
    return kMostWrites;
}

namespace {

// Whether this call fails on this path, with `error` set then.
bool fails(FailingPaths::Call call, const char* path, int error) {
    const auto* paths = failingPaths[static_cast<int>(call)].load();
    if (!paths || std::find(paths->begin(), paths->end(), normal(path)) == paths->end()) return false;
    errno = error;
    return true;
}

}  // namespace

bool renameFails(const char* from) {
    return fails(FailingPaths::Call::Rename, from, EIO);
}

bool openFails(const char* path) {
    return fails(FailingPaths::Call::Open, path, EACCES);
}

// Whether the disk is full for the next write.
bool refuses() {
    // Needed before the comparison: no count is below 0, so without it every call would be refused
    // when no disk is full.
    if (failingFrom == 0) return false;
    // The disk stays full once it is: with failingFrom at 3, two calls pass and the third and all
    // later ones fail.
    if (++written < failingFrom) return false;
    errno = ENOSPC;
    return true;
}

}  // namespace test

// These stand in front of the C library's for every caller in the program, and hand the call on while the disk has
// room and the file may be opened. The standard streams and what is not a file are let through.
namespace {

template <class Function>
Function* next(const char* name) {
    // RTLD_NEXT skips the definition in this program and finds the following one; calling by plain
    // name would come back to the wrapper. Each wrapper keeps the result in a static, so the
    // lookup is made once.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool isFile(int handle) {
    struct stat status;
    return handle > STDERR_FILENO && fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
}

bool writes(const char* mode) {
    // "r+" counts as writing because of its plus, while "r" and "rb" do not.
    return std::strpbrk(mode, "wa+") != nullptr;
}

}  // namespace

// refuses() counts as it tests, so the condition must stay on the left: a call it rules out is not
// counted. The macro returns from the function that uses it.
#define REFUSE_WHEN(condition, failure) \
    if ((condition) && test::refuses()) return failure

extern "C" {

ssize_t write(int handle, const void* bytes, size_t size) {
    static auto* real = next<ssize_t(int, const void*, size_t)>("write");
    REFUSE_WHEN(isFile(handle), -1);
    return real(handle, bytes, size);
}

ssize_t pwrite64(int handle, const void* bytes, size_t size, off64_t offset) {
    static auto* real = next<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    REFUSE_WHEN(isFile(handle), -1);
    return real(handle, bytes, size, offset);
}

ssize_t pwrite(int handle, const void* bytes, size_t size, off_t offset) {
    static auto* real = next<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    REFUSE_WHEN(isFile(handle), -1);
    return real(handle, bytes, size, offset);
}

size_t fwrite(const void* bytes, size_t size, size_t count, FILE* file) {
    static auto* real = next<size_t(const void*, size_t, size_t, FILE*)>("fwrite");
    REFUSE_WHEN(isFile(fileno(file)), 0);
    return real(bytes, size, count, file);
}

FILE* fopen64(const char* path, const char* mode) {
    static auto* real = next<FILE*(const char*, const char*)>("fopen64");
    // Before the mode is looked at, so a listed path fails for reading too.
    if (test::openFails(path)) return nullptr;
    REFUSE_WHEN(writes(mode), nullptr);
    return real(path, mode);
}

FILE* fopen(const char* path, const char* mode) {
    static auto* real = next<FILE*(const char*, const char*)>("fopen");
    if (test::openFails(path)) return nullptr;
    REFUSE_WHEN(writes(mode), nullptr);
    return real(path, mode);
}

int open(const char* path, int flags, ...) {
    static auto* real = next<int(const char*, int, ...)>("open");
    va_list rest;
    va_start(rest, flags);
    // The real open gets a mode in any case, 0 if none was read, and ignores it when no file is
    // created.
    const mode_t mode = flags & (O_CREAT | O_TMPFILE) ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    if (test::openFails(path)) return -1;
    // Opening an existing file without O_CREAT is not counted, but later writes through its handle
    // are.
    REFUSE_WHEN(flags & O_CREAT, -1);
    return real(path, flags, mode);
}

// The same call under its other name, where files are as large as they can be anyway.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

int mkstemp64(char* pattern) {
    static auto* real = next<int(char*)>("mkstemp64");
    // This creates a file whenever it succeeds, so there is no flag to test.
    REFUSE_WHEN(true, -1);
    return real(pattern);
}

int mkstemp(char* pattern) {
    static auto* real = next<int(char*)>("mkstemp");
    REFUSE_WHEN(true, -1);
    return real(pattern);
}

int mkdir(const char* path, mode_t mode) {
    static auto* real = next<int(const char*, mode_t)>("mkdir");
    REFUSE_WHEN(true, -1);
    return real(path, mode);
}

int fsync(int handle) {
    static auto* real = next<int(int)>("fsync");
    if (auto* watcher = test::syncWatcher.load()) watcher(handle);
    // Unlike isFile, this lets a folder's handle count, so syncing a folder can fail as well.
    REFUSE_WHEN(handle > STDERR_FILENO, -1);
    return real(handle);
}

int fdatasync(int handle) {
    static auto* real = next<int(int)>("fdatasync");
    if (auto* watcher = test::syncWatcher.load()) watcher(handle);
    REFUSE_WHEN(handle > STDERR_FILENO, -1);
    return real(handle);
}

int ftruncate64(int handle, off64_t length) {
    static auto* real = next<int(int, off64_t)>("ftruncate64");
    REFUSE_WHEN(isFile(handle), -1);
    return real(handle, length);
}

int ftruncate(int handle, off_t length) {
    static auto* real = next<int(int, off_t)>("ftruncate");
    REFUSE_WHEN(isFile(handle), -1);
    return real(handle, length);
}

int link(const char* from, const char* to) {
    static auto* real = next<int(const char*, const char*)>("link");
    REFUSE_WHEN(true, -1);
    return real(from, to);
}

int rename(const char* from, const char* to) {
    static auto* real = next<int(const char*, const char*)>("rename");
    // Goes by the source path; the target is not compared with the list.
    if (test::renameFails(from)) return -1;
    REFUSE_WHEN(true, -1);
    return real(from, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    static auto* real = next<int(int, const char*, int, const char*, unsigned int)>("renameat2");
    // EINVAL is what Linux gives where a file system does not support the flag, so the caller sees
    // an exchange as unsupported; other renames carry on below.
    if (test::noExchange && flags & RENAME_EXCHANGE) {
        errno = EINVAL;
        return -1;
    }
    REFUSE_WHEN(true, -1);
    return real(fromFolder, from, toFolder, to, flags);
}

}  // extern "C"
