#include <gmock/gmock.h>

#include "engine/io/FrameCache.h"
#include "resources/ResourceManager.h"
#include "tools/drive/Session.h"

namespace {

// A host may be made again in the same process: the engine's caches empty when one goes, and so must the registry
// of single pictures, or the next game believes their sheets loaded.
TEST(Host, ASecondGameInTheSameProcessLoadsItsSinglePicturesAgain) {
    for (int game = 1; game <= 2; ++game) {
        const drive::Session session;
        ResourceManager::getInstance()->addSpriteSyncForLonelyPNG("res/CardImage/Card/Card_9300009.png");
        EXPECT_TRUE(engine::FrameCache::instance().find("Card_9300009.png")) << "game " << game;
    }
}

}  // namespace
