/*
 * Checks which tables, checksums and events a download pass leaves behind, when it goes well and
 * when it is cut off. The session's control call sets what the server offers; a pass then fetches
 * the list, compares its checksums with those at hand and stores the tables that differ. Results
 * are read from the files, the reloaded list and the posted events. The last two tests take
 * another route, where opening the screen is enough to fetch a versioned package.
 */
#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "app/download/DownResourceModule.h"
#include "app/download/DownResourceUI.h"
#include "base/Deployment.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/VersionConfigManager.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Syncs.h"
#include "tests/support/Warnings.h"
#include "tools/drive/Session.h"

namespace {

using testing::ElementsAre;

// Four tables are installed, each with the checksum 1.
class TableDownload : public testing::Test {
protected:
    // Only the list is installed, not the tables it names, so a table found later has been
    // downloaded. The name with ../ is listed too, or it would be passed over as unknown whatever
    // its path.
    TableDownload() {
        game.wait("selectedServer");
        const std::string installed = engine::files::writablePath() + "installed";
        engine::files::writeAtomically(installed + "/res/Config/CfgVersion.json",
                                       listOf({"a.json", "b.json", "c.json", "../evil.json"}, 1));
        engine::files::addSearchPath(installed);
    }

    static std::string listOf(std::initializer_list<std::string> names, int checksum) {
        json::Value list;
        for (const std::string& name : names) {
            // The address drops all up to the first slash: ../evil.json is offered as evil.json,
            // while resName keeps the whole. Without a slash, find gives npos, and npos + 1 wraps
            // to 0, which leaves a.json as it is.
            const std::string file = name.substr(name.find('/') + 1);
            list.append(json::object({{"resName", name},
                                      {"CRC", checksum},
                                      {"downLoadPath", deployment().configHost + "/cfg_data/files/" + file}}));
        }
        return json::write(list);
    }

    // A name in the list but not in served is a table that fails to come. The order of the three
    // calls matters: the server's list has to be there before it can be compared. A failing ASSERT
    // leaves only this helper, and the test goes on.
    void runPass(const std::string& list, std::initializer_list<const char*> served) {
        json::Value files = json::object({{"CfgServerVersion1.json", list}});
        for (const char* name : served) files[name] = "new";
        game.control("update", json::object({{"files", files}}));

        auto* downloader = DownResourceModule::GetInstance();
        ASSERT_TRUE(downloader->initCurl());
        ASSERT_TRUE(downloader->getServerVersion());
        downloader->matchingWillLoadRes();
    }

    static int checksumOf(const std::string& name) {
        VersionConfigManager::getInstance()->loadingConfig();
        return VersionConfigManager::getInstance()->getConfigDic().orBlank(name).CRC;
    }

    drive::Session game;
};

TEST_F(TableDownload, TheBarFollowsTheChangedFiles) {
    auto* screen = DownResourceUI::create();
    openPopup(screen);
    std::vector<int> percents;
    Observer watcher;
    watcher.observe(Event::DownloadProgress,
                    [&] { percents.push_back(screen->find<LoadingBar>("LoadingBar")->percent()); });
    game.advance(0.2f);

    // The name that is not installed stands third and is served like the rest, so only its missing
    // entry keeps it out, and c.json after it shows that the pass goes on.
    runPass(listOf({"a.json", "b.json", "unknown.json", "c.json"}, 2), {"a.json", "b.json", "c.json", "unknown.json"});
    game.advance(0.2f);

    // Three tables count, not four: one of three gives 33 and two give 66, cut down to whole
    // percents. Counting the unknown one would give steps of 25.
    EXPECT_THAT(percents, ElementsAre(0, 33, 66, 100));
    EXPECT_EQ(game.posted(Event::DownloadFinished), 1);
    EXPECT_EQ(engine::files::read("res/Config/c.json"), "new");
    EXPECT_FALSE(engine::files::exists("res/Config/unknown.json"));
    EXPECT_EQ(checksumOf("a.json"), 2);
}

TEST_F(TableDownload, WhatFailsIsTriedAgainAndNothingLeavesTheFolder) {
    runPass(listOf({"a.json", "b.json", "../evil.json"}, 2), {"a.json", "evil.json"});
    EXPECT_EQ(checksumOf("a.json"), 2);
    // Listed with 2 but not served: the old checksum stays, so the next pass still sees a
    // difference.
    EXPECT_EQ(checksumOf("b.json"), 1);
    EXPECT_FALSE(engine::files::exists("res/Config/b.json"));
    EXPECT_FALSE(engine::files::exists("res/evil.json"));
    EXPECT_FALSE(DownResourceModule::GetInstance()->downLoadConfigRes("file:///etc/hostname", "host.json"));

    runPass("<html>Maintenance</html>", {});
    EXPECT_EQ(checksumOf("a.json"), 2);
}

// Each write of a pass fails in turn, as on a full disk: every table is the old one or the new, whole, and the list,
// whole too, names a new checksum only for a table that came.
TEST_F(TableDownload, AFullDiskLeavesEachTableWhole) {
    const std::string folder = engine::files::writablePath() + "downloadTables/res/Config/";
    const auto lay = [&] {
        std::filesystem::remove_all(folder);
        for (const char* name : {"a.json", "b.json"}) engine::files::writeAtomically(folder + name, "old");
        engine::files::writeAtomically(folder + "CfgVersion.json", listOf({"a.json", "b.json"}, 1));
    };
    lay();
    const test::Warnings warnings;
    const int writes = test::failEachWrite(
        [&] {
            runPass(listOf({"a.json", "b.json"}, 2), {"a.json", "b.json"});
        },
        [&](int nth) {
            for (const char* name : {"a.json", "b.json"}) {
                const auto table = engine::files::read(folder + name);
                EXPECT_THAT(table, testing::AnyOf("old", "new")) << name << " with write " << nth << " failing";
                // Checked one way only: a new table under the old checksum is allowed, as it is
                // merely fetched again, but a new checksum over an old table would hide that the
                // table is out of date.
                if (checksumOf(name) == 2) {
                    EXPECT_EQ(table, "new") << "the list has the new " << name << " with write " << nth << " failing";
                }
            }
            const auto list = json::parse(engine::files::read(folder + "CfgVersion.json").value_or(""));
            EXPECT_TRUE(list && list->isArray() && list->size() == 2) << "the list with write " << nth << " failing";
            // Without this the next run could find checksum 2 already stored and have nothing to
            // write.
            lay();
        });
    // Fewer writes would mean that some of the three files never met a failure, and the checks
    // above would show little.
    EXPECT_GE(writes, 6) << "two tables and the list";
}

// A power cut must leave the old table or the new one, whole.
TEST_F(TableDownload, ATableReachesTheDiskThenItsFolder) {
    const test::Syncs syncs;
    runPass(listOf({"a.json"}, 2), {"a.json"});
    const std::string folder = engine::files::writablePath() + "downloadTables/res/Config";
    const auto synced = syncs.paths();
    const auto table = std::ranges::find(synced, folder + "/.a.json");
    ASSERT_NE(table, synced.end());
    const auto list =
        std::ranges::find_if(synced, [](const auto& path) { return path.find("CfgVersion.json.") != path.npos; });
    // std::find returns the end of its range, here list, when the folder was not synced between
    // the two.
    EXPECT_NE(std::find(table, list, folder), list) << "the rename, before the list that counts it as current";
}

// As a crash or a full disk leaves it: read as the game's own copy, and fetched again at the next pass.
TEST_F(TableDownload, ATableSetAsideAsDamagedIsFetchedAgain) {
    runPass(listOf({"a.json"}, 2), {"a.json"});
    const std::string table = engine::files::writablePath() + "downloadTables/res/Config/a.json";
    {
        const test::Warnings warnings;
        ASSERT_TRUE(engine::files::setAsideDownload("res/Config/a.json", "table"));
        EXPECT_TRUE(warnings.mention(table));
    }
    // The same checksum as before: were the table not set aside, this pass would have nothing to
    // fetch.
    runPass(listOf({"a.json"}, 2), {"a.json"});
    EXPECT_EQ(engine::files::read(table), "new");
    EXPECT_FALSE(engine::files::exists(table + ".damaged"));
}

// As when the disk fills half-way through the new table.
TEST_F(TableDownload, ATableThatDoesNotFitLeavesTheOldOneAndIsTriedAgain) {
    runPass(listOf({"a.json"}, 2), {"a.json"});
    const std::string table = engine::files::writablePath() + "downloadTables/res/Config/a.json";
    json::Value files =
        json::object({{"CfgServerVersion1.json", listOf({"a.json"}, 3)}, {"a.json", std::string(300'000, ' ')}});
    game.control("update", json::object({{"files", files}}));
    game.allowWarning("Cannot write " + table);

    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Less than the 300,000 bytes of the new table. Only the soft limit is lowered, so it can be
    // raised again, and no ASSERT stands before that, since leaving early would keep the limit for
    // later tests.
    limited.rlim_cur = 200'000;
    setrlimit(RLIMIT_FSIZE, &limited);
    auto* downloader = DownResourceModule::GetInstance();
    downloader->getServerVersion();
    downloader->matchingWillLoadRes();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(engine::files::read(table), "new");
    EXPECT_EQ(checksumOf("a.json"), 2);
}

// Taken for an empty list, it would be written over with the server's as though every file had come.
TEST_F(TableDownload, ADamagedListGivesWayToTheInstalledOne) {
    runPass(listOf({"a.json"}, 2), {"a.json"});
    const std::string folder = engine::files::writablePath() + "downloadTables/res/Config/";
    // Both passes serve the same text, so the first table has to go for the second to be seen
    // arriving.
    std::filesystem::remove(folder + "a.json");
    std::filesystem::resize_file(folder + "CfgVersion.json", 10);
    game.allowWarning(folder + "CfgVersion.json");

    // The installed list names a.json with checksum 1, which differs from 3, so it is fetched. An
    // empty list would not know the name.
    runPass(listOf({"a.json"}, 3), {"a.json"});
    EXPECT_EQ(engine::files::read(folder + "a.json"), "new");
    EXPECT_EQ(checksumOf("a.json"), 3);
    EXPECT_TRUE(engine::files::exists(folder + "CfgVersion.json.damaged"));
}

TEST_F(TableDownload, TheScreenUnpacksAPackage) {
    game.control("update", json::object({{"version", "20002"}, {"files", json::object({{"a.json", "packed"}})}}));
    openPopup(DownResourceUI::create());
    game.waitUntil([&] { return game.posted(Event::DownloadFinished) > 0; }, "the package");

    EXPECT_EQ(game.text(":DownResourceUI/netCheck"), localized("loadConfigSuccess"));
    EXPECT_EQ(dynamic_cast<LoadingBar*>(game.get("LoadingBar"))->percent(), 100);
    EXPECT_EQ(engine::files::read(engine::files::writablePath() + "Config/a.json"), "packed");
}

TEST_F(TableDownload, AScreenThatLeavesHearsNoMore) {
    game.control("update", json::object({{"version", "20002"}, {"files", json::object({{"a.json", "packed"}})}}));
    WeakPtr<DownResourceUI> screen = DownResourceUI::create();
    openPopup(screen.get());
    closePopup(screen.get());
    game.frame();
    EXPECT_FALSE(screen);

    // The package has to finish first: checked earlier, the count could be 0 merely because
    // nothing had come yet.
    game.waitUntil([] { return !engine::UpdateManager::isAnyWorking(); }, "the package");
    game.advance(0.2f);
    EXPECT_EQ(game.posted(Event::DownloadFinished), 0);
}

}  // namespace
