#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>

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

TEST(Settings, ADamagedFileGivesTheDefaults) {
    const test::TempFolder folder;
    const test::Warnings warnings;
    for (const char* content : {"{\"music\": ", "[1]", "{\"music\": {}}"}) {
        EXPECT_TRUE(Settings(folder.write("settings.json", content)).getBool("music", true)) << content;
    }
    EXPECT_EQ(warnings.count(), 3);
}

}  // namespace
}  // namespace engine
