/*
 * Checks the files functions on real files: lookup through the resource root and search paths,
 * names that climb out of their folder, atomic writes and the setting aside of damaged files. The
 * root and the search paths are global to the process, so the fixture points the root into a
 * temporary folder for each test and restores it afterwards.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/Paths.h"
#include "tests/support/Syncs.h"
#include "tests/support/Warnings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class FilesTest : public testing::Test {
protected:
    FilesTest() { files::setResourceRoot(folder.path() + "/game"); }
    ~FilesTest() override {
        files::setSearchPaths({});
        files::setResourceRoot(m_previousRoot);
    }

    const test::TempFolder folder;

private:
    // This initialiser runs before the constructor's body, and so records the root before it is
    // replaced.
    std::string m_previousRoot = files::resourceRoot();
};

TEST_F(FilesTest, ANewSearchPathOverridesWhatWasAlreadyFound) {
    folder.write("game/res/table.json", "shipped");
    folder.write("game/res/scripts/main.lua", "");
    folder.write("download/res/table.json", "downloaded");
    // These lookups come before the paths are added on purpose: an answer remembered from here,
    // found or not, must not outlast the change of paths.
    EXPECT_EQ(files::read("res/table.json"), "shipped");
    EXPECT_FALSE(files::exists("main.lua"));
    EXPECT_FALSE(files::exists("res"));

    files::addSearchPath("res/scripts");
    files::addSearchPathFirst(folder.path() + "/download");
    EXPECT_EQ(files::read("res/table.json"), "downloaded");
    // An empty file reads as "", which differs from the empty optional of a file that is not
    // found.
    EXPECT_EQ(files::read("main.lua"), "");
}

TEST_F(FilesTest, NamesThatLeaveTheirFolderAreRefused) {
    folder.write("secret", "x");
    folder.write("game/res/a..b", "x");
    // The last name needs its length of 13, or the string would end at the NUL and name the
    // existing file res/a..b, which is allowed: two dots inside a name do not climb.
    const std::string names[] = {"../secret", "res/../../secret", folder.path() + "/game/../secret",
                                 std::string("res/a..b\0.png", 13)};
    for (const std::string& name : names) {
        const test::Warnings warnings;
        EXPECT_FALSE(files::read(name)) << name;
        EXPECT_TRUE(warnings.mention("leaves its folder")) << name;
        EXPECT_FALSE(files::staysInFolder(name)) << name;
    }
    EXPECT_FALSE(files::staysInFolder("/etc/hosts"));
    EXPECT_TRUE(files::exists("res/a..b"));
}

TEST_F(FilesTest, AWriteReplacesTheFileOrLeavesNothingBehind) {
    const std::string path = folder.path() + "/new/settings";
    ASSERT_TRUE(files::writeAtomically(path, "a longer first draft"));
    // The second text is shorter, so writing over the first in place would leave its tail behind.
    ASSERT_TRUE(files::writeAtomically(path, "second", files::Access::OwnerOnly));
    EXPECT_EQ(files::read(path), "second");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const test::Warnings warnings;
    EXPECT_FALSE(files::writeAtomically(folder.path() + "/new", "a folder is in the way"));
    EXPECT_EQ(warnings.count(), 1u);
    // Counts "new" and "new/settings" only: the failed write left no draft.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.path()), {}), 2);
}

// A power cut after the rename must not bring back the old file, nor an empty one.
TEST_F(FilesTest, AWriteReachesTheDiskThenItsFolder) {
    const std::string path = folder.path() + "/new/settings";
    const test::Syncs syncs;
    ASSERT_TRUE(files::writeAtomically(path, "first"));
    const auto synced = syncs.paths();
    // The order matters: the draft's bytes are synced under its temporary name, then the folder,
    // which records the rename.
    ASSERT_EQ(synced.size(), 2u);
    EXPECT_TRUE(synced[0].starts_with(path + ".")) << synced[0];
    EXPECT_EQ(synced[1], folder.path() + "/new");
}

TEST_F(FilesTest, ADamagedFileIsSetAsideNeverOverAnother) {
    const std::string path = folder.write("game/res/table.json", "first");
    EXPECT_EQ(files::setAside(path), path + ".damaged");
    folder.write("game/res/table.json", "second");
    EXPECT_EQ(files::setAside(path), path + ".damaged-2");
    EXPECT_EQ(files::read(path + ".damaged"), "first");
    EXPECT_EQ(files::read(path + ".damaged-2"), "second");
    EXPECT_FALSE(files::exists("res/table.json"));

    const test::Warnings warnings;
    // The file was already moved away above, so there is nothing to set aside: the result is an
    // empty path and a warning.
    EXPECT_EQ(files::setAside(path), "");
    EXPECT_TRUE(warnings.mention(path));
}

}  // namespace
