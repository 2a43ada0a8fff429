// Each write of the server's world fails in turn, as on a full disk: the world that was whole before is whole after,
// as it was or with the whole commit, and the next start takes it.

#include <gmock/gmock.h>

#include <filesystem>

#include "sandbox/core/Database.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Paths.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;
using Rows = Database::Rows;

// Rows of some pages each, so that a commit writes many pages and a failure can fall between any two of them.
Rows rows(std::initializer_list<std::uint64_t> ids, const std::string& version) {
    Rows made;
    for (const std::uint64_t id : ids) {
        made[id] = json::object({{"version", version}, {"notes", std::string(10'000 + id % 7 * 1'000, 'a' + id % 26)}});
    }
    return made;
}

// What the next start finds, or the reason that it gave for refusing the world.
std::variant<Rows, std::string> nextStart(const std::string& folder) {
    try {
        return Database(folder).readAll();
    } catch (const std::runtime_error& refusal) {
        return refusal.what();
    }
}

struct Case {
    const char* what;
    Rows before;  // empty: there is no world yet
    Rows after;
};

TEST(FullDisk, TheWorldIsAsItWasOrWithTheWholeCommit) {
    const Rows first = rows({0, 100001, 100002, 100003}, "first");
    Rows second = rows({0, 100002, 100004}, "second");
    second.insert(first.begin(), first.end());  // keeps what it does not change
    const Case cases[] = {
        {"a new world", {}, first},
        {"a change", first, second},
    };
    for (const Case& tried : cases) {
        const test::TempFolder folder;
        const auto lay = [&] {
            for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
            if (!tried.before.empty()) Database(folder.path()).write(tried.before);
        };
        lay();
        const int writes = test::failEachWrite(
            [&] {
                try {
                    Database database(folder.path());
                    database.write(tried.after);
                } catch (const std::runtime_error&) {
                    // Said so, as the disk is full.
                }
            },
            [&](int nth) {
                const auto found = nextStart(folder.path());
                ASSERT_TRUE(std::holds_alternative<Rows>(found))
                    << tried.what << " with write " << nth << " failing is refused: " << std::get<std::string>(found);
                const Rows& now = std::get<Rows>(found);
                EXPECT_TRUE(now == tried.before || now == tried.after)
                    << tried.what << " with write " << nth << " failing holds " << now.size() << " rows";
                lay();
            });
        EXPECT_GT(writes, 5) << tried.what;
    }
}

}  // namespace
}  // namespace sandbox
