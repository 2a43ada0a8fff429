/*
 * Puts a game with tiny tables and one known player in front of a test and records the
 * notifications posted in it. The constructor lays a temporary folder over the built resources,
 * loads the small tables from it, sets up the player and only then starts listening. The
 * notification centre hands posts to record(), which fills the lists that a test reads, and
 * answer() empties them before it posts a server's reply. Tables, player and search paths are
 * shared by the process, so the destructor puts the paths back and marks the tables as not loaded.
 */
#include "tests/support/PlayerTest.h"

#include "data/player/UserInfo.h"
#include "data/tables/AvatarConfigManager.h"
#include "data/tables/BagTables.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PieceCollectionConfigManager.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/SkillConfigManager.h"
#include "engine/io/Files.h"
#include "engine/io/FrameCache.h"
#include "resources/ResourceManager.h"

namespace {

// record() drops notifications whose name is a smaller number, or no number at all, which atoi
// reads as 0.
constexpr int kFirstEvent = 10000;

// The ids are those named in PlayerTest. Any picture will do, so they are ones that the common sheets hold.
constexpr const char* kItems = R"([
    {"ID": 101, "name": "Sword", "type": 1, "quality": 3, "icon": "RoleBagIcon_Hero_canjian.png"},
    {"ID": 201, "name": "Potion", "type": 3, "quality": 2, "overlap": 1, "icon": "common_awardEXP.png",
     "description": "Tastes of mint.\nShake well."},
    {"ID": 202, "name": "Gold Pack", "type": 3, "quality": 1, "abylityType": 2, "abylityArgs": 500,
     "icon": "common_awardGold.png"},
    {"ID": 203, "name": "Gift Box", "type": 3, "quality": 1, "abylityType": 18, "icon": "common_awardGold.png"},
    {"ID": 204, "name": "Refresh Stone", "type": 3, "quality": 1, "abylityType": 23, "icon": "common_awardJade.png"},
    {"ID": 205, "name": "Bounty Scroll", "type": 3, "quality": 1, "abylityType": 19, "icon": "common_awardJade.png"},
    {"ID": 301, "name": "Ruby", "type": 2, "quality": 3, "icon": "common_awardDiamond.png"},
    {"ID": 401, "name": "Shard", "type": 3, "quality": 1, "abylityType": 20},
    {"ID": 402, "name": "Soul", "type": 3, "quality": 1, "abylityType": 21},
    {"ID": 403, "name": "Soul", "type": 3, "quality": 1, "abylityType": 21}])";

// These IDs are also items in kItems. The gainID of the pieceType 1 entry is an item, 101 the
// Sword; those of pieceType 2 are heroes in kHeroes.
constexpr const char* kFragments = R"([
    {"ID": 401, "pieceType": 1, "name": "Sword Shard", "needNum": 3, "gainID": 101},
    {"ID": 402, "pieceType": 2, "name": "Knight Soul", "needNum": 10, "gainID": 11},
    {"ID": 403, "pieceType": 2, "name": "Mage Soul", "needNum": 10, "gainID": 12}])";

constexpr const char* kHeroes = R"([
    {"id": 11, "name": "Knight", "quality": 4, "rating": "sss", "feedID": 1, "halfImage": "TestHead.png",
     "description": "Holds the line."},
    {"id": 12, "name": "Mage", "quality": 3, "rating": "a", "halfImage": "TestHead.png"}])";

constexpr const char* kTexts = R"({"1": "?", "awardpop_num": "x%d", "shop_buyAward": "Got %s", "common_gold": "Gold",
    "common_diamond": "Diamonds", "getGold": "Gold +", "getQuenchingStone": "%d stones", "usegift_gold": "%d gold",
    "heroAnalyzeJade_returnExp": "%d EXP back", "hero_alreadyLink": "linked", "hero_alreadyOnStage": "on stage"})";

// Names the one frame that the halfImage entries of kHeroes ask for: a 16 by 16 corner of the
// picture saved beside it.
constexpr const char* kHeadSheet = R"(<plist><dict><key>frames</key><dict>
    <key>TestHead.png</key><dict><key>frame</key><string>{{0,0},{16,16}}</string></dict></dict></dict></plist>)";

// Every level spans 100 points of experience and has a stamina limit of 50.
std::string levelTable() {
    json::Value levels;
    for (int level = 1; level <= UserInfo::kMaxLevel; ++level) {
        // total_exp is what the levels before this one add up to: level 3 starts at 200 and spans
        // 100 more.
        levels[std::to_string(level)] = json::object(
            {{"total_exp", (level - 1) * 100}, {"exp", 100}, {"total_stamina", 50}, {"WhacAMoleUI", 1000}});
    }
    return json::write(levels);
}

}  // namespace

// The search paths are copied before the body changes them, for the destructor to restore.
PlayerTest::PlayerTest() : m_searchPaths(engine::files::searchPaths()) {
    engine::files::setResourceRoot(test::buildFolder());
    // In front of the built resources, so that the small tables written here are found before the
    // full ones of the same name.
    engine::files::addSearchPathFirst(m_folder.path());
    loadSmallTables();
    m_folder.write("res/BossHead/TestHead.plist", kHeadSheet);
    m_folder.write("res/BossHead/TestHead.png", engine::files::read("res/CommonUI/common_totalNum.png").value());
    for (const char* sheet : {"res/CommonUI/CommonUI0.plist", "res/CommonUI/CommonUI1.plist"}) {
        engine::FrameCache::instance().addSheet(sheet);
    }

    user().initUserInfo(parse(R"({"level": 1, "exp": "0", "gold": "1000", "diamond": 100})"));
    user().setChangedInfo(nullptr);
    user().setUpdateHeadInfo(false);
    // Set last, so that what the loading and the player's setup post is not recorded.
    engine::NotificationCenter::instance().setMonitor([this](auto name, auto* payload) { record(name, payload); });
}

PlayerTest::~PlayerTest() {
    // The monitor holds a pointer to this object, so it goes before the members that record()
    // writes to.
    engine::NotificationCenter::instance().setMonitor(nullptr);
    engine::files::setSearchPaths(m_searchPaths);
    // The small tables took the place of the whole ones: the next login reads those again.
    ResourceManager::getInstance()->setTablesLoaded(false);
}

void PlayerTest::loadSmallTables() {
    const auto load = [this](BaseConfigManager* table, const std::string& file, const std::string& content) {
        // Written before the load, which finds the file through the search path that the
        // constructor put first.
        m_folder.write("res/Config/" + file, content);
        table->loadingConfig();
    };
    load(EquipmentsConfigManager::getInstance(), "EquipConfig.json", kItems);
    load(PieceCollectionConfigManager::getInstance(), "PieceCollectionConfig.json", kFragments);
    load(HeroConfigManager::getInstance(), "HeroConfig.json", kHeroes);
    load(HeroLinkConfigManager::getInstance(), "HeroLinkConfig.json",
         R"([{"id": 11, "linkAdditionals": [{}, {}, {}]}])");
    load(HeroResearchExpConfigManager::getInstance(), "HeroResearchExpConfig.json", R"([{"ID": 1}, {"ID": 2}])");
    load(SkillConfigManager::getInstance(), "SkillConfig.json",
         R"([{"ID": 1101, "level": 1}, {"ID": 1102, "level": 2}])");
    load(UserGrowUpConfigManager::getInstance(), "userGrowUpToJson.json", levelTable());
    load(BaseCostConfigManager::getInstance(), "BaseCostToJson.json", R"({"stamina_resume": 5, "energy_resume": 10})");
    load(VIPConfigManager::getInstance(), "VIPConfig.json", R"([{"level": 0}, {"level": 1, "extraMaxEnergy": 15}])");
    load(AvatarConfigManager::getInstance(), "AvatarConfig.json",
         R"([{"sex": 1, "clothes": [{"ID": 21, "suitName": "Knight's Suit"}]}])");

    m_folder.write("res/Config/StringCN.json", kTexts);
    LocalizedStringConfigManager::loadingConfig(StringLocation::Game);
}

void PlayerTest::record(std::string_view name, engine::Object* payload) {
    const int number = std::atoi(std::string(name).c_str());
    const auto event = static_cast<Event>(number);
    if (number < kFirstEvent) return;

    m_posted.push_back(event);
    // An event posted twice stands twice in m_posted but keeps just its last payload, held by a
    // RefPtr so that it outlives the post.
    m_payloads[event] = payload;
    if (event == Event::TextTip) m_tips.push_back(payloadText(payload));
}

UserInfo& PlayerTest::user() {
    return *UserInfo::getInstance();
}

json::Value PlayerTest::parse(const std::string& text) {
    return json::parse(text).value();
}

json::Value PlayerTest::item(int id, int place, int count) {
    return json::object({{"id", id}, {"pos", place}, {"overlap_count", count}});
}

json::Value PlayerTest::hero(int id, int bagPos, int stagePos) {
    return json::object({{"pro_id", id}, {"bp_pos", bagPos}, {"pos", stagePos}, {"level", 1}});
}

void PlayerTest::answer(Command command, std::initializer_list<json::Field> fields) {
    json::Value body = json::object(fields);
    if (!body.isMember("ret")) body["ret"] = 0;
    // Settling can run up to ten frames, and what they post is forgotten next, so that posted()
    // starts with what the answer itself causes.
    settleRequest(command);
    forgetPosts();
    post(command, json::write(body));
}

void PlayerTest::forgetPosts() {
    m_posted.clear();
    m_tips.clear();
    // Lets go of the payloads too; payloadOf() then gives null for an event until it is posted
    // again.
    m_payloads.clear();
}
