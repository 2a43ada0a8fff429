#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "tests/support/Paths.h"
#include "tests/support/Warnings.h"

namespace engine {
namespace {

TEST(Settings, ValuesSurviveARestartInAPrivateFile) {
    const test::TempFolder folder;
    const std::string path = folder.path() + "/settings.json";
    Settings first(path);
    first.setString("version", "20001");
    first.setBool("music", false);

    const Settings second(path);
    EXPECT_EQ(second.getInt("version"), 20001);
    EXPECT_FALSE(second.getBool("music", true));
    EXPECT_EQ(second.getInt("absent", -1), -1);

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

// As a crash leaves it on a file system without an atomic rename, or a failing card: what was in it may still be
// mended by hand, so a change does not write the defaults over it.
TEST(Settings, ADamagedFileIsKeptBesideAndNeverWrittenOver) {
    const test::TempFolder folder;
    const std::string path = folder.path() + "/settings.json";
    const test::Warnings warnings;
    const std::string damaged[] = {"{\"music\": ", "[1]", "{\"music\": {}}", "", "null"};
    for (const std::string& content : damaged) {
        folder.write("settings.json", content);
        Settings settings(path);
        EXPECT_TRUE(settings.getBool("music", true)) << content;
        settings.setBool("music", false);
        EXPECT_FALSE(Settings(path).getBool("music", true)) << content;
    }
    EXPECT_EQ(files::read(path + ".damaged"), damaged[0]);
    EXPECT_EQ(files::read(path + ".damaged-5"), damaged[4]);
    EXPECT_EQ(warnings.count(), std::size(damaged));
    EXPECT_TRUE(warnings.mention(path + ".damaged-3"));
}

// A name that can take a draft's ending but not ".damaged" keeps the file where it is: then nothing is written over it.
TEST(Settings, ADamagedFileThatCannotBeSetAsideIsLeftAlone) {
    const test::TempFolder folder;
    const std::string path = folder.write(std::string(255 - 7, 's'), "{\"music\": ");
    const test::Warnings warnings;
    Settings settings(path);
    settings.setBool("music", false);
    EXPECT_FALSE(settings.getBool("music", true));
    EXPECT_EQ(files::read(path), "{\"music\": ");
    EXPECT_TRUE(warnings.mention("keeps no change"));
}

}  // namespace
}  // namespace engine
