#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/Scoped.h"

namespace test {

/// While it lives, the process's writes to files fail from the nth on as they do on a full disk, with ENOSPC. Each
/// file or folder made or opened to be written, each write of bytes, sync, truncation, link and rename counts as one;
/// what goes to the standard streams does not. Nothing else may change the writes meanwhile: one at a time.
class FullDisk : Scoped {
public:
    explicit FullDisk(int nth);
    ~FullDisk();

    /// The writes asked for so far, those that failed among them.
    int writes() const;
    bool struck() const;

private:
    int m_nth;
};

/// While it lives, renames that exchange two paths fail as on a file system that cannot exchange them, with EINVAL,
/// and count as no write.
class NoExchange : Scoped {
public:
    NoExchange();
    ~NoExchange();
};

/// While one lives, a call of its kind on each of its paths fails; the same call on any other path goes on.
class FailingPaths : Scoped {
public:
    enum class Call { Rename, Open };

protected:
    FailingPaths(Call call, const std::vector<std::string>& paths);
    ~FailingPaths();

private:
    Call m_call;
    std::vector<std::string> m_paths;
};

/// While it lives, renames of each of these paths to anywhere fail as on a failing disk, with EIO, and count as no
/// write; other renames go on.
class FailingRenames : FailingPaths {
public:
    explicit FailingRenames(const std::vector<std::string>& from) : FailingPaths(Call::Rename, from) {}
};

/// While it lives, opening each of these paths fails as for a file that its owner may not read, with EACCES, and counts
/// as no write; other files open as ever.
class FailingReads : FailingPaths {
public:
    explicit FailingReads(const std::vector<std::string>& paths) : FailingPaths(Call::Open, paths) {}
};

/// Runs `write` once with each of its writes failing in turn, the first, then the second and the rest with it, and
/// then once with none failing; `check` looks at what each run left, with the disk no longer full. Returns the writes
/// of that last run.
int failEachWrite(const std::function<void()>& write, const std::function<void(int nth)>& check);

/// Hears of each file or folder that the process syncs, before the sync, since FullDisk stands in front of the C
/// library's syncs: Syncs notes them there.
extern std::atomic<void (*)(int handle)> syncWatcher;

}  // namespace test
