/*
 * Checks the tables behind a player's progress: heroes, feeding, skills, the world map, battle
 * scripts, VIP levels, rewards and avatar parts. Most tests write a table, load it into the shared
 * manager and compare lookups at and around a limit. Where a table refers to another, the test
 * loads or writes the other one too. Some tests use a manager of their own, which starts without
 * rows from earlier loads. The hooks into the game are global, and the fixture clears them after
 * each test.
 */
#include <filesystem>

#include "data/tables/ActivitieRewardConfigManager.h"
#include "data/tables/AvatarConfigManager.h"
#include "data/tables/CustomizationBattleConfigManager.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/FeedTables.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/NewWorldMapConfigManager.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/RewardsConfigManager.h"
#include "data/tables/SkillConfigManager.h"
#include "data/tables/SkillLookTables.h"
#include "data/tables/TableHooks.h"
#include "tests/data/tables/TableTest.h"
#include "tests/support/Warnings.h"

namespace {

using ::testing::ElementsAre;

class ProgressTables : public TableTest {
protected:
    // Some hooks capture a test's local variables by reference, so they must not outlive it. The
    // destructor clears them even when an assertion ends the test early.
    ~ProgressTables() override { tableHooks() = {}; }
};

TEST_F(ProgressTables, HeroAttributesAddGrowthAndEvolution) {
    load<EquipmentsAttributeConfigManager>("baseAttr.json", R"({"data": {
        "11": {"ad": 10.5, "skill_speed": 250}, "12": {"ad": 1.5, "skill_speed": 10}, "13": {"ad": 100}}})");
    const auto& heroes = load<HeroConfigManager>(
        "HeroConfig.json", R"([{"id": 1, "quality": 3, "career": 2, "propertyId": 11, "lvUpPropertyId": 12}])");
    // The path is found through the hero's quality 3 and career 2, so the hero table has to be
    // loaded before this lookup.
    const auto* path = load<HeroEvolutionConfigManager>("HeroEvolutionConfig.json", R"([
        {"quality": 3, "career": 2, "evolutionLevels": [{"needLevel": 10, "topLevel": 20, "propertyId": 13},
                                                        {"needLevel": 20, "topLevel": 30, "propertyId": 13}]}])")
                           .getHeroEvolutionConfigByHeroID(1);

    // Level 6 is five steps above the first: 250 + 5 x 10 = 300, and this attribute is given in
    // hundreds.
    EXPECT_EQ(heroes.getAttributeValue(1, "skill_speed", 6, 0), 3);
    // 10.5 + 2 x 1.5 = 13.5, cut to 13. Each evolution reached adds 100 more, and asking for 9
    // counts just the two that exist.
    EXPECT_EQ(heroes.getAttributeValue(1, "ad", 3, 0), 13);
    EXPECT_EQ(heroes.getAttributeValue(1, "ad", 3, 1), 113);
    EXPECT_EQ(heroes.getAttributeValue(1, "ad", 3, 9), 213);
    EXPECT_EQ(heroes.getAttributeValue(2, "ad", 3, 0), 0);
    // A topLevel still belongs to its own step: 20 needs one evolution, 30 needs two. Beyond the
    // last topLevel the answer is -1.
    for (const auto& [level, steps] : {std::pair{10, 0}, {11, 1}, {20, 1}, {30, 2}, {31, -1}}) {
        EXPECT_EQ(path->getNeedEvoLevelByUpLevel(level), steps) << level;
    }
}

TEST_F(ProgressTables, TheFirstLevelThatNeedsNothingIsTheCap) {
    write("HeroLevelConfig.json", R"([{"level": 1, "needExp": 90, "haveTotalExp": 10},
        {"level": 2, "haveTotalExp": 100}, {"level": 3, "haveTotalExp": 300}])");
    // An object of its own, so that rows loaded into the shared instance cannot raise the cap.
    HeroLevelConfigManager levels;
    levels.loadingConfig();
    // Level 2 has no needExp and so ends the climb, although a row for level 3 follows.
    EXPECT_EQ(levels.getMaxLevel(), 2);
    // The first pair fixes the type for the rest, with a 64-bit total. 1 << 40 has only zeros in
    // its low 32 bits, so a narrowed total would fall back to level 1.
    for (const auto& [total, level] : {std::pair{0ULL, 1}, {99, 1}, {100, 2}, {1ULL << 40, 3}}) {
        EXPECT_EQ(levels.getLevelByTotalEXP(total), level) << total;
    }
}

TEST_F(ProgressTables, OnlyTwoLinkPlacesCount) {
    const auto& links = load<HeroLinkConfigManager>("HeroLinkConfig.json", R"([
        {"id": 9, "requireLinkHeroes": [5, 5]}, {"id": 8, "requireLinkHeroes": [1, 2, 5]},
        {"id": 7, "requireLinkHeroes": [1, 5]}, {"id": 6}])");
    // Hero 8 lists 5 in third place, which does not count. Hero 9 lists it twice but appears once,
    // and the order is that of the table.
    EXPECT_THAT(links.getCanLinkedHeroIDs(5), ElementsAre(9, 7));
}

TEST_F(ProgressTables, LoveGoesInRoundsOfTenTowardTheNextMilestone) {
    load<EquipmentsAttributeConfigManager>("baseAttr.json", R"({"data": {"1100102": {"agility": 42}}})");
    const auto& feed = load<FeedHeroConfigManager>("FeedHeroConfig.json", R"([{"heroID": 1, "canFeed": true,
        "addAbility": [{"level": 1, "addAbilityID": 5}, {"level": 10, "addAbilityID": 7}]}])");
    EXPECT_TRUE(feed.getConfigDict().orBlank(1).canFeed);
    // Love 11 is the first of the second round and gets the ability of level 1; 20 completes that
    // round and gets the one of level 10.
    EXPECT_EQ(feed.getPropertyID(1, 11), 5);
    EXPECT_EQ(feed.getPropertyID(1, 20), 7);
    // Love 30 leads to the row loaded above. Love 31 leads to an id without a row, which gives 0.
    EXPECT_EQ(feed.getPropertyValue(4, 30, 2), 42);
    EXPECT_EQ(feed.getPropertyValue(4, 31, 2), 0);

    write("FeedAchievementConfig.json", R"([{"level": 1, "needLoveNum": 100}, {"level": 2, "needLoveNum": 300},
        {"level": 3, "needLoveNum": 600}])");
    FeedAchievementConfigManager milestones;
    // Without any milestones the level is 0; once they are loaded it starts at 1.
    EXPECT_EQ(milestones.getNowLevel(5), 0);
    milestones.loadingConfig();
    // The result is the milestone being worked toward: 100 love completes the first and points to
    // the second. At 600 the last one is complete and stays the answer.
    for (const auto& [love, level] : {std::pair{0, 1}, {100, 2}, {599, 3}, {600, 3}}) {
        EXPECT_EQ(milestones.getNowLevel(love), level) << love;
    }
}

TEST_F(ProgressTables, SkillsReachTheirLooksAndBuffs) {
    load<SkillBuffConfigManager>("SkillBuffConfig.json", R"([{"ID": 0, "iconName": "none.png"},
        {"ID": 4, "iconName": "ice.png", "delayTime": 1.5}])");
    // A skill names its look by aniID, and the look names its buff by buffID. Any link of this
    // chain may lead nowhere.
    load<SkillAniConfigManager>("SkillAniConfig2.json", R"([{"ID": 1, "buffID": 0}, {"ID": 3, "buffID": 99},
        {"ID": 2, "buffID": 4, "startAction": 6, "arrackIsFlip": 256, "moveIsFlip": 256, "moveAniJsonPlace": 3}])");
    const auto& skills = load<SkillConfigManager>("SkillConfig.json", R"([{"ID": 10101, "aniID": 1},
        {"ID": 10102, "aniID": 2}, {"ID": 10103, "aniID": 3}, {"ID": 10201, "aniID": 77}])");

    // Ids 10101 to 10103 are levels of one skill; 10201 belongs to the next and does not count.
    EXPECT_EQ(skills.getMaxLevelBySkillID(10102), 3);
    EXPECT_EQ(skills.getBuffIconImage(10102), "ice.png");
    EXPECT_EQ(skills.getBuffTime(10102), 1.5F);
    EXPECT_EQ(skills.getStartActionBySkillID(10102), 6);
    // Each id breaks the chain elsewhere: buff 0 means none even though a row 0 exists, buff 99
    // has no row, look 77 has no row, and skill 5 is unknown.
    for (const int id : {10101, 10103, 10201, 5}) EXPECT_EQ(skills.getBuffIconImage(id), "") << id;

    const SkillAniConfig& look = *skills.getSkillAnimation(10102);
    // 256 has nothing in its low eight bits, so the attack flip becomes 0, while the same number
    // for the move counts as set and gives 1.
    EXPECT_EQ(look.attack.flip, 0);
    EXPECT_EQ(look.move.flip, 1);
    EXPECT_EQ(look.move.place, 3);

    std::vector<std::string> pieces;
    splitByDelimiter("a,,b,", ",", pieces);
    // Empty pieces are kept, also the one after the last delimiter: three commas give four pieces.
    EXPECT_THAT(pieces, ElementsAre("a", "", "b", ""));
}

TEST_F(ProgressTables, SubVersionTwoSwapsMissionsInTwoLookupsOnly) {
    const auto& map = load<NewWorldMapConfigManager>("worldMapToJson.json", R"({
        "stage": [{"id": 1}, {"id": 2}, {"id": 3}],
        "mission": [{"id": 11, "parent": 1, "index": 1, "degree": 1, "picName": 5, "nickName": "First"},
                    {"id": 16, "parent": 1, "index": 6, "degree": 1, "picName": 6, "droplist": [3, 0, 5], "simulate": 12},
                    {"id": 21, "parent": 2, "index": 1, "degree": 1}, {"id": 91, "parent": 9}]})");
    const NewWorldStageStruct& first = *map.getConfig().find(1);
    EXPECT_EQ(first.getStageStruct(1, 1)->getID(), 11);

    // The hook is asked at each lookup, so the map that is already loaded answers differently from
    // here on.
    tableHooks().subVersion = [] { return 2; };
    EXPECT_EQ(first.getStageStruct(1, 1)->getID(), 16);
    // Missions 1 and 6 of the first stage trade places here too: asking for 6 gives the picture of
    // mission 11. The name and the id lookups below keep the table's order.
    EXPECT_EQ(map.getMonsterPicName(1, 6), "5");
    EXPECT_EQ(first.getStageName(1), "First");
    // These indices count from 0, so 5 is the mission whose index is 6.
    EXPECT_EQ(map.getIDByIndex(0, 5, 0), 16);
    EXPECT_EQ(map.getConfig().find(2)->getStageStruct(1, 1)->getID(), 21);

    EXPECT_EQ(map.getMonsterPicName(3, 1), "portrait_Card_0012.png");
    EXPECT_EQ(map.getIDByIndex(0, 0, 1), -1);
    // Its parent, stage 9, is not in the table, so the mission is left out.
    EXPECT_EQ(map.getMissionByID(91), nullptr);
    // Zeros in a drop list are skipped.
    EXPECT_THAT(map.getMissionByID(16)->getDropList(), ElementsAre(3, 5));
    EXPECT_EQ(map.getMissionByID(16)->getSimulate(), "12");
}

TEST_F(ProgressTables, OnlyScriptsInsideTheirFolderReachTheBattle) {
    write("CustomizationBattleConfig/duel.json", "steps");
    write("secret.json", "secret");
    std::vector<std::string> handed;
    tableHooks().addCustomizationBattle = [&handed](const std::string& text) { handed.push_back(text); };
    // The last name leads to a file that does exist one folder up, so it is the path that keeps it
    // from being handed over.
    for (const char* name : {"duel.json", "absent.json", "../secret.json"}) {
        CustomizationBattleConfigManager::GetInstance()->loadingConfig(name);
    }
    EXPECT_THAT(handed, ElementsAre("steps"));
}

// As a crash or a full disk leaves a downloaded one: the game's own is handed over in its place.
TEST_F(ProgressTables, ADamagedDownloadedBattleScriptGivesWayToTheGamesOwn) {
    const test::TempFolder data;
    // The fixture restores just the resource root. The writable path and the search paths are
    // saved here and put back by hand after the load, before the checks.
    const std::string previousWritable = engine::files::writablePath();
    const auto previousPaths = engine::files::searchPaths();
    engine::files::setWritablePath(data.path());
    // Searched first, so the downloaded script hides the game's own of the same name.
    engine::files::addSearchPathFirst(data.path() + "/download");
    const std::string downloaded = data.write("download/res/Config/CustomizationBattleConfig/duel.json", R"({"oneAtt)");
    write("CustomizationBattleConfig/duel.json", R"({"oneAttack": []})");
    std::vector<std::string> handed;
    tableHooks().addCustomizationBattle = [&handed](const std::string& text) { handed.push_back(text); };

    // Stands before the load, so that it is there when the warning is raised.
    const test::Warnings warnings;
    CustomizationBattleConfigManager::GetInstance()->loadingConfig("duel.json");
    engine::files::setSearchPaths(previousPaths);
    engine::files::setWritablePath(previousWritable);

    EXPECT_THAT(handed, ElementsAre(R"({"oneAttack": []})"));
    EXPECT_TRUE(warnings.mention(downloaded));
    // The damaged file is renamed, not deleted.
    EXPECT_TRUE(std::filesystem::exists(downloaded + std::string(engine::files::kSetAsideEnding)));
}

TEST_F(ProgressTables, VipPrivilegesNameTheLowestLevelThatHasThem) {
    write("VIPConfig.json",
          R"([{"level": 0, "cleanupTimes": 1}, {"level": 1, "cleanupTimes": 3, "refreshSpecialAble": 2},
        {"level": 2, "cleanupTimes": 3, "unlock3xSpeed": 1}, {"level": 3, "cleanupTimes": 5, "unlock3xSpeed": 1}])");
    VIPConfigManager vip;
    vip.loadingConfig();
    EXPECT_EQ(vip.unlock3xSpeedLevel, 2);
    EXPECT_EQ(vip.getMaxVIPLevel(), 3);
    // Levels 1 and 2 both allow three clean-ups, and the lower one is named. Six are allowed by no
    // level, which gives 0.
    EXPECT_EQ(vip.getVipLevelByCleanupTimes(3), 1);
    EXPECT_EQ(vip.getVipLevelByCleanupTimes(6), 0);
    // This flag is set by exactly 1; the 2 in the table leaves it off.
    EXPECT_FALSE(vip.getVIPConfigByLevel(1)->refreshSpecialAble);
}

TEST_F(ProgressTables, RewardsSkipWhatIsNotThere) {
    // Loading the rewards table reads this one as well, so it must be written first.
    write("RewardsSubTaskConfig.json",
          R"([{"id": 1, "speakWords": "Hello"}, {"id": 2, "chatChanel": 0, "speakWords": "Hi"}])");
    const auto& tasks = load<RewardsConfigManager>("RewardsConfig.json", R"([
        {"id": 1, "awardItemID1": 7, "awardNum1": 1, "awardNum2": 2, "awardItemID3": 9, "awardNum3": 3}])");
    // The second award has a number but no item id and is skipped, so positions here need not
    // match the numbers in the field names.
    EXPECT_THAT(tasks.getRewardConfiByID(1)->awardNums, ElementsAre(1, 3));
    // A task without chatChanel loses its words, while channel 0 is a valid one.
    EXPECT_EQ(tasks.getSubTaskConfigBySubID(1)->speakWords, "");
    EXPECT_EQ(tasks.getSubTaskConfigBySubID(2)->speakWords, "Hi");

    const auto& activities = load<ActivitieRewardConfigManager>(
        "ActivitieRewardConfig.json", R"([{"type": 5, "ID": 1}, {"type": 4, "ID": 1, "rewards": [{"isHero": 2}]}])");
    // Type 5 is in the file, but no rewards are kept for it.
    EXPECT_EQ(activities.getConfig(ActivitieRewardType{5}, 1), nullptr);
    EXPECT_TRUE(activities.getConfig(ActivitieRewardType::Login, 1)->rewards.at(0).isHero);
}

TEST_F(ProgressTables, APartListedForBothSexesIsFoundAsTheLastLoaded) {
    const auto& parts = load<AvatarConfigManager>("AvatarConfig.json", R"([
        {"sex": 1, "head": [{"ID": 5, "nameText": "His", "headCap": "cap.png"}]},
        {"sex": 0, "head": [{"ID": 5, "nameText": "Hers"}]}])");
    // Each sex has its own list, so both parts with id 5 survive there. The search by id alone has
    // one place per id, and the later row takes it.
    EXPECT_EQ(parts.getHeadBySex(1).orBlank(5).headCap, "cap.png");
    EXPECT_EQ(parts.getAvatarByID(5)->nameText, "Hers");
    EXPECT_TRUE(parts.getShoesBySex(1).empty());
}

}  // namespace
