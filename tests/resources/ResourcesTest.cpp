/*
 * Loads and unloads sprite sheets, textures and skeleton animations through two managers and
 * checks both the shared caches and the events sent on the way. The fixture queues a fixed set and
 * records each observed event as text, so a test can compare the whole sequence at once. Loading
 * is driven in three ways: by posted events, by one blocking call, or by stepping frames.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/io/Files.h"
#include "engine/io/FrameCache.h"
#include "engine/io/TextureCache.h"
#include "engine/skeleton/SkeletonCache.h"
#include "resources/ModuleResources.h"
#include "resources/OrskoResourceManager.h"
#include "resources/ResourceManager.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"
#include "tests/support/Warnings.h"

namespace {

using ::testing::ElementsAre;

// These paths have no extension; each use adds .plist, .png or .ExportJson to pick the file
// wanted.
const std::string kHead = "res/BossHead/Head_1142";
const std::string kCard = "res/CardImage/Card/Card_1142";
const std::string kAnimation = "res/Scenes/LoadingScene/LoadingAndHangUpTheAnimation_Texiao";

// Both managers work on the same caches, so what one loads can be looked up or removed through the
// other.
class Resources : public StageTest {
protected:
    Resources() {
        engine::files::setResourceRoot(test::buildFolder());
        for (const Event event : {Event::ResourceLoadProgress, Event::ResourceUnloadProgress, Event::ResourcesLoaded,
                                  Event::ResourcesUnloaded, Event::CloseLoading}) {
            m_observer.observe(event, [this, event](engine::Object* payload) {
                // An event with a payload is logged as a percentage and one without as its
                // notification name, so heard mixes entries such as "25%" and "13002" in order of
                // arrival.
                heard.push_back(payload ? formatText("%d%%", payloadInt(payload)) : NotificationId(event).name());
            });
        }
    }
    ~Resources() override {
        // The caches outlive the fixture; without this, files loaded by one test could satisfy or
        // spoil the checks of the next.
        loader.removeAllTexture();
        engine::SkeletonCache::instance().clear();
    }

    static bool hasFrame(const std::string& name) { return engine::FrameCache::instance().find(name); }

    // Five additions make four items, because the head sheet is added twice and counts once. Each
    // item is therefore worth 25%, the absent sheet included.
    void queueFourItems() {
        ResourceSet set;
        set.add(kAnimation + ".ExportJson", ResourceKind::Armature);
        set.add(kHead + ".plist", ResourceKind::Plist);
        set.add("res/Absent.plist", ResourceKind::Plist);
        set.add(kHead + ".plist", ResourceKind::Plist);
        set.add(kCard + ".png", ResourceKind::Texture);
        modules.setWillLoadResource(set);
    }

    OrskoResourceManager modules;
    ResourceManager loader;
    std::vector<std::string> heard;

private:
    Observer m_observer;
};

TEST_F(Resources, PollingLoadsOneItemByKindAndEndsOneCallLater) {
    queueFourItems();
    post(Event::LoadNextResource);
    // The texture was added last but is loaded first, while the sheet still waits: the order goes
    // by kind, not by insertion.
    EXPECT_NE(loader.getTextureByName(kCard + ".png"), nullptr);
    EXPECT_FALSE(modules.checkSprite(kHead + ".plist"));

    for (int call = 0; call < 5; ++call) post(Event::LoadNextResource);
    // Polling reports the share reached before the current item, so four items give 0% to 75%. The
    // other ways of loading report after each item, 25% to 100%.
    EXPECT_THAT(heard, ElementsAre("0%", "25%", "50%", "75%", "13002", "13005"));
    EXPECT_TRUE(modules.checkArmature(kAnimation + ".ExportJson"));
    EXPECT_FALSE(modules.checkSprite("res/Absent.plist"));
}

TEST_F(Resources, WhatIsLoadedAtOnceCanAllBeRemovedAgain) {
    // Removing with nothing loaded must send no event; the list checked below starts with the
    // first 25% of the load.
    modules.removeResources();
    queueFourItems();
    modules.loadResource(true);
    EXPECT_TRUE(hasFrame("Head_1142.png"));
    modules.addSprite(kHead + ".plist");  // there are no use counts

    modules.RemoveAllResource();
    modules.removeResources();
    EXPECT_THAT(heard, ElementsAre("25%", "50%", "75%", "100%", "13002", "13005", "50%", "100%", "13004"));
    EXPECT_FALSE(hasFrame("Head_1142.png"));
    EXPECT_EQ(loader.getTextureByName(kHead + ".png"), nullptr);
    EXPECT_FALSE(engine::SkeletonCache::instance().hasFile(kAnimation + ".ExportJson"));
}

TEST_F(Resources, ABackgroundLoadTakesOneItemAFrame) {
    queueFourItems();
    modules.loadResourceAsync();
    step();
    EXPECT_THAT(heard, ElementsAre("25%"));
    for (int frame = 0; frame < 20; ++frame) step();
    // The extra frames show that a finished load stays quiet: 21 frames for four items still give
    // these six entries.
    EXPECT_THAT(heard, ElementsAre("25%", "50%", "75%", "100%", "13002", "13005"));
}

TEST_F(Resources, ModulesNeverUnloadTheCommonSheets) {
    // Walks the enum by number, so it relies on the values running from 0 to SCENE_HOME without
    // gaps.
    for (int value = 0; value <= static_cast<int>(ModuleName::SCENE_HOME); ++value) {
        const ResourceSet set = resourcesToUnload(static_cast<ModuleName>(value));
        for (const auto& item : set.items()) {
            EXPECT_FALSE(item.path.starts_with("res/CommonUI") || item.path.starts_with(kAnimation)) << value;
        }
    }
    EXPECT_EQ(resourcesToLoad(ModuleName::MODULE_HERO_EVOLUTION).items().size(), 14U);
    EXPECT_EQ(resourcesToUnload(ModuleName::MODULE_MISSION_SELECT).items().size(),
              resourcesToLoad(ModuleName::MODULE_MISSION_SELECT).items().size() + 3);
}

TEST_F(Resources, NamesThatLeaveTheGameFolderAreRefused) {
    const test::Warnings warnings;
    // Both names lead to a picture that exists, one by an absolute path and one through "..". A
    // missing frame therefore means that the name was refused, not that the file was not found.
    for (const std::string& name : {test::buildFolder() + "/" + kHead, "res/../" + kHead}) {
        modules.addSprite(name + ".plist");
        loader.addSpriteSyncForLonelyPNG(name + ".png");
    }
    EXPECT_FALSE(hasFrame("Head_1142.png"));
    EXPECT_EQ(warnings.count(), 2U);
}

TEST_F(Resources, LonelyPicturesGoAtTheFirstRemoval) {
    // The head is added twice, yet the single removal below is enough to drop its frame.
    for (const std::string& name : {kHead, kHead, kCard}) loader.addSpriteSyncForLonelyPNG(name + ".png");
    loader.rmSpriteSyncForLonelyPNG(kHead + ".png");
    EXPECT_FALSE(hasFrame("Head_1142.png"));
    EXPECT_TRUE(hasFrame("Card_1142.png"));
    loader.rmAllLonelyPNG();
    EXPECT_EQ(loader.getTextureByName(kCard + ".png"), nullptr);
}

TEST_F(Resources, AListOfSheetsEndsEvenWhenOneIsMissing) {
    std::vector<std::string> reports;
    // The absent sheet and the repeated one both count towards the total, which gives the reports
    // 1/3, 2/3 and 3/3.
    for (const std::string& name : {kHead, std::string("res/Absent"), kHead}) loader.addTexture(name);
    loader.startLoadingAsync(
        [&](CallBackNode* done) { reports.push_back(formatText("%d/%d", done->loadedCount, done->totalCount)); });
    advance(0.5F);
    EXPECT_TRUE(hasFrame("Head_1142.png"));
    EXPECT_TRUE(scene()->children().empty());

    // The earlier load has used up its names, so this one starts with an empty list and must still
    // call back.
    loader.startLoadingCallOneBackAsync([&] { reports.push_back("nothing"); });
    for (const std::string& name : {kCard, kHead}) loader.addTexture(name);
    loader.startLoadingCallOneBackAsync([&] { reports.push_back("both"); });
    advance(0.5F);
    EXPECT_THAT(reports, ElementsAre("1/3", "2/3", "3/3", "nothing", "both"));
}

TEST_F(Resources, AnimationsCallBackOnceWhenAllAreLoaded) {
    int calls = 0;
    loader.startLoadingAnimationRes([&calls] { ++calls; });
    // With nothing to load the callback runs inside the call itself; with an animation queued it
    // waits until frames have passed.
    EXPECT_EQ(calls, 1);

    loader.addAnimationRes(kAnimation + "0", kAnimation + ".ExportJson");
    loader.startLoadingAnimationRes([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    advance(0.5F);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(engine::SkeletonCache::instance().hasFile(kAnimation + ".ExportJson"));
}

}  // namespace
