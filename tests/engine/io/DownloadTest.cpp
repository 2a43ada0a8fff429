/*
 * Checks zip::unpack and the address filter of http against files made on the spot. Helpers build
 * archives with libzip in a temporary folder and hand back their bytes, which a test may spoil
 * before it unpacks them into another folder. The tests look at the returned Result and at what
 * lies on disk afterwards: a refused or failed archive must change nothing, a good one must take
 * effect whole. One test lowers the process-wide file size limit and puts it back before it checks
 * anything.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>

#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Zip.h"
#include "tests/support/Allocations.h"
#include "tests/support/Paths.h"
#include "tests/support/Syncs.h"
#include "tests/support/Warnings.h"

namespace engine {
namespace {

// A good file first, then one with this name, mode and text.
std::string archiveWith(const std::string& name, zip_uint32_t mode = S_IFREG, const std::string& text = "other") {
    const test::TempFolder folder;
    const std::string path = folder.path() + "/package.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    // The source points at the caller's bytes without copying or freeing them (last argument 0),
    // so they must live until zip_close, which is when libzip writes the archive.
    zip_file_add(archive, "Config/good.json", zip_source_buffer(archive, "good", 4, 0), 0);
    const auto index = zip_file_add(archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    // The upper 16 bits of the external attributes hold the Unix mode, so S_IFLNK here turns the
    // entry into a symbolic link whose target is the text.
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16);
    zip_close(archive);
    return *files::read(path);
}

TEST(Zip, UnpacksIntoSubfolders) {
    const test::TempFolder folder;
    ASSERT_EQ(zip::unpack(archiveWith("lua_script/a/b.lua"), folder.path()), zip::Result::Done);
    EXPECT_EQ(files::read(folder.path() + "/lua_script/a/b.lua"), "other");
}

TEST(Zip, AnUnsafeOrDamagedArchiveWritesNothing) {
    std::string flipped = archiveWith("x");
    // Finding the text relies on libzip storing so short an entry uncompressed. 'o' (0x6F) becomes
    // 'n' (0x6E), so the content no longer matches its CRC.
    flipped[flipped.find("other")] ^= 1;
    const std::string archives[] = {
        archiveWith("../x"), archiveWith("a/../../x"), archiveWith("/tmp/x"), archiveWith("link", S_IFLNK), flipped,
        "not an archive"};
    for (const std::string& archive : archives) {
        const test::TempFolder folder;
        EXPECT_EQ(zip::unpack(archive, folder.path()), zip::Result::BadArchive) << &archive - archives;
        // The good entry comes first in the archives built here, so finding it on disk would mean
        // that writing began before the later entry was judged.
        EXPECT_FALSE(files::exists(folder.path() + "/Config/good.json"));
    }
}

// A header may claim far more than the archive holds; the sizes are in the entry's local header and again in the
// central directory.
std::string claiming(std::string archive, std::uint32_t size) {
    // Searching from the end picks the headers of the last entry, the one the caller named, and
    // leaves those of good.json alone.
    const auto setAt = [&](std::string_view signature, std::size_t offset) {
        const std::size_t at = archive.rfind(signature);
        std::memcpy(archive.data() + at + offset, &size, sizeof size);
    };
    // The uncompressed size lies 22 bytes into a local header and 24 bytes into a central
    // directory record; both must carry the same claim.
    setAt("PK\x03\x04", 22);
    setAt("PK\x01\x02", 24);
    return archive;
}

TEST(Zip, NoEntryTakesMoreMemoryThanItHolds) {
    std::minstd_rand random(7);
    std::string letters(100'000, ' ');
    // Random letters carry about 4.7 bits each, so 100,000 of them deflate to roughly 60,000
    // bytes. Deflate expands at most about 1032 times, so 400,000,000 is out of its reach, while
    // 1000 times the archive's size is not.
    for (char& letter : letters) letter = static_cast<char>('a' + random() % 26);
    const std::string honest = archiveWith("x", S_IFREG, letters);
    const auto largest = [](const std::string& archive, zip::Result result) {
        const test::TempFolder folder;
        const AllocationWatch watch;
        EXPECT_EQ(zip::unpack(archive, folder.path()), result);
        return watch.largest();
    };
    // Shows that the watch does see the buffers of unpack; without this, the upper bound below
    // could hold for nothing.
    EXPECT_GE(largest(honest, zip::Result::Done), 100'000U);
    // Past the most that deflate can make of the archive, and within it.
    for (const std::uint32_t claim : {400'000'000U, static_cast<std::uint32_t>(1000 * honest.size())}) {
        EXPECT_LT(largest(claiming(honest, claim), zip::Result::BadArchive), 1U << 20) << claim;
    }
}

std::string archiveOf(const std::map<std::string, std::string>& entries) {
    const test::TempFolder folder;
    const std::string path = folder.path() + "/package.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    // A map iterates in name order, so a.json is added before b.json whatever order the test lists
    // them in.
    for (const auto& [name, text] : entries) {
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    }
    zip_close(archive);
    return *files::read(path);
}

// An installed version of three tables, one of them set aside as damaged.
struct Installed {
    Installed() {
        for (const char* name : {"a.json", "b.json", "c.json"}) folder.write("res/Config/" + std::string(name), "old");
        folder.write("res/Config/d.json.damaged", "half");
    }
    // Tells an absent file ("missing") from one that is empty or cannot be read ("").
    std::string read(const std::string& name) const {
        return files::exists(path + "/" + name) ? files::read(path + "/" + name).value_or("") : "missing";
    }

    const test::TempFolder folder;
    // Must stay declared after folder, since members are initialised in that order and this one
    // uses it.
    const std::string path = folder.path() + "/res";
};

TEST(Zip, AnUpdateIsMadeBesideThenSwitchedWhole) {
    const Installed installed;
    const test::Syncs syncs;
    const auto result = zip::unpack(archiveOf({{"Config/a.json", "new"}, {"Config/b.json", "new"}}),
                                    installed.path + "/", {{"version-code", "20001"}});
    // The archive holds only a.json and b.json, so the result is a merge: c.json is carried over
    // from the installed version, version-code comes from the extra files passed in, and the
    // damaged copy is left out.
    ASSERT_EQ(result, zip::Result::Done);
    EXPECT_EQ(installed.read("Config/a.json"), "new");
    EXPECT_EQ(installed.read("Config/c.json"), "old");
    EXPECT_EQ(installed.read("version-code"), "20001");
    EXPECT_EQ(installed.read("Config/d.json.damaged"), "missing");
    // Only "res" remains in the parent folder, so neither a draft folder nor the old version is
    // left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(installed.folder.path()), {}), 1);

    // Every new file reached the disk, and so did the switch.
    EXPECT_EQ(std::ranges::count_if(syncs.paths(), [](const auto& path) { return path.find(".json.") != path.npos; }),
              2);
    EXPECT_TRUE(syncs.synced(installed.folder.path()));
}

// As when the disk fills half-way through: the second file cannot be written whole.
TEST(Zip, AnUpdateThatCannotBeWrittenLeavesTheInstalledVersion) {
    const Installed installed;
    const std::string large(200'000, 'x');
    const std::string archive =
        archiveOf({{"Config/a.json", "new"}, {"Config/b.json", large}, {"Config/c.json", "new"}});

    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that unpack can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Between the sizes in play: a.json fits, b.json with its 200,000 bytes does not. Only the
    // soft limit is lowered, so it can be raised again without privileges.
    limited.rlim_cur = 100'000;
    setrlimit(RLIMIT_FSIZE, &limited);
    const test::Warnings warnings;
    const auto result = zip::unpack(archive, installed.path, {{"version-code", "20001"}});
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, zip::Result::CannotWrite);
    // a.json could be written before b.json failed, yet it too must still read "old".
    for (const char* name : {"Config/a.json", "Config/b.json", "Config/c.json"}) EXPECT_EQ(installed.read(name), "old");
    EXPECT_EQ(installed.read("version-code"), "missing");
    EXPECT_EQ(installed.read("Config/d.json.damaged"), "half");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(installed.folder.path()), {}), 1);
    EXPECT_TRUE(warnings.mention(installed.path));
}

TEST(Http, OnlyWebAddressesAreFetched) {
    const test::TempFolder folder;
    // The file exists and has content, so an empty body means that the scheme was turned down.
    EXPECT_EQ(http::get("file://" + folder.write("secret", "text")).body, "");
    EXPECT_TRUE(http::isWebAddress("HTTPS://example.org/a?b=c"));
    // The last one contains a web address but does not start with it.
    for (const char* address : {"", "ftp://example.org", "javascript:alert(1)", "-x http://a"}) {
        EXPECT_FALSE(http::isWebAddress(address)) << address;
    }
}

}  // namespace
}  // namespace engine
