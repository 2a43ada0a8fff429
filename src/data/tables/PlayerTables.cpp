/*
 * Fills the player tables from their JSON files: growth by level, running costs, VIP levels and
 * the soul box thresholds. Each loadingConfig hands a callback to readTable or readRows, and the
 * getters then answer from the stored records. Loading the base costs also sets the two global
 * recovery times, so code that reads those depends on that load having run.
 */
#include "data/tables/PlayerTables.h"

#include <algorithm>

#include "base/Numbers.h"
#include "data/tables/TableRow.h"

namespace {
// Five minutes for each point, in force until the base cost table is loaded.
constexpr int kDefaultRecoverSeconds = 300;
constexpr int kSecondsPerMinute = 60;
// The file holds shares as whole ten-thousandths, so 2500 becomes 0.25.
constexpr float kFactorScale = 10000;
}  // namespace

int STAMINA_RECOVER = kDefaultRecoverSeconds;
int ENERGY_RECOVER = kDefaultRecoverSeconds;

UserGrowUpStruct::UserGrowUpStruct(TableRow row)
    : m_addedStamina(row.i16("add_stamina")),
      m_staminaLimit(row.i16("total_stamina")),
      m_totalExp(row.i64("total_exp")),
      m_needExp(row.i64("exp")),
      m_propertyId(row.i32("propertyID")),
      m_moleGold(row.i32("WhacAMoleUI")) {}

void UserGrowUpConfigManager::loadingConfig() {
    // Assigns a whole new table, so levels from an earlier load don't linger.
    readTable("userGrowUpToJson.json", [this](TableRow root) { m_levels = root.numberedRecords<UserGrowUpStruct>(); });
}

void BaseCostConfigManager::loadingConfig() {
    readTable("BaseCostToJson.json", [this](TableRow root) {
        stamina_resume = root.i32("stamina_resume");
        energy_resume = root.i32("energy_resume");
        adv_cost = root.i32("adv_cost");
        tavern_cost = root.i32("tavern_cost");
        spvp_cost = root.i32("spvp_cost");
        fish_cost = root.i32("fish_cost");
        quecent_percent = static_cast<float>(root.i32("quecent_percent")) / kFactorScale;
        gold_percent = static_cast<float>(root.i32("gold_percent")) / kFactorScale;
        giftstamina = root.i32("giftstamina");
        maxgiftnum = root.i32("maxgiftnum");
        arena_regex = root.text("arena_regex");
        cleanup_cost = root.i32("cleanup_cost");
        // The file gives minutes and the globals hold seconds: 5 becomes 300. The product
        // saturates, so a huge entry can't wrap round to a negative time.
        STAMINA_RECOVER = saturatingMul(stamina_resume, kSecondsPerMinute);
        ENERGY_RECOVER = saturatingMul(energy_resume, kSecondsPerMinute);
    });
}

void VIPConfigManager::loadingConfig() {
    readRows("VIPConfig.json", [this](TableRow row) {
        const int level = row.u8("level");
        // Only the first row with the flag sets the level, so the rows have to come in ascending
        // order for this to be the lowest one.
        if (unlock3xSpeedLevel == 0 && row.i32("unlock3xSpeed") >= 1) unlock3xSpeedLevel = level;
        m_levels.obtain(level) = {
            .level = level,
            .needDiamond = row.i32("needDiamond"),
            .extraMaxEnergy = row.i16("extraMaxEnergy"),
            .refreshNormalCurrency = row.as<CurrencyType>("refreshNormalCurrency"),
            .refreshNormalCost = row.i32("refreshNormalCost"),
            .refreshSpecialAble = row.i32("refreshSpecialAble") == 1,
            .refreshSpecialCurrency = row.as<CurrencyType>("refreshSpecialCurrency"),
            .refreshSpecialCost = row.i32("refreshSpecialCost"),
            .description = row.text("description"),
            .colorText = row.text("colorText"),
            .cleanupTimes = row.i32("cleanupTimes"),
        };
    });
}

int VIPConfigManager::getMaxVIPLevel() const {
    // Compares every record, so file order doesn't matter; an empty table gives 0.
    int highest = 0;
    for (const VIPConfig& vip : m_levels) highest = std::max(highest, vip.level);
    return highest;
}

int VIPConfigManager::getVipLevelByCleanupTimes(int sweeps) const {
    // Goes up from level 0, so the first match is the lowest. With 0, 5 and 10 sweeps at levels 0
    // to 2, asking for 7 gives level 2.
    for (int level = 0; level < m_levels.count(); ++level) {
        const VIPConfig* vip = m_levels.find(level);
        if (vip && vip->cleanupTimes >= sweeps) return level;
    }
    return 0;
}

void SoulBoxConfigManager::loadingConfig() {
    readTable("SoulBoxConfig.json", [this](TableRow root) {
        visibleVipLevel = root.i32("visibleVipLevel");
        enableVipLevel = root.i32("enableVipLevel");
    });
}
