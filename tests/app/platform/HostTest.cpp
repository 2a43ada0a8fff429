#include <gmock/gmock.h>

#include "engine/io/FrameCache.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "net/Net.h"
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

// A game that ends with a request still queued, or with an alert on screen, leaves neither to the next one in this
// process: that one's login would send the request on a session that the server does not know, and the alert would
// keep every later one away.
TEST(Host, ASecondGameInTheSameProcessHearsNothingOfTheFirst) {
    {
        drive::Session first;
        first.login();
        first.control("kick");
        BeginnerGuideModule::getInstance()->setGuideOver(Guide::ChatHint);
        first.wait(":VNAlertView");
        BeginnerGuideModule::getInstance()->setGuideOver(Guide::LineUp);
        ASSERT_FALSE(Net::getInstance()->queuedCommands().empty());
    }
    drive::Session second;
    second.login();
    EXPECT_FALSE(second.visible(":VNAlertView"));
    second.control("kick");
    BeginnerGuideModule::getInstance()->setGuideOver(Guide::ChatHint);
    EXPECT_TRUE(second.wait(":VNAlertView"));
}

}  // namespace
