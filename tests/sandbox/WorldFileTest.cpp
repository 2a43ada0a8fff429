// world.db as a crash, a failing disk or a slip by hand leaves it: a new world only where there is none, and a file
// that is there but cannot be read is refused, named, and left exactly as it was.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "sandbox/core/Database.h"
#include "sandbox/core/Random.h"
#include "tests/sandbox/SandboxTest.h"
#include "tests/sandbox/TestDisk.h"
#include "tests/support/Paths.h"
#include "tests/support/Warnings.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Shows in the tests below that the veteran's own world was loaded, and not a new one.
constexpr std::int64_t veteransGold = 123'456'789;

using Files = std::map<std::string, std::string>;

// Takes the files' full bytes by name, so that two states of a folder can be compared with ==.
// Folders inside it are not entered.
Files filesIn(const std::string& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        files[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return files;
}

// Replaces files of the same name and leaves others alone. Each stream is closed at the end of its
// round, so the bytes are written out before a server opens them.
void lay(const std::string& folder, const Files& files) {
    for (const auto& [name, bytes] : files) std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

// Changes the database through SQLite directly, so the file stays a valid database and only its
// contents are wrong.
void changeBy(const std::string& path, const std::string& statement) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statement;
    sqlite3_close(connection);
}

// The size is also the seed, so the same size gives the same bytes and a failure can be repeated.
std::string noise(std::size_t size) {
    Random random(size);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(random.between(0, 255));
    return bytes;
}

// Catches runtime errors alone; another kind of exception passes through and fails the test. The
// text for no refusal holds none of the words the tests look for, so a missing refusal fails too.
std::string message(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(no refusal)";
}

// A veteran with gold: once as a server leaves the folder when it stops in order, and once as a kill leaves it,
// with the gold in the write-ahead log.
class WorldFileTest : public SandboxTest {
protected:
    // The order makes the two copies differ: the first is taken while the game still has the
    // folder open, the second after `restart({})` has moved it away. The gold is given as a
    // difference, so a veteran with 500 gets 123,456,289 and ends at the wanted sum.
    WorldFileTest() {
        restart({.dataDir = m_folder.path(), .veteran = true});
        m_veteran = m_me;
        arrange([](Player& player) { player.give(Balance::Gold, veteransGold - player.balance(Balance::Gold)); });
        m_killed = filesIn(m_folder.path());
        restart({});
        m_stopped = filesIn(m_folder.path());
    }

    // Leaves the game running on `folder`. The veteran is found by the id stored at the start,
    // whoever the current player is after the restart.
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
    // Stops the test if there is no log, since the lookup further down would quietly add an empty
    // one and its size less 100 would wrap around.
    ASSERT_TRUE(m_killed.contains("world.db-wal"));
    const test::TempFolder killed;
    lay(killed.path(), m_killed);
    EXPECT_EQ(goldAfterRestart(killed.path()), veteransGold);
    EXPECT_EQ(goldAfterRestart(m_folder.path()), veteransGold);

    // A crash can tear the last transaction in the log, which was never answered: what came before is served.
    const auto logSize = m_killed["world.db-wal"].size();
    // Both kinds of damage fall within the last 100 bytes. A frame holds a page of at least 512
    // bytes, so only the last one is hit: either it loses its end, or 16 of its bytes are
    // overwritten.
    for (const bool cut : {true, false}) {
        const test::TempFolder torn;
        lay(torn.path(), m_killed);
        const auto log = torn.path() + "/world.db-wal";
        if (cut) {
            fs::resize_file(log, logSize - 100);
        } else {
            // Opening for both reading and writing keeps the file's contents; writing alone would
            // empty it first.
            std::fstream(log, std::ios::binary | std::ios::in | std::ios::out).seekp(-100, std::ios::end) << noise(16);
        }
        EXPECT_NO_THROW(restart({.dataDir = torn.path()})) << (cut ? "cut" : "spoilt");
    }
}

TEST_F(WorldFileTest, AWorldThatIsThereButCannotBeReadIsRefusedNamedAndLeftAsItWas) {
    using Damage = std::function<void(const std::string& folder)>;
    // The helpers below return the damage to be done later. They capture by value, because their
    // parameters are gone by the time the loop runs it.
    const auto replace = [](std::string name, std::string bytes) -> Damage {
        return [=](const std::string& folder) { lay(folder, {{name, bytes}}); };
    };
    const auto cut = [](std::string name, std::uintmax_t size) -> Damage {
        return [=](const std::string& folder) { fs::resize_file(folder + "/" + name, size); };
    };
    const auto change = [](std::string statement) -> Damage {
        return [=](const std::string& folder) { changeBy(folder + "/world.db", statement); };
    };
    const auto spoil = [](std::string name, std::size_t at) -> Damage {
        return [=](const std::string& folder) {
            std::fstream file(folder + "/" + name, std::ios::binary | std::ios::in | std::ios::out);
            file.seekp(static_cast<std::streamoff>(at));
            file << noise(16);
        };
    };
    const auto remove = [](std::string name) -> Damage {
        return [=](const std::string& folder) { fs::remove(folder + "/" + name); };
    };
    const auto player = std::to_string(m_veteran);
    const auto size = m_stopped["world.db"].size();
    const auto logSize = m_killed["world.db-wal"].size();
    // `killed` picks the copy with the log as the starting point, and all `words` must occur in
    // the refusal. SQLite's log has a header of 32 bytes, then frames with a header of 24 before
    // each page. So 20 bytes end inside the first header, offset 37 lies in the first frame's
    // header (32 to 55), and 66 in its page. Damage there is refused, unlike a torn end.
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
        {"noise in a frame's header", true, spoil("world.db-wal", 37), {"world.db-wal is damaged"}},
        {"noise in a frame's page", true, spoil("world.db-wal", 66), {"world.db-wal is damaged"}},
        {"a log without its world", true, remove("world.db"), {"world.db-wal is there without", "world.db"}},
    };
    for (const auto& [what, killed, damage, words] : cases) {
        SCOPED_TRACE(what);
        const test::TempFolder folder;
        lay(folder.path(), killed ? m_killed : m_stopped);
        damage(folder.path());
        // Taken after the damage and before the start, so the comparison below sees only what the
        // refusal itself may have changed.
        const auto found = filesIn(folder.path());

        const auto refusal = message([&] { Game({.dataDir = folder.path()}); });
        for (const auto& word : words) EXPECT_THAT(refusal, HasSubstr(word));
        // The message must say which folder it means, and must not use the word "delete" to
        // someone whose world may still be saved.
        EXPECT_THAT(refusal, AllOf(HasSubstr(folder.path()), Not(HasSubstr("delete"))));
        // Compared inside EXPECT_TRUE, so that a failure does not print whole database files.
        EXPECT_TRUE(filesIn(folder.path()) == found) << "changed by the refusal";
    }
}

// Only a missing world.db makes a new world, so a server stopped before its new world had its first commit must
// leave none behind; and what it left beside is made again.
TEST_F(WorldFileTest, ANewWorldTakesItsNameWhole) {
    const test::TempFolder folder;
    { const Database unfinished(folder.path()); }
    // The database was opened and closed without a commit, so no file may bear the final name yet.
    EXPECT_FALSE(fs::exists(folder.path() + "/world.db"));
    // Noise under the temporary name would make the start fail if it were taken up as a
    // half-finished world.
    lay(folder.path(), {{"world.db.new", noise(5000)}});
    restart({.dataDir = folder.path()});
    EXPECT_FALSE(world().players().empty());
    restart({});
    // Once the game has left the folder, world.db is alone there: neither the temporary file nor a
    // log remains.
    EXPECT_EQ(filesIn(folder.path()).size(), 1u);
    EXPECT_TRUE(filesIn(folder.path()).contains("world.db"));
}

TEST_F(WorldFileTest, AFailingOrFullDiskIsNamedAndChangesNothing) {
    const TestDisk disk;
    // The test disk exists before this restart opens the database, and the last restart moves the
    // game away while the disk still exists.
    restart({.dataDir = m_folder.path()});
    arrange([](Player& player) { player.give(Balance::Diamond, 1000); });
    // The player in written form, compared after each failure and again after a restart.
    const auto before = stored::save(me());
    for (const auto& [failure, words] :
         {std::pair{SQLITE_IOERR_WRITE, "the disk failed under"}, std::pair{SQLITE_FULL, "the disk under"}}) {
        SCOPED_TRACE(words);
        TestDisk::failure = failure;
        // The same failure is seen in two ways: a direct change throws an error naming the file,
        // while a player's command answers with E_SYSERR and leaves the cause in a warning.
        EXPECT_THAT(message([&] { arrange([](Player& player) { player.give(Balance::Gold, 1); }); }),
                    AllOf(HasSubstr(words), HasSubstr(m_folder.path() + "/world.db")));
        const test::Warnings warnings;
        EXPECT_EQ(resultOf(Command::BuySword), RetCode::E_SYSERR);
        EXPECT_TRUE(warnings.mention(words));
        TestDisk::failure = SQLITE_OK;
        // The change must be undone in memory as well, or the player would keep gold that the file
        // does not have.
        EXPECT_EQ(stored::save(me()), before);
    }
    // Reads the player back from the file, which shows that nothing of the failed changes was
    // written there either.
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
    // Must come while the game still runs: an orderly stop would bring the log into world.db and
    // hide a commit that was not synced.
    TestDisk::cutPower(m_folder.path(), cut.path());
    restart({});
    // The one gold given above must be there, so 123,456,790 is expected.
    EXPECT_EQ(goldAfterRestart(cut.path()), veteransGold + 1);
    // Moves the game off the cut folder before that folder and the test disk go out of scope.
    restart({});
}

}  // namespace
}  // namespace sandbox
