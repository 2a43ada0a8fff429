#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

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

// What is left of a damaged file is read up to the damage: each whole pair before it, and nothing of a pair it cuts.
TEST(Settings, ADamagedCopyGivesEachWholePairBeforeTheDamage) {
    const struct {
        std::string text;
        std::optional<std::string> value;
    } cases[] = {
        {R"({"a": "1", "key": "say \"hi\"\\", "b)", "say \"hi\"\\"},
        {R"({"key" :"x"})", "x"},
        {R"({"key": "x)", std::nullopt},
        {R"({"key": )", std::nullopt},
        {R"({"a": "key", "b": "x"})", std::nullopt},
        {R"({"a": "{\"key\": \"x\"}", "key": "y"})", "y"},
        {R"({"a": "{\"key\": \"x\"}"})", std::nullopt},
        {R"({"key": 5, "key": "x"})", "x"},
        {R"({"a": "b", "keys": "x"})", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(Settings::valueIn(text, "key"), value) << text;
}

// Noise after a cut, of any length, is passed over in one go; the latest copy that holds the value gives it.
TEST(Settings, DamagedCopiesGiveTheirValuesWhateverFollowsTheCut) {
    const test::TempFolder folder;
    const std::string path = folder.path() + "/settings.json";
    folder.write("settings.json.damaged", R"({"key": "first", "other": "old"})");
    folder.write("settings.json.damaged-2", "{\"key\": \"sec\\\"ond\", \"other\": \"" + std::string(100'000, '\x80'));
    folder.write("settings.json.damaged-3", "{\"other\": \"" + std::string(100'000, '\x80') + "\"}");
    const Settings settings(path);
    EXPECT_EQ(settings.damagedValue("key"), "sec\"ond");
    EXPECT_EQ(settings.damagedValue("other"), std::string(100'000, '\x80'));
    EXPECT_EQ(settings.damagedValue("absent"), std::nullopt);
    EXPECT_EQ(settings.damagedCopyHolding("key"), files::read(path + ".damaged-2"));
}

}  // namespace
}  // namespace engine
