/*
 * Checks how feeding raises a hero's love: the figures behind the love bar, the order of the
 * events, the food that is left and the limits of the numbers. The fixture loads the tables, puts
 * one hero in the line-up and one cake in the bag, and the tests then post hero lists or feeding
 * answers and read the module. The last test opens the screen itself.
 */
#include <cstdint>
#include <limits>

#include "base/Json.h"
#include "data/tables/HeroTables.h"
#include "data/tables/TableList.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/heroes/model/FeedHeroModule.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/ui/FeedHeroUI.h"
#include "resources/ModuleResources.h"
#include "tests/support/ScreenTest.h"
#include "toolkit/HeldResources.h"

namespace {

json::Value one(const json::Value& value) {
    json::Value list(Json::arrayValue);
    list.append(value);
    return list;
}

constexpr int kRareHero = 9300001;
constexpr int kRoyalCake = 400043;
constexpr int kTopLove = 100;

// A rare hero in the first place of the line-up, and one cake in the backpack.
class Feeding : public ScreenTest {
protected:
    Feeding() {
        loadAllTables();
        // The results are not needed: the calls create the modules, so that they are listening
        // before the lists below are posted.
        HeroesModule::getInstance();
        EquipmentsBagModule::getInstance();
        lineUp(1, 0);
        post(Command::BagItems,
             json::write(json::object(
                 {{"ret", 0},
                  {"backpack_item", one(json::object({{"id", kRoyalCake}, {"pos", 1000}, {"overlap_count", 1}}))}})));
        // The module keeps its own list of food, which is read here from the bag just filled.
        feeding.updatePropArray();
    }

    // Replaces the hero list with a single hero at the given love. The experience travels as text,
    // which keeps all 64 bits whole.
    static void lineUp(int loveLevel, std::int64_t loveExp) {
        const auto hero = json::object({{"pro_id", kRareHero},
                                        {"bp_pos", 0},
                                        {"pos", 0},
                                        {"heart_level", loveLevel},
                                        {"heart_exp", std::to_string(loveExp)}});
        post(Command::HeroList, json::write(json::object({{"ret", 0}, {"hero", one(hero)}})));
    }

    // leftOver describes the cake's place after the feeding: id 0 empties it, and otherwise
    // overlap_count is what remains. The other figures are the hero's new level and total
    // experience, not what was gained.
    static void fed(const Json::Value& leftOver, int loveLevel, std::int64_t loveExp) {
        const auto answer = json::object({{"ret", 0},
                                          {"play_pos", 0},
                                          {"crit_prob", 0.25},
                                          {"crit", true},
                                          {"heart_count", loveLevel},
                                          {"exp", std::to_string(loveExp)},
                                          {"total_heart_count", loveLevel - 1},
                                          {"del_item", one(leftOver)}});
        post(Command::FeedHero, json::write(answer));
    }

    FeedHeroModule& feeding = *FeedHeroModule::getInstance();
};

// The next level's need is that row's; at the top it is the top row's, and a level the table lacks needs nothing.
TEST_F(Feeding, TheLoveBarReadsTheRowOfTheNextLevel) {
    const auto* table = HeroLoveLevelConfigManager::getInstance();
    for (const auto& [level, needRow] : {std::pair{1, 2}, {99, 100}, {kTopLove, kTopLove}}) {
        // The hero's experience is a total over all levels, so the row's own total plus 3 leaves 3
        // within the level. Level 1 takes its need from row 2 and level 99 from row 100, while
        // level 100 has no next row and uses its own.
        lineUp(level, table->getHeroLoveLevelConfigByLevel(level)->LoveHaveTotalExp + 3);
        EXPECT_EQ(feeding.getNextLevelNeedExp(0), table->getHeroLoveLevelConfigByLevel(needRow)->LoveNeedExp) << level;
        EXPECT_EQ(feeding.getNowLevelHaveExp(0), 3) << level;
    }
    lineUp(0, 7);
    EXPECT_EQ(feeding.getNowLevelHaveExp(0), 7) << "a level without a row starts at 0";
    EXPECT_EQ(feeding.getNextLevelNeedExp(2), 0) << "an empty place";
}

TEST_F(Feeding, AFeedThatRaisesTheLevelSaysSoFirstAndUsesUpTheFood) {
    watch(Event::HeroLoveLevelUp, "level");
    watch(Event::HeroFed, "fed");
    ASSERT_EQ(feeding.getFeedPropsArray().size(), 1u);

    fed(json::object({{"id", 0}, {"pos", 1000}}), 7, 300);
    // The hero went from level 1 to 7, so both events come, the level first.
    EXPECT_EQ(happened, (std::vector<std::string>{"level", "fed"}));
    EXPECT_EQ(feeding.getNowHeroLoveLevel(0), 7);
    EXPECT_EQ(feeding.getFeedExp(), 300);
    EXPECT_TRUE(feeding.isCrit());
    EXPECT_FLOAT_EQ(feeding.getCrit(0), 0.25F);
    EXPECT_TRUE(feeding.getFeedPropsArray().empty());
    EXPECT_EQ(EquipmentsBagModule::getInstance()->getPropByPos(1000), nullptr);

    // The same level again raises nothing; a stack that is left is read again.
    post(Command::BagItems,
         json::write(json::object(
             {{"ret", 0},
              {"backpack_item", one(json::object({{"id", kRoyalCake}, {"pos", 1000}, {"overlap_count", 3}}))}})));
    feeding.updatePropArray();
    // The list adds up over the test, so the events of the first feeding are dropped before the
    // second.
    happened.clear();
    fed(json::object({{"id", kRoyalCake}, {"pos", 1000}, {"overlap_count", 2}}), 7, 310);
    EXPECT_EQ(happened, (std::vector<std::string>{"fed"}));
    ASSERT_EQ(feeding.getFeedPropsArray().size(), 1u);
    EXPECT_EQ(feeding.getFeedPropsArray().front()->getNum(), 2);
}

TEST_F(Feeding, ARefusalChangesNothing) {
    // The body claims level 9, but a refused answer is not read that far, and the hero stays at 1.
    post(Command::FeedHero, json::write(json::object({{"ret", 260}, {"play_pos", 0}, {"heart_count", 9}})));
    EXPECT_EQ(feeding.getNowHeroLoveLevel(0), 1);
    EXPECT_EQ(feeding.getFeedPropsArray().size(), 1u);
}

// What the server says of a hero's love, against what the game held, stops at the ends of an int.
TEST_F(Feeding, LoveFromTheBottomToTheTopStopsAtTheEndsOfAnInt) {
    using Int64 = std::numeric_limits<std::int64_t>;
    lineUp(kTopLove, Int64::min());
    // Taking the row's total away from the lowest 64-bit value would already leave that range, so
    // the subtraction has to be limited before the result is narrowed to an int.
    EXPECT_EQ(feeding.getNowLevelHaveExp(0), std::numeric_limits<int>::min());
    // getFeedExp is the gain over what the game held, which is still the lowest value here. The
    // highest minus the lowest does not fit even in 64 bits, and the gain stops at the largest
    // int.
    fed(json::object({{"id", 0}, {"pos", 1000}}), kTopLove, Int64::max());
    EXPECT_EQ(feeding.getFeedExp(), std::numeric_limits<int>::max());
}

TEST_F(Feeding, ALoveBarFarPastItsNeedIsFull) {
    const auto* table = HeroLoveLevelConfigManager::getInstance();
    // A percentage multiplies before it divides: 30,000,000 times 100 is 3,000,000,000, more than
    // an int holds, and the bar must still stop at 100.
    lineUp(1, table->getHeroLoveLevelConfigByLevel(1)->LoveHaveTotalExp + 30'000'000);
    HeldResources resources;
    const ResourceSet needed = resourcesToLoad(ModuleName::MODULE_FEED_HERO);
    // The screen's resources are held before it is created, and resources lives to the end of the
    // test, so they stay loaded while the popup is open.
    for (const auto& item : needed.items()) resources.hold(item.path);
    auto* screen = FeedHeroUI::create();
    openPopup(screen, vorn::MODULE_LAYER);
    EXPECT_EQ(screen->find<LoadingBar>("feedExpBar")->percent(), 100);
}

}  // namespace
