// Each write of the game's file layer fails in turn, as on a full disk: what was whole before is whole after, the old
// content or the new, and never a mix of the two.

#include <gmock/gmock.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/io/Zip.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Paths.h"
#include "tests/support/Warnings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Contents = std::map<std::string, std::string>;

Contents filesIn(const std::string& folder) {
    Contents found;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        found[fs::relative(entry.path(), folder)] = {std::istreambuf_iterator<char>(file), {}};
    }
    return found;
}

std::string archiveOf(const test::TempFolder& folder, const Contents& contents) {
    const std::string path = folder.path() + "/package.zip";
    fs::remove(path);
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, text] : contents) {
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    }
    zip_close(archive);
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(FullDisk, SettingsAreTheOldOrTheNew) {
    const test::TempFolder folder;
    const std::string path = folder.path() + "/settings.json";
    Settings(path).setString("music", "off");
    const Contents before = filesIn(folder.path());
    Settings(path).setString("sound", "on");
    const Contents after = filesIn(folder.path());
    const auto restore = [&] { std::ofstream(path, std::ios::trunc) << before.at("settings.json"); };

    const test::Warnings warnings;
    restore();
    const int writes = test::failEachWrite([&] { Settings(path).setString("sound", "on"); },
                                           [&](int nth) {
                                               EXPECT_THAT(filesIn(folder.path()), testing::AnyOf(before, after))
                                                   << "with write " << nth << " failing";
                                               restore();
                                           });
    EXPECT_GE(writes, 3) << "made, written and renamed";
}

TEST(FullDisk, AnUpdateIsTheInstalledVersionOrTheNewNeverAMix) {
    const test::TempFolder folder;
    const std::string installed = folder.path() + "/installed";
    // The update's own record of its version goes with its files.
    const Contents first{
        {"Config/a.json", "1"}, {"Config/b.json", "1"}, {"lua_script/c.lua", "return 1"}, {"version-code", "1\n"}};
    const Contents second{
        {"Config/a.json", "2"}, {"Config/b.json", "2"}, {"lua_script/c.lua", "return 2"}, {"version-code", "2\n"}};
    const auto archiveWithout = [&](Contents contents) {
        contents.erase("version-code");
        return archiveOf(folder, contents);
    };
    const std::string firstArchive = archiveWithout(first);
    const std::string secondArchive = archiveWithout(second);

    const test::Warnings warnings;
    const auto install = [&](const std::string& archive) {
        fs::remove_all(installed);
        ASSERT_EQ(zip::unpack(archive, installed, {{"version-code", "1\n"}}), zip::Result::Done);
    };
    // Where the file system cannot exchange two folders, the installed one steps aside first: the next start puts it
    // back when the new one could not take its place.
    for (const bool exchanges : {true, false}) {
        std::optional<test::NoExchange> without;
        if (!exchanges) without.emplace();
        install(firstArchive);
        const int writes = test::failEachWrite(
            [&] {
                zip::unpack(secondArchive, installed, {{"version-code", "2\n"}});
            },
            [&](int nth) {
                zip::takeBack(installed);
                EXPECT_THAT(filesIn(installed), testing::AnyOf(first, second))
                    << "with write " << nth << " failing" << (exchanges ? "" : ", without an exchange");
                install(firstArchive);
            });
        EXPECT_GE(writes, 3) << "each file is written";
    }
}

// What a crash or a failing rename leaves of a switch without an exchange, and what the next start makes of it: the
// installed version is kept, and an older one left beside a version in place never comes back over it.
TEST(FullDisk, AVersionSteppedAsideComesBackOnlyWhereNoneIsInPlace) {
    const test::TempFolder folder;
    const std::string installed = folder.path() + "/installed";
    const fs::path old = installed + ".old";
    const Contents older{{"Config/a.json", "1"}};
    const Contents newer{{"Config/a.json", "2"}};
    const auto lay = [&](const fs::path& where, const Contents& contents) {
        for (const auto& [name, bytes] : contents) {
            fs::create_directories((where / name).parent_path());
            std::ofstream(where / name) << bytes;
        }
    };
    const struct {
        const char* left;
        std::optional<Contents> inPlace;
        Contents after;
    } cases[] = {
        {"no folder in place", std::nullopt, older},
        {"an empty folder made for the update", Contents{}, older},
        {"the new version in place", newer, newer},
    };
    for (const auto& [left, inPlace, after] : cases) {
        fs::remove_all(installed);
        lay(old, older);
        if (inPlace) {
            fs::create_directories(installed);
            lay(installed, *inPlace);
        }
        zip::takeBack(installed);
        EXPECT_EQ(filesIn(installed), after) << left;
        EXPECT_FALSE(fs::exists(old)) << left;
        // The download removed for a sound reason stays removed.
        fs::remove_all(installed);
        zip::takeBack(installed);
        EXPECT_FALSE(fs::exists(installed)) << left;
    }
}

// The new version has taken its place, but the old one cannot be moved out of the way: it is removed rather than left
// to come back over a download that is later removed for a sound reason.
TEST(FullDisk, AnEarlierVersionThatCannotBeMovedAwayIsNotLeftBeside) {
    const test::TempFolder folder;
    const std::string installed = folder.path() + "/installed";
    const Contents second{{"Config/a.json", "2"}, {"version-code", "2\n"}};
    ASSERT_EQ(zip::unpack(archiveOf(folder, {{"Config/a.json", "1"}}), installed, {{"version-code", "1\n"}}),
              zip::Result::Done);

    const test::Warnings warnings;
    {
        const test::NoExchange without;
        const test::FailingRenames failing({installed + ".old"});
        EXPECT_EQ(zip::unpack(archiveOf(folder, {{"Config/a.json", "2"}}), installed, {{"version-code", "2\n"}}),
                  zip::Result::Done);
    }
    EXPECT_EQ(filesIn(installed), second);
    EXPECT_TRUE(warnings.mention(installed + ".old"));
    fs::remove_all(installed);
    zip::takeBack(installed);
    EXPECT_FALSE(fs::exists(installed));
}

}  // namespace
}  // namespace engine
