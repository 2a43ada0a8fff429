#include <filesystem>
#include <fstream>
#include <thread>

#include "base/Json.h"
#include "base/Notifications.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/LoadingConfigManager.h"
#include "data/tables/MonsterConfigManager.h"
#include "data/tables/NewWorldMapConfigManager.h"
#include "data/tables/SkillConfigManager.h"
#include "data/tables/TableList.h"
#include "engine/io/FrameCache.h"
#include "engine/ui/ImageView.h"
#include "resources/OrskoResourceManager.h"
#include "resources/ResourceManager.h"
#include "tests/data/tables/TableTest.h"
#include "tests/support/StageTest.h"

namespace {

// A hero of the sample tables. The tests rely on it having quality 4 and at least one default
// skill.
constexpr int kStarter = 9300040;

class SampleGame : public StageTest {
protected:
    SampleGame() {
        engine::files::setResourceRoot(test::buildFolder());
        // Cleared so that a load done by an earlier test does not count for this one.
        ResourceManager::GetInstance()->setTablesLoaded(false);
    }
};

TEST_F(SampleGame, LoadsAtLoginWithoutAWarning) {
    ResourceManager::GetInstance()->loadingConfig();

    EXPECT_GE(HeroConfigManager::GetInstance()->all().count(), 30);
    EXPECT_GE(MonsterConfigManager::GetInstance()->all().count(), 40);
    EXPECT_EQ(HeroLevelConfigManager::GetInstance()->getMaxLevel(), 100);
    const auto& map = *NewWorldMapConfigManager::getInstance();
    // The indices count from 0: stage 30, its sixth mission, the third degree.
    EXPECT_NE(map.getMissionByID(map.getIDByIndex(29, 5, 2)), nullptr);
    const int firstSkill = HeroConfigManager::GetInstance()->getDefaultSkillsByID(kStarter).at(0);
    EXPECT_EQ(SkillConfigManager::GetInstance()->getMaxLevelBySkillID(firstSkill), 9);
    EXPECT_NE(SkillConfigManager::GetInstance()->getSkillAnimation(firstSkill), nullptr);
}

TEST_F(SampleGame, EveryHeroHasAFramedHeadAndACardThatLeaveNoSheetBehind) {
    // The sheets of the login scene must be loaded before the heads are built, since their frames
    // are looked up there.
    OrskoResourceManager::getInstance()->addResourceByModule(ModuleName::SCENE_LOGIN);
    OrskoResourceManager::getInstance()->loadResource(false);

    HeroConfigManager heroes;
    heroes.loadingConfig();
    ASSERT_FALSE(heroes.all().empty());
    for (const HeroConfig& hero : heroes.all()) {
        SCOPED_TRACE(hero.name);
        auto* head = heroes.getHeroIconByID(hero.id);
        heroes.setHeroIconForImageViewWithFrame(head, hero.id, true);
        EXPECT_NE(head->frame(), nullptr);
        // The two ratings aaa and sss put one more child on the head than the others.
        EXPECT_EQ(head->children().size(), hero.rating == "aaa" || hero.rating == "sss" ? 2U : 1U);
        EXPECT_NE(heroes.getHeroImageByID(hero.id)->frame(), nullptr);
        // Building the head must not leave the hero's icon in the shared frame cache.
        EXPECT_EQ(engine::FrameCache::instance().find(hero.iconImage), nullptr);
    }
}

TEST_F(SampleGame, TheStepwiseLoadAnnouncesItsEndAndEveryCallAfterIt) {
    int announcements = 0;
    Observer observer;
    observer.observe(Event::TablesLoaded, [&announcements] { ++announcements; });
    auto& resources = *ResourceManager::GetInstance();
    // Steps begin at -1, and not even the last one announces the end.
    for (int step = -1; step <= kLastTableStep; ++step) resources.loadConfigByIndex(step);
    EXPECT_EQ(announcements, 0);
    EXPECT_NE(HeroConfigManager::GetInstance()->getConfigByHeroID(kStarter), nullptr);

    resources.loadConfigByIndex(kLastTableStep + 1);
    // Once the end is reached, a call with an earlier step announces it again.
    resources.loadConfigByIndex(3);
    EXPECT_EQ(announcements, 2);
}

TEST(TableQueue, TheWorkerLoadsInOrderOnItsOwnThread) {
    struct Table : BaseConfigManager {
        explicit Table(std::atomic<int>& counter) : loaded(counter) {}
        void loadingConfig() override {
            thread = std::this_thread::get_id();
            turn = ++loaded;
            loaded.notify_all();
        }
        std::atomic<int>& loaded;
        int turn = 0;
        std::thread::id thread;
    };
    std::atomic<int> loaded = 0;
    Table first(loaded), second(loaded);
    LoadingConfigManager queue;
    queue.AddAsyncResourceLoader(&first);
    queue.AddAsyncResourceLoader(&second);
    queue.Start();
    queue.Run();
    // The first wait returns when the counter has left 0, the second when it has left 1, so both
    // loads have raised it afterwards. It also holds if both finish before the first wait.
    for (const int seen : {0, 1}) loaded.wait(seen);
    // The worker writes turn after raising the counter, so a count of 2 alone does not show that
    // it is set; the reads come after this call.
    queue.Uninit();

    EXPECT_EQ(second.turn, 2);
    EXPECT_NE(second.thread, std::this_thread::get_id());
}

/// The same document with a value of another type in place of everything at that depth.
json::Value mistyped(json::Value value, int depth) {
    // Text becomes an array and everything else becomes text, so the type changes in each case. At
    // depth 1, {"a": {"b": 5}} turns into {"a": "text"}; values that end above the depth stay as
    // they are.
    if (depth == 0) return value.isString() ? json::Value(Json::arrayValue) : json::Value("text");
    for (json::Value& child : value) child = mistyped(child, depth - 1);
    return value;
}

using DamagedTables = TableTest;

TEST_F(DamagedTables, LeaveTheGameRunning) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(test::buildFolder() + "/res/Config")) {
        if (entry.is_regular_file()) files[entry.path().filename()] = *engine::files::read(entry.path());
    }
    // With an empty folder the loops below would check nothing.
    ASSERT_GT(files.size(), 50U);
    const int heroCount = HeroConfigManager::GetInstance()->all().count();

    loadAllTables();  // all missing
    for (const auto& [name, text] : files) write(name, text.substr(0, text.size() / 2));
    loadAllTables();
    // Neither absent nor half tables may remove the heroes that were loaded before.
    EXPECT_EQ(HeroConfigManager::GetInstance()->all().count(), heroCount);

    for (int depth = 0; depth <= 4; ++depth) {
        for (const auto& [name, text] : files) write(name, json::write(mistyped(*json::parse(text), depth)));
        loadAllTables();
    }
    // A hero's quality lies at depth 2, so the passes at depths 3 and 4 load it intact again.
    EXPECT_EQ(HeroConfigManager::GetInstance()->getConfigByHeroID(kStarter)->quality, 4);
}

}  // namespace
