/*
 * Checks skeletons by the pixels they draw. A skeleton file and its sheet are written to a
 * temporary folder and loaded into the shared SkeletonCache, then a skeleton is made by name,
 * staged and played, and single points are read back. The picture is red on the left and blue on
 * the right, so the colour tells which display is shown and the place tells the pose. The fixture
 * clears the cache at the end, since the cache is shared between tests.
 */
#include "engine/skeleton/Skeleton.h"

#include <cstdint>

#include "engine/io/FrameCache.h"
#include "engine/skeleton/SkeletonCache.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"
#include "tests/support/Warnings.h"

namespace engine {
namespace {

constexpr const char* kSheet = R"(<plist><dict><key>frames</key><dict>
    <key>red.png</key><dict><key>frame</key><string>{{0,0},{20,20}}</string></dict>
    <key>blue.png</key><dict><key>frame</key><string>{{20,0},{20,20}}</string></dict>
</dict></dict></plist>)";

// The hand sits 100 along an arm that swings from pointing right to pointing down.
constexpr const char* kWave = R"({"name": "Wave", "sheets": ["Wave0.plist"],
    "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "displays": ["red.png", "blue.png"]}],
    "movements": [
        {"name": "swing", "frames": 60, "tracks": {"arm": [{"f": 0}, {"f": 60, "r": 90}], "hand": [{"x": 100}]}},
        {"name": "blink", "frames": 60, "loop": true, "tracks": {"hand": [{"f": 0}, {"f": 30, "d": -1}]}}]})";

class SkeletonTest : public StageTest {
protected:
    SkeletonTest() {
        Image picture(40, 20, colors::Red);
        picture.paste(20, 0, Image(20, 20, colors::Blue));
        picture.savePng(m_folder.path() + "/Wave0.png");
        m_folder.write("Wave0.plist", kSheet);
        SkeletonCache::instance().addFile(m_path);
    }
    ~SkeletonTest() override { SkeletonCache::instance().clear(); }

    static Skeleton* wave() {
        auto* skeleton = onStage(Skeleton::create("Wave"));
        skeleton->setPosition({300, 300});
        return skeleton;
    }

    test::TempFolder m_folder;
    // Must stay declared after m_folder: members are built in order, and this one writes through
    // it. Both exist before the constructor body adds the sheet and loads the file.
    std::string m_path = m_folder.write("Wave.ExportJson", kWave);
};

TEST_F(SkeletonTest, AChildFollowsItsParentAndTheLastPoseStays) {
    auto* skeleton = wave();
    skeleton->play("swing");
    EXPECT_EQ(pixelAt({400, 300}), colors::Red);

    skeleton->setSpeedScale(0.5);
    advance(1);
    // At half speed one second covers 30 of the 60 frames, so the arm stands at 45 degrees: 300 +
    // 71 = 371 across and 300 - 71 = 229 up.
    EXPECT_EQ(pixelAt({371, 229}), colors::Red);

    advance(2);
    EXPECT_FALSE(skeleton->isPlaying());
    EXPECT_EQ(pixelAt({300, 200}), colors::Red);
}

TEST_F(SkeletonTest, AChosenDisplayStillBlinksAndLoopingCanBeOverridden) {
    auto* skeleton = wave();
    skeleton->showDisplay("hand", 1);
    skeleton->play(1);
    // 1.2 seconds are 72 frames, which the loop wraps to frame 12, ahead of the -1 display that
    // hides the hand from frame 30. Frame 40 lies past it, so only black is left there.
    advance(1.2f);
    EXPECT_EQ(pixelAt({300, 300}), colors::Blue);
    skeleton->jumpToFrame(40);
    EXPECT_EQ(pixelAt({300, 300}), colors::Black);

    skeleton->play(1, Skeleton::Loop::Once);
    advance(1.2f);
    EXPECT_FALSE(skeleton->isPlaying());
}

TEST_F(SkeletonTest, ItKeepsItsPicturesWhenItsFileIsUnloaded) {
    auto* skeleton = wave();
    skeleton->replaceDisplay("hand", "blue.png");
    // The twin has another file name but the same skeleton name inside, so "Wave" still has a
    // holder once the first file is removed.
    const std::string twin = m_folder.write("Twin.ExportJson", kWave);
    SkeletonCache::instance().addFile(twin);

    SkeletonCache::instance().removeFile(m_path);
    director().purgeCachedData();
    EXPECT_FALSE(FrameCache::instance().find("blue.png"));
    EXPECT_EQ(pixelAt({400, 300}), colors::Blue);
    EXPECT_EQ(Skeleton::create("Wave")->movementCount(), 2) << "the name lasts while a file holds it";
}

TEST_F(SkeletonTest, ASheetThatALayoutHeldFirstOutlivesTheHold) {
    auto& frames = FrameCache::instance();
    const std::string sheet = m_folder.path() + "/Wave0.plist";
    // The fixture has already loaded the file and its sheet, so it is removed first; only then
    // does the hold come before the skeleton's own claim.
    SkeletonCache::instance().removeFile(m_path);
    const std::uint64_t hold = frames.holdSheet(sheet);
    SkeletonCache::instance().addFile(m_path);
    frames.releaseSheet(sheet, hold);
    wave()->replaceDisplay("hand", "blue.png");
    EXPECT_EQ(pixelAt({400, 300}), colors::Blue);
    frames.removeSheet(sheet);
}

TEST_F(SkeletonTest, WhatIsMissingOrDamagedIsNamedInTheLog) {
    const test::Warnings warnings;
    EXPECT_FALSE(SkeletonCache::instance().addFile(m_folder.write("Bad.ExportJson", R"({"name": "B", "bones": [7]})")));
    // An unknown name still gives a node that can be staged, played and drawn.
    auto* ghost = onStage(Skeleton::create("Ghost"));
    ghost->play();
    wave()->play("dance");
    wave()->showDisplay("foot", 0);
    capture();

    for (const char* name : {"Bad.ExportJson", "Ghost", "dance", "foot"}) EXPECT_TRUE(warnings.mention(name)) << name;
}

}  // namespace
}  // namespace engine
