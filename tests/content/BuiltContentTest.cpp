#include <filesystem>

#include "engine/io/Files.h"
#include "engine/skeleton/SkeletonCache.h"
#include "engine/ui/LayoutFile.h"
#include "engine/ui/Widget.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"

namespace fs = std::filesystem;
using namespace engine;

using BuiltContent = StageTest;

// Each file starts from empty caches, so one that leans on a sheet which it does not list logs a warning, and fails.
TEST_F(BuiltContent, EveryLayoutAndSkeletonLoadsOnItsOwn) {
    files::setResourceRoot(test::buildFolder());
    int loaded = 0;
    for (const auto& entry : fs::recursive_directory_iterator(test::buildFolder() + "/res")) {
        if (entry.path().extension() != ".ExportJson") continue;

        const std::string path = entry.path().lexically_relative(test::buildFolder());
        SCOPED_TRACE(path);
        if (files::read(path)->find("\"movements\":") == std::string::npos) {
            EXPECT_GT(ui::loadLayout(path)->size().width, 0);
        } else {
            EXPECT_TRUE(SkeletonCache::instance().addFile(path));
        }
        director().reset();
        ++loaded;
    }
    EXPECT_GT(loaded, 0);
}
