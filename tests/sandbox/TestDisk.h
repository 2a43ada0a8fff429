/*
 * Puts a layer between SQLite and its default file system that can fail on demand and remembers
 * what each unsynced change replaced. Opening a file wraps the real one; most calls pass straight
 * through, while writes and truncations first save the old bytes and a successful sync forgets
 * them. A simulated power cut copies a directory and rolls the remembered changes back in the
 * copy. The bookkeeping is static and has no lock, so it is shared by all files opened this way.
 */
#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace sandbox {

// While it lives, every database opened is on a disk of its own: SQLite's default one, which fails while `failure`
// is not SQLITE_OK, as a failing or full disk does, and keeps only what was synced when the power is cut.
class TestDisk {
public:
    // Starts from a copy of the real VFS and replaces the name, the file size and the open call.
    // SQLite allocates szOsFile bytes for each file, so it must hold our File and the real one
    // behind it. Registering as the default catches databases opened from now on without naming a
    // VFS.
    TestDisk() : m_real(sqlite3_vfs_find(nullptr)), m_vfs(*m_real) {
        s_real = m_real;
        m_vfs.zName = "test disk";
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + m_real->szOsFile;
        m_vfs.xOpen = open;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    // Connections opened through this disk must be closed before it goes, because SQLite keeps
    // using the VFS they were opened with. The failure code is static and is not reset here.
    ~TestDisk() {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(m_real, 1);
        s_unsynced.clear();
    }
    TestDisk(const TestDisk&) = delete;

    // Consulted by write, truncate and sync only; opening and reading go on working during a
    // failure.
    static inline int failure = SQLITE_OK;

    // Lays in `to` the files of `from` as a power cut now would leave them.
    static void cutPower(const std::string& from, const std::string& to) {
        namespace fs = std::filesystem;
        // The copy first holds everything written so far, synced or not; the loop then undoes the
        // unsynced part. The source stays untouched.
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const auto& [path, changes] : s_unsynced) {
            const auto copy = to / fs::path(path).filename();
            // Skips files that do not lie directly in the source directory, and those deleted
            // since their last change.
            if (fs::path(path).parent_path() != fs::path(from) || !fs::exists(copy)) continue;
            std::fstream file(copy, std::ios::in | std::ios::out | std::ios::binary);
            // Newest first, since changes may overlap. If A became B and then C, undoing gives B
            // and then A; the other way round would end at B.
            for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
                file.seekp(change->offset);
                file.write(change->before.data(), static_cast<std::streamsize>(change->before.size()));
            }
            file.close();
            // The file is closed first so that buffered bytes are written out. The size before the
            // oldest change then cuts off whatever unsynced writes had appended.
            if (!changes.empty()) fs::resize_file(copy, changes.front().sizeBefore);
        }
    }

private:
    // The base must stay the first member, because SQLite's file pointer is cast to this type. The
    // real file lies right behind it in the same allocation.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        const char* path;
    };
    // What an unsynced write or cut replaced.
    struct Change {
        sqlite3_int64 offset;
        std::string before;
        sqlite3_int64 sizeBefore;
    };
    static sqlite3_file* inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    template <class Method>
    struct Forward;
    // Takes the signature from the type of the method pointer, so one template can forward every
    // method that needs only its file swapped for the real one.
    template <class Result, class... Arguments>
    struct Forward<Result (*)(sqlite3_file*, Arguments...)> {
        template <Result (*sqlite3_io_methods::*method)(sqlite3_file*, Arguments...)>
        static Result to(sqlite3_file* file, Arguments... arguments) {
            return (inner(file)->pMethods->*method)(inner(file), arguments...);
        }
    };

    // Must run before the change itself, while the old bytes are still there. Files without a
    // name, as SQLite opens for temporary data, are not tracked.
    static void remember(sqlite3_file* file, sqlite3_int64 offset, sqlite3_int64 size) {
        const char* path = reinterpret_cast<File*>(file)->path;
        if (!path) return;
        sqlite3_int64 sizeBefore = 0;
        inner(file)->pMethods->xFileSize(inner(file), &sizeBefore);
        // Only bytes that exist can be saved: in a file of 100, a write of 50 at offset 80 keeps
        // 20, and one at offset 120 keeps none.
        std::string before(static_cast<std::size_t>(std::clamp<sqlite3_int64>(sizeBefore - offset, 0, size)), '\0');
        inner(file)->pMethods->xRead(inner(file), before.data(), static_cast<int>(before.size()), offset);
        s_unsynced[path].push_back({offset, std::move(before), sizeBefore});
    }

    static int write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
        if (failure != SQLITE_OK) return failure;
        remember(file, offset, size);
        return inner(file)->pMethods->xWrite(inner(file), bytes, size, offset);
    }

    static int truncate(sqlite3_file* file, sqlite3_int64 size) {
        if (failure != SQLITE_OK) return failure;
        // The large size means everything behind the cut: shortening 100 bytes to 60 saves the
        // last 40.
        remember(file, size, std::numeric_limits<int>::max());
        return inner(file)->pMethods->xTruncate(inner(file), size);
    }

    static int sync(sqlite3_file* file, int flags) {
        if (failure != SQLITE_OK) return failure;
        const int result = inner(file)->pMethods->xSync(inner(file), flags);
        // Only a successful sync makes the changes permanent. After a failed one they stay listed,
        // and a power cut still undoes them.
        if (const char* path = reinterpret_cast<File*>(file)->path; path && result == SQLITE_OK) {
            s_unsynced.erase(path);
        }
        return result;
    }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* own = reinterpret_cast<File*>(file);
        own->real = reinterpret_cast<sqlite3_file*>(own + 1);
        own->path = name;
        // SQLite closes a file after a failed open only if its methods are set, so they stay null
        // unless the real open has set its own.
        own->base.pMethods = nullptr;
        const int result = s_real->xOpen(s_real, name, own->real, flags, outFlags);
        if (const auto* real = own->real->pMethods) {
            auto& methods = s_ours[real];
            // A new map entry is all zero, so version 0 means the table has not been filled yet.
            // Entries of a std::map never move, which lets open files keep pointing at theirs.
            if (!methods.iVersion) {
#define FORWARD(name) methods.name = Forward<decltype(methods.name)>::to<&sqlite3_io_methods::name>
                methods = *real;
                FORWARD(xClose), FORWARD(xRead), FORWARD(xFileSize), FORWARD(xLock), FORWARD(xUnlock);
                FORWARD(xCheckReservedLock), FORWARD(xFileControl), FORWARD(xSectorSize);
                FORWARD(xDeviceCharacteristics), FORWARD(xShmMap), FORWARD(xShmLock), FORWARD(xShmBarrier);
                FORWARD(xShmUnmap), FORWARD(xFetch), FORWARD(xUnfetch);
#undef FORWARD
                // These three replace the copied methods instead of forwarding, as they check for
                // failure and keep the record of unsynced changes.
                methods.xWrite = write;
                methods.xTruncate = truncate;
                methods.xSync = sync;
            }
            own->base.pMethods = &methods;
        }
        return result;
    }

    static inline sqlite3_vfs* s_real = nullptr;
    static inline std::map<const sqlite3_io_methods*, sqlite3_io_methods> s_ours;  // for each kind of real file
    static inline std::map<std::string, std::vector<Change>> s_unsynced;           // by path, the oldest first
    sqlite3_vfs* m_real;
    sqlite3_vfs m_vfs;
};

}  // namespace sandbox
