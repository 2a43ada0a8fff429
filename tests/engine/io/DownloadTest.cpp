#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Zip.h"
#include "tests/support/Paths.h"

namespace engine {
namespace {

// A good file first, then one with this name and mode.
std::string archiveWith(const std::string& name, zip_uint32_t mode = S_IFREG) {
    const test::TempFolder folder;
    const std::string path = folder.path() + "/package.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    zip_file_add(archive, "Config/good.json", zip_source_buffer(archive, "good", 4, 0), 0);
    const auto index = zip_file_add(archive, name.c_str(), zip_source_buffer(archive, "other", 5, 0), 0);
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
    flipped[flipped.find("other")] ^= 1;
    const std::string archives[] = {
        archiveWith("../x"), archiveWith("a/../../x"), archiveWith("/tmp/x"), archiveWith("link", S_IFLNK), flipped,
        "not an archive"};
    for (const std::string& archive : archives) {
        const test::TempFolder folder;
        EXPECT_EQ(zip::unpack(archive, folder.path()), zip::Result::BadArchive) << &archive - archives;
        EXPECT_FALSE(files::exists(folder.path() + "/Config/good.json"));
    }
}

TEST(Http, OnlyWebAddressesAreFetched) {
    const test::TempFolder folder;
    EXPECT_EQ(http::get("file://" + folder.write("secret", "text")).body, "");
    EXPECT_TRUE(http::isWebAddress("HTTPS://example.org/a?b=c"));
    for (const char* address : {"", "ftp://example.org", "javascript:alert(1)", "-x http://a"}) {
        EXPECT_FALSE(http::isWebAddress(address)) << address;
    }
}

}  // namespace
}  // namespace engine
