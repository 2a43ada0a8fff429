/*
 * Decides which design tables load, in what order and by which path. One private list pairs each
 * login table with its step: loginTables drops the steps for loading everything in a row, and
 * tableAtStep searches them for loading one table per call. Tables that screens load are listed
 * apart and have no step. ResourceManager uses the two login paths, while loadAllTables runs
 * through both lists and the texts in a single blocking call.
 */
#include "data/tables/TableList.h"

#include "data/tables/ActivitieRewardConfigManager.h"
#include "data/tables/AvatarConfigManager.h"
#include "data/tables/BagTables.h"
#include "data/tables/BeginnerGuideConfigManager.h"
#include "data/tables/CardHandBookConfigManager.h"
#include "data/tables/ChargeTables.h"
#include "data/tables/ChurchTables.h"
#include "data/tables/DropListConfigManager.h"
#include "data/tables/EquipmentGrowthTables.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/FeedTables.h"
#include "data/tables/FunctionUnlockConfigManager.h"
#include "data/tables/GemTables.h"
#include "data/tables/GuildConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/MonsterConfigManager.h"
#include "data/tables/NewWorldMapConfigManager.h"
#include "data/tables/PVPTavernConfigManager.h"
#include "data/tables/PieceCollectionConfigManager.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/PowerUpTables.h"
#include "data/tables/RewardsConfigManager.h"
#include "data/tables/SideGameTables.h"
#include "data/tables/SkillConfigManager.h"
#include "data/tables/SkillLookTables.h"
#include "data/tables/StopWordsConfigManager.h"
#include "data/tables/StoryTables.h"
#include "data/tables/SuitTables.h"
#include "data/tables/TextTables.h"
#include "data/tables/VersionConfigManager.h"
#include "data/tables/randomNameConfigManager.h"

namespace {

// An entry written without a step gets 0, which tableAtStep never matches. Such a table is reached
// through loginTables but not through the stepped load.
struct LoginTable {
    BaseConfigManager* manager;
    int step = 0;  ///< in the frame-by-frame load, which leaves out the tables that have none
};

// The entry order is the order in which loginTables hands the tables out. The step numbers have
// gaps: 2, 7, 21, 24, 25, 34 to 36, 38 and 44 belong to no table, so the stepped load does nothing
// on those calls. Keep each number unique, because tableAtStep stops at the first match and a
// later table with the same number would not load. The highest number has to equal kLastTableStep,
// since ResourceManager::loadConfigByIndex declares the load finished for any index above it.
std::vector<LoginTable> loginTablesWithSteps() {
    return {
        {BaseCostConfigManager::getInstance(), 1},
        {SkillBuffConfigManager::getInstance()},
        {SkillAniConfigManager::getInstance()},
        {SkillShowUIConfigManager::getInstance()},
        {SkillConfigManager::getInstance(), 3},
        {HeroConfigManager::getInstance(), 4},
        {MonsterConfigManager::getInstance(), 5},
        {HeroLevelConfigManager::getInstance(), 6},
        {HeroEvolutionConfigManager::getInstance(), 8},
        {HeroLinkConfigManager::getInstance(), 9},
        {EquipmentsConfigManager::getInstance(), 10},
        {EquipmentsAttributeConfigManager::getInstance(), 11},
        {PowerUpCostManager::getInstance(), 12},
        {NewWorldMapConfigManager::getInstance(), 13},
        {AvatarConfigManager::getInstance(), 14},
        {PowerUpEquipManager::getInstance(), 15},
        {RewardsConfigManager::getInstance(), 16},
        {VIPConfigManager::getInstance(), 17},
        {ChargeConfigManager::getInstance(), 18},
        {FirstChargeAwardConfigManager::getInstance(), 19},
        {DropListConfigManager::getInstance(), 20},
        {BattleFailPromptConfigManager::getInstance()},
        {UserGrowUpConfigManager::getInstance(), 22},
        {EquipBagSellingConfigManager::getInstance(), 23},
        {BeginnerGuideConfigManager::getInstance()},
        {FunctionUnlockConfigManager::getInstance(), 26},
        {AddHoleCostConfigManager::getInstance(), 27},
        {RemoveDiamondCostConfigManager::getInstance(), 28},
        {CombineConfigManager::getInstance(), 29},
        {quipDropRandomTableConfigManager::getInstance(), 30},
        {EquipGrowupConfigManager::getInstance(), 31},
        {EquipmentUpgradeCostConfigManager::getInstance(), 32},
        {HelpInfoConfigManager::getInstance(), 33},
        {SuitConfigManager::getInstance(), 37},
        {PieceCollectionConfigManager::getInstance(), 39},
        {ChurchConfigManager::getInstance(), 40},
        {StopWordsConfigManager::getInstance(), 41},
        {ChurchBreakConfigManager::getInstance(), 42},
        {ActivitieRewardConfigManager::getInstance(), 43},
        {FishConfigManager::getInstance(), 45},
        {HeroResearchExpConfigManager::getInstance()},
        {StoryConfigManager::getInstance()},
        {SoulBoxConfigManager::getInstance()},
        {GuildConfigManager::getInstance()},
    };
}

}  // namespace

// Takes every entry, those with step 0 included, so this path loads more tables than the stepped
// one: SkillBuffConfigManager and StoryConfigManager, for example, come only from here.
std::vector<BaseConfigManager*> loginTables() {
    std::vector<BaseConfigManager*> managers;
    for (const LoginTable& table : loginTablesWithSteps()) managers.push_back(table.manager);
    return managers;
}

// Neither login path touches these. Whoever needs one has to call its loadingConfig first, unless
// loadAllTables has run.
std::vector<BaseConfigManager*> screenTables() {
    return {
        EquipLightenConfigManager::getInstance(),      WhacAmoleConfigManager::getInstance(),
        PVPTavernConfigManager::getInstance(),         VersionConfigManager::getInstance(),
        HeroLoveLevelConfigManager::getInstance(),     HeroAlchemyConfigManager::getInstance(),
        FeedHeroConfigManager::getInstance(),          FeedAchievementConfigManager::getInstance(),
        CardHandBookConfigManager::getInstance(),      DialogueConfigManager::getInstance(),
        BattleWordBarrageConfigManager::getInstance(),
    };
}

// Builds the list anew and scans it on each call. Step 3 gives SkillConfigManager, while step 2
// matches no entry and gives null.
BaseConfigManager* tableAtStep(int step) {
    for (const LoginTable& table : loginTablesWithSteps()) {
        // Without the test for a positive step, step 0 would match the first table that has none,
        // SkillBuffConfigManager. Step 0 is the one at which loadConfigByIndex loads the game's
        // texts instead.
        if (step > 0 && table.step == step) return table.manager;
    }
    return nullptr;
}

// Everything runs on the calling thread, and the tables are ready on return. It does not set
// ResourceManager's m_tablesLoaded, so a later loadingConfig there would load the login tables
// again.
void loadAllTables() {
    LocalizedStringConfigManager::loadingConfig(StringLocation::Download);
    LocalizedStringConfigManager::loadingConfig(StringLocation::Game);
    for (BaseConfigManager* manager : loginTables()) manager->loadingConfig();
    for (BaseConfigManager* manager : screenTables()) manager->loadingConfig();
    // Loaded by a call of its own because this manager is no BaseConfigManager and fits in neither
    // list. The call also creates its instance, which then lives until deleteInstance.
    randomNameConfigManager::getInstance()->loadingConfig();
}
