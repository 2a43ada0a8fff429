/*
 * Checks how sprite sheets and pictures are loaded, drawn, shared and let go. The fixture writes a
 * small PNG and a plist describing two frames of it, loads them through the shared FrameCache and
 * TextureCache, and reads pixels back from the stage. Much of it concerns lifetime: which of
 * sheets, holds, frames and sprites keeps a name or a texture alive.
 */
#include <SDL_image.h>

#include <cstdint>

#include "engine/io/Files.h"
#include "engine/io/FrameCache.h"
#include "engine/io/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"
#include "tests/support/Warnings.h"

using namespace engine;
using namespace engine::colors;

namespace {

class SheetsTest : public StageTest {
protected:
    std::string pathOf(const std::string& name) const { return folder.path() + "/" + name; }

    // "plain" is 20 by 10 of the colour. "trimmed" is 10 by 10 of white in the top-right corner of 30 by 30.
    std::string writeSheet(const std::string& name, Color3 color) {
        // The frame "trimmed" starts at x = 21, one column past the coloured 20 by 10, so it shows
        // only this white.
        Image picture(32, 16, White);
        picture.paste(0, 0, Image(20, 10, color));
        // The plist names no picture, so the two must share a base name: a.plist goes with a.png.
        picture.savePng(pathOf(name + ".png"));
        return folder.write(name + ".plist", R"(<plist><dict><key>frames</key><dict>
            <key>plain</key><dict>
              <key>frame</key><string>{{0,0},{20,10}}</string><key>insets</key><string>{{1,2},{3,4}}</string></dict>
            <key>trimmed</key><dict>
              <key>frame</key><string>{{21, 0}, {10, 10}}</string><key>offset</key><string>{10,10}</string>
              <key>rotated</key><false/><key>sourceSize</key><string>{30,30}</string></dict>
            </dict></dict></plist>)");
    }

    Sprite* show(const std::string& frame) {
        auto* sprite = onStage(Sprite::createWithFrame(frame));
        // With the anchor in the corner, stage positions and positions within the sprite are the
        // same for a sprite placed at the origin.
        sprite->setAnchor(anchors::BottomLeft);
        return sprite;
    }

    const test::TempFolder folder;
    FrameCache& frames = FrameCache::instance();
    TextureCache& textures = TextureCache::instance();
};

TEST_F(SheetsTest, FramesKeepTheirSizeTrimAndInsets) {
    ASSERT_TRUE(frames.addSheet(writeSheet("a", Red)));
    // The insets are left 1, top 2, right 3, bottom 4, which leaves 20 - 1 - 3 = 16 by 10 - 2 - 4
    // = 4.
    EXPECT_EQ(frames.get("plain")->centerRect(), Rect(1, 2, 16, 4));
    auto* sprite = show("trimmed");
    EXPECT_EQ(sprite->size(), Size(30, 30));
    // The offset of (10, 10) moves the trimmed part's centre from (15, 15) to (25, 25), so it
    // covers 20 to 30 on both axes; flipped, it covers 0 to 10 across.
    EXPECT_EQ(pixelAt({25, 25}), White);
    EXPECT_EQ(pixelAt({5, 25}), Black);
    sprite->setFlippedX(true);
    EXPECT_EQ(pixelAt({5, 25}), White);
}

TEST_F(SheetsTest, ASpriteOutlivesItsSheetAndLoadedFramesOutliveAPurge) {
    const std::string sheet = writeSheet("a", Red);
    frames.addSheet(sheet);
    Image(1, 1).savePng(pathOf("unused.png"));
    textures.load(pathOf("unused.png"));
    step();
    director().purgeCachedData();
    // The picture that nothing uses is gone; the one left belongs to the loaded sheet.
    EXPECT_EQ(textures.size(), 1u);
    textures.clear();

    // Works although the texture cache was just cleared, because the frame itself keeps its
    // texture.
    show("plain");
    frames.removeSheet(sheet);
    step();
    EXPECT_EQ(frames.find("plain"), nullptr);
    EXPECT_EQ(pixelAt({5, 5}), Red);
}

TEST_F(SheetsTest, ANameLastsAsLongAsAnySheetThatHoldsIt) {
    frames.addSheet(writeSheet("a", Red));
    frames.addSheet(writeSheet("b", Green));
    frames.addSheet(pathOf("a.plist"));
    // Both sheets define "plain" and the later one wins. Adding the first again does not move it
    // to the front.
    EXPECT_EQ(frames.get("plain")->texture()->path(), pathOf("b.png"));
    frames.removeSheet(pathOf("b.plist"));
    // Removing the winner uncovers the definition of the sheet still loaded.
    EXPECT_EQ(frames.get("plain")->texture()->path(), pathOf("a.png"));
}

TEST_F(SheetsTest, AHeldSheetGoesWithItsLastHoldUnlessItWasLoadedForGood) {
    const std::string sheet = writeSheet("a", Red);
    const std::uint64_t first = frames.holdSheet(sheet);
    const std::uint64_t second = frames.holdSheet(sheet);
    // 0 is what holdSheet returns on failure, so no real hold may have that value.
    ASSERT_NE(first, 0u);
    frames.releaseSheet(sheet, first);
    EXPECT_TRUE(frames.hasSheet(sheet));
    frames.releaseSheet(sheet, second);
    EXPECT_FALSE(frames.hasSheet(sheet));
    // The last release lets go of the sheet's texture too, not just its frame names.
    EXPECT_EQ(textures.find(pathOf("a.png")), nullptr);

    // A hold taken before a removal does not let go of the sheet loaded again since.
    const std::uint64_t stale = frames.holdSheet(sheet);
    frames.removeSheet(sheet);
    const std::uint64_t fresh = frames.holdSheet(sheet);
    // Each hold has its own number, so this one, voided by removeSheet, leaves the fresh hold
    // untouched.
    frames.releaseSheet(sheet, stale);
    EXPECT_NE(frames.find("plain"), nullptr);
    frames.releaseSheet(sheet, fresh);
    EXPECT_EQ(frames.find("plain"), nullptr);

    // addSheet loads the sheet for good, so a hold that comes and goes afterwards does not unload
    // it.
    frames.addSheet(sheet);
    frames.releaseSheet(sheet, frames.holdSheet(sheet));
    EXPECT_NE(frames.find("plain"), nullptr);
    const test::Warnings warnings;
    EXPECT_EQ(frames.holdSheet(pathOf("absent.plist")), 0u);
}

TEST_F(SheetsTest, AJpegIsMeasuredAndDrawn) {
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 48, 24, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(white, nullptr, 0xFFFFFF);
    ASSERT_EQ(IMG_SaveJPG(white, pathOf("a.jpg").c_str(), 90), 0);
    SDL_FreeSurface(white);
    EXPECT_EQ(onStage(Sprite::create(pathOf("a.jpg")))->size(), Size(48, 24));
    // JPEG is lossy, so the colour is compared with a tolerance.
    EXPECT_TRUE(isNear(pixelAt({5, 5}), White));
}

TEST_F(SheetsTest, WhatIsMissingOrDamagedIsNamedAndSkipped) {
    const test::Warnings warnings;
    writeSheet("whole", Red);
    show("noFrame");
    onStage(Sprite::create("absent.png"));
    onStage(Sprite::create(folder.write("text.png", "not a picture")));
    // A PNG signature and header chunk take 8 + 25 = 33 bytes, so a cut at 45 keeps the picture's
    // size readable but not its pixels.
    onStage(Sprite::create(folder.write("cut.png", files::read(pathOf("whole.png"))->substr(0, 45))));
    EXPECT_FALSE(frames.addSheet("absent.plist"));
    EXPECT_FALSE(frames.addSheet(folder.write("cut.plist", "<plist><dict><key>fra")));
    // The plist is whole, but no lonely.png lies beside it, and so the warning names the picture.
    EXPECT_FALSE(frames.addSheet(folder.write("lonely.plist", *files::read(pathOf("whole.plist")))));

    EXPECT_EQ(pixelAt({1, 1}), Black);
    for (const char* name :
         {"noFrame", "absent.png", "text.png", "cut.png", "absent.plist", "cut.plist", "lonely.png"}) {
        EXPECT_TRUE(warnings.mention(name)) << name;
    }
}

}  // namespace
