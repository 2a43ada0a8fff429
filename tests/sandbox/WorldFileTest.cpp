// world.db as a crash, a failing disk or a slip by hand leaves it: a new world only where there is none, and a file
// that is there but cannot be read is refused, named, and left exactly as it was.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>

#include "sandbox/core/Database.h"
#include "sandbox/core/Random.h"
#include "tests/sandbox/SandboxTest.h"
#include "tests/support/Paths.h"
#include "tests/support/Warnings.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr std::int64_t veteransGold = 123'456'789;

using Files = std::map<std::string, std::string>;

Files filesIn(const std::string& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        files[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return files;
}

void lay(const std::string& folder, const Files& files) {
    for (const auto& [name, bytes] : files) std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

void changeBy(const std::string& path, const std::string& statement) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statement;
    sqlite3_close(connection);
}

std::string noise(std::size_t size) {
    Random random(size);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(random.between(0, 255));
    return bytes;
}

std::string message(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(no refusal)";
}

// The default VFS on a disk that fails while `failure` is not SQLITE_OK, as a failing or full one does, and that
// keeps only what was synced when the power is cut.
class TestDisk {
public:
    TestDisk() : m_real(sqlite3_vfs_find(nullptr)), m_vfs(*m_real) {
        s_real = m_real;
        m_vfs.zName = "test disk";
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + m_real->szOsFile;
        m_vfs.xOpen = open;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~TestDisk() {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(m_real, 1);
        s_unsynced.clear();
    }
    TestDisk(const TestDisk&) = delete;

    static inline int failure = SQLITE_OK;

    // Lays in `to` the files of `from` as a power cut now would leave them.
    static void cutPower(const std::string& from, const std::string& to) {
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const auto& [path, changes] : s_unsynced) {
            const auto copy = to / fs::path(path).filename();
            if (fs::path(path).parent_path() != fs::path(from) || !fs::exists(copy)) continue;
            std::fstream file(copy, std::ios::in | std::ios::out | std::ios::binary);
            for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
                file.seekp(change->offset);
                file.write(change->before.data(), static_cast<std::streamsize>(change->before.size()));
            }
            file.close();
            if (!changes.empty()) fs::resize_file(copy, changes.front().sizeBefore);
        }
    }

private:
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
    template <class Result, class... Arguments>
    struct Forward<Result (*)(sqlite3_file*, Arguments...)> {
        template <Result (*sqlite3_io_methods::*method)(sqlite3_file*, Arguments...)>
        static Result to(sqlite3_file* file, Arguments... arguments) {
            return (inner(file)->pMethods->*method)(inner(file), arguments...);
        }
    };

    static void remember(sqlite3_file* file, sqlite3_int64 offset, sqlite3_int64 size) {
        const char* path = reinterpret_cast<File*>(file)->path;
        if (!path) return;
        sqlite3_int64 sizeBefore = 0;
        inner(file)->pMethods->xFileSize(inner(file), &sizeBefore);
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
        remember(file, size, std::numeric_limits<int>::max());
        return inner(file)->pMethods->xTruncate(inner(file), size);
    }

    static int sync(sqlite3_file* file, int flags) {
        if (failure != SQLITE_OK) return failure;
        const int result = inner(file)->pMethods->xSync(inner(file), flags);
        if (const char* path = reinterpret_cast<File*>(file)->path; path && result == SQLITE_OK) {
            s_unsynced.erase(path);
        }
        return result;
    }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* own = reinterpret_cast<File*>(file);
        own->real = reinterpret_cast<sqlite3_file*>(own + 1);
        own->path = name;
        own->base.pMethods = nullptr;
        const int result = s_real->xOpen(s_real, name, own->real, flags, outFlags);
        if (const auto* real = own->real->pMethods) {
            auto& methods = s_ours[real];
            if (!methods.iVersion) {
#define FORWARD(name) methods.name = Forward<decltype(methods.name)>::to<&sqlite3_io_methods::name>
                methods = *real;
                FORWARD(xClose), FORWARD(xRead), FORWARD(xFileSize), FORWARD(xLock), FORWARD(xUnlock);
                FORWARD(xCheckReservedLock), FORWARD(xFileControl), FORWARD(xSectorSize);
                FORWARD(xDeviceCharacteristics), FORWARD(xShmMap), FORWARD(xShmLock), FORWARD(xShmBarrier);
                FORWARD(xShmUnmap), FORWARD(xFetch), FORWARD(xUnfetch);
#undef FORWARD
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

// A veteran with gold: once as a server leaves the folder when it stops in order, and once as a kill leaves it,
// with the gold in the write-ahead log.
class WorldFileTest : public SandboxTest {
protected:
    WorldFileTest() {
        restart({.dataDir = m_folder.path(), .veteran = true});
        m_veteran = m_me;
        arrange([](Player& player) { player.give(Balance::Gold, veteransGold - player.balance(Balance::Gold)); });
        m_killed = filesIn(m_folder.path());
        restart({});
        m_stopped = filesIn(m_folder.path());
    }

    std::int64_t goldAfterRestart(const std::string& folder) {
        restart({.dataDir = folder});
        return world().find(m_veteran)->balance(Balance::Gold);
    }

    test::TempFolder m_folder;
    PlayerId m_veteran = 0;
    Files m_stopped;
    Files m_killed;
};

TEST_F(WorldFileTest, AStopLeavesTheWorldWholeInItsFileAndAKillInItsLog) {
    EXPECT_EQ(m_stopped.size(), 1u) << "world.db alone";
    ASSERT_TRUE(m_killed.contains("world.db-wal"));
    const test::TempFolder killed;
    lay(killed.path(), m_killed);
    EXPECT_EQ(goldAfterRestart(killed.path()), veteransGold);
    EXPECT_EQ(goldAfterRestart(m_folder.path()), veteransGold);
}

TEST_F(WorldFileTest, AWorldThatIsThereButCannotBeReadIsRefusedNamedAndLeftAsItWas) {
    using Damage = std::function<void(const std::string& folder)>;
    const auto replace = [](std::string name, std::string bytes) -> Damage {
        return [=](const std::string& folder) { lay(folder, {{name, bytes}}); };
    };
    const auto cut = [](std::string name, std::uintmax_t size) -> Damage {
        return [=](const std::string& folder) { fs::resize_file(folder + "/" + name, size); };
    };
    const auto change = [](std::string statement) -> Damage {
        return [=](const std::string& folder) { changeBy(folder + "/world.db", statement); };
    };
    const auto remove = [](std::string name) -> Damage {
        return [=](const std::string& folder) { fs::remove(folder + "/" + name); };
    };
    const auto player = std::to_string(m_veteran);
    const auto size = m_stopped["world.db"].size();
    const auto logSize = m_killed["world.db-wal"].size();
    const struct {
        const char* what;
        bool killed;
        Damage damage;
        std::vector<std::string> words;
    } cases[] = {
        {"empty", false, replace("world.db", ""), {"world.db is empty", "no world"}},
        {"zeroed", false, replace("world.db", std::string(size, '\0')), {"world.db is damaged"}},
        {"noise", false, replace("world.db", noise(size)), {"world.db is damaged"}},
        {"cut short", false, cut("world.db", size / 2), {"world.db is damaged", "malformed"}},
        {"no table", false, change("DROP TABLE documents"), {"world.db holds no world"}},
        {"no world row", false, change("DELETE FROM documents WHERE id = 0"), {"world.db holds no world"}},
        {"a player of the wrong shape",
         false,
         change("UPDATE documents SET json = '[1,2,3]' WHERE id = " + player),
         {"world.db is damaged", "row " + player + " holds no JSON object"}},
        {"a player that is not JSON",
         false,
         change("UPDATE documents SET json = '{\"gold' WHERE id = " + player),
         {"world.db is damaged", "row " + player + " holds no JSON object"}},
        {"a log of noise", true, replace("world.db-wal", noise(logSize)), {"world.db-wal is damaged"}},
        {"a zeroed log", true, replace("world.db-wal", std::string(logSize, '\0')), {"world.db-wal is damaged"}},
        {"a log cut inside its header", true, cut("world.db-wal", 20), {"world.db-wal is damaged"}},
        {"a log without its world", true, remove("world.db"), {"world.db-wal is there without", "world.db"}},
    };
    for (const auto& [what, killed, damage, words] : cases) {
        SCOPED_TRACE(what);
        const test::TempFolder folder;
        lay(folder.path(), killed ? m_killed : m_stopped);
        damage(folder.path());
        const auto found = filesIn(folder.path());

        const auto refusal = message([&] { Game({.dataDir = folder.path()}); });
        for (const auto& word : words) EXPECT_THAT(refusal, HasSubstr(word));
        EXPECT_THAT(refusal, AllOf(HasSubstr(folder.path()), Not(HasSubstr("delete"))));
        EXPECT_TRUE(filesIn(folder.path()) == found) << "changed by the refusal";
    }
}

// Only a missing world.db makes a new world, so a server stopped before its new world had its first commit must
// leave none behind; and what it left beside is made again.
TEST_F(WorldFileTest, ANewWorldTakesItsNameWhole) {
    const test::TempFolder folder;
    { const Database unfinished(folder.path()); }
    EXPECT_FALSE(fs::exists(folder.path() + "/world.db"));
    lay(folder.path(), {{"world.db.new", noise(5000)}});
    restart({.dataDir = folder.path()});
    EXPECT_FALSE(world().players().empty());
    restart({});
    EXPECT_EQ(filesIn(folder.path()).size(), 1u);
    EXPECT_TRUE(filesIn(folder.path()).contains("world.db"));
}

TEST_F(WorldFileTest, AFailingOrFullDiskIsNamedAndChangesNothing) {
    const TestDisk disk;
    restart({.dataDir = m_folder.path()});
    arrange([](Player& player) { player.give(Balance::Diamond, 1000); });
    const auto before = stored::save(me());
    for (const auto& [failure, words] :
         {std::pair{SQLITE_IOERR_WRITE, "the disk failed under"}, std::pair{SQLITE_FULL, "the disk under"}}) {
        SCOPED_TRACE(words);
        TestDisk::failure = failure;
        EXPECT_THAT(message([&] { arrange([](Player& player) { player.give(Balance::Gold, 1); }); }),
                    AllOf(HasSubstr(words), HasSubstr(m_folder.path() + "/world.db")));
        const test::Warnings warnings;
        EXPECT_EQ(resultOf(Command::BuySword), RetCode::E_SYSERR);
        EXPECT_TRUE(warnings.mention(words));
        TestDisk::failure = SQLITE_OK;
        EXPECT_EQ(stored::save(me()), before);
    }
    restart({.dataDir = m_folder.path()});
    EXPECT_EQ(stored::save(me()), before);
    restart({});
}

// An answer is sent only once its commit is synced: with the power cut right after it, the change is still there.
TEST_F(WorldFileTest, AnAnsweredChangeOutlastsAPowerCut) {
    const TestDisk disk;
    restart({.dataDir = m_folder.path()});
    arrange([](Player& player) { player.give(Balance::Gold, 1); });
    const test::TempFolder cut;
    TestDisk::cutPower(m_folder.path(), cut.path());
    restart({});
    EXPECT_EQ(goldAfterRestart(cut.path()), veteransGold + 1);
    restart({});
}

}  // namespace
}  // namespace sandbox
