/*
 * Loads the tables that govern how heroes grow: experience and love levels, evolution paths, links
 * between heroes, research and alchemy. The small readers turn nested JSON objects into records,
 * and the loading methods hand them to the rows that hold such lists. Both level tables share one
 * search from total experience to level. Evolution paths are kept by quality and career, so
 * finding one by hero id goes through HeroConfigManager, which must be loaded by then.
 */
#include "data/tables/HeroTables.h"

#include <algorithm>

#include "data/tables/HeroConfigManager.h"
#include "data/tables/TableRow.h"

namespace {

// Has the type of a vector's size, because std::min below needs both arguments to be of one type.
constexpr std::size_t kLinkPlaces = 2;

// Finds the highest level whose starting total has been reached; the member pointer says which
// field holds that total, so both level tables can use it. With starts 0, 100 and 300, a total of
// 250 fails level 3 and gives 2. The search runs from count() down, so levels must be numbered
// from 1.
template <class Level>
int levelReached(const IdTable<Level>& levels, std::uint64_t Level::*start, std::uint64_t totalExp) {
    for (int level = levels.count(); level > 0; --level) {
        const Level* row = levels.find(level);
        // A gap in the numbering is skipped, not read as a start of 0, which any total would
        // reach.
        if (row && totalExp >= row->*start) return level;
    }
    // Also the answer for an empty table, so callers get a level of at least 1.
    return 1;
}

EvolutionItem readEvolutionItem(TableRow row) {
    return {.itemType = row.i32("itemType"), .itemID = row.i32("itemID"), .itemNum = row.i16("itemNum")};
}

HeroEvolutionLevelConfig readEvolutionStep(TableRow row) {
    return {
        .level = row.u8("level"),
        .needLevel = row.u8("needLevel"),
        .topLevel = row.u8("topLevel"),
        .propertyId = row.i32("propertyId"),
        .currencyType = row.as<CurrencyType>("currencyType"),
        .cost = row.i32("cost"),
        .unevoCurrencyType = row.as<CurrencyType>("unevoCurrencyType"),
        .unevoCost = row.i32("unevoCost"),
        .unlockSkillPos = row.u8("unlockSkillPos"),
        .needItems = row.list("needItems", readEvolutionItem),
    };
}

HeroLinkAdditional readLinkBonus(TableRow row) {
    return {
        .description = row.text("description"),
        .linkPropertyId = row.i32("linkPropertyId"),
        .linkSkillId = row.i32("linkSkillId"),
    };
}

HeroResearchExpCostItem readResearchItem(TableRow row) {
    return {.itemID = row.i32("itemID"), .itemNum = row.u8("itemNum")};
}

HeroAlchemyCostItem readAlchemyItem(TableRow row) {
    return {.itemType = row.u8("itemType"), .itemID = row.i32("itemID"), .itemNum = row.u8("itemNum")};
}

}  // namespace

void HeroLevelConfigManager::loadingConfig() {
    readRows("HeroLevelConfig.json", [this](TableRow row) {
        const HeroLevelConfig config = {
            .level = row.u8("level"),
            .needExp = static_cast<std::uint64_t>(row.i64("needExp")),
            .haveTotalExp = static_cast<std::uint64_t>(row.i32("haveTotalExp")),
            .expOffer = row.i32("expOffer"),
        };
        // The top level is the one that needs no more experience. Zero in m_maxLevel means "not
        // found yet", so the first such row in file order wins and later ones change nothing.
        if (m_maxLevel == 0 && config.needExp == 0) m_maxLevel = config.level;
        m_levels.put(config.level, config);
    });
}

int HeroLevelConfigManager::getLevelByTotalEXP(std::uint64_t totalExp) const {
    return levelReached(m_levels, &HeroLevelConfig::haveTotalExp, totalExp);
}

void HeroLoveLevelConfigManager::loadingConfig() {
    readRows("HeroLoveLevelConfig.json", [this](TableRow row) {
        const HeroLoveLevelConfig config = {
            .level = row.u8("level"),
            .LoveNeedExp = row.i32("LoveNeedExp"),
            .LoveHaveTotalExp = static_cast<std::uint64_t>(row.i32("LoveHaveTotalExp")),
        };
        // The same rule as for hero levels: the first row with nothing left to earn marks the top.
        if (m_maxLevel == 0 && config.LoveNeedExp == 0) m_maxLevel = config.level;
        m_levels.put(config.level, config);
    });
}

int HeroLoveLevelConfigManager::getLoveLevelByTotalEXP(std::uint64_t totalExp) const {
    return levelReached(m_levels, &HeroLoveLevelConfig::LoveHaveTotalExp, totalExp);
}

// Tells how many evolution steps a hero level calls for. If the first step has needLevel 20 and
// the top levels are 30 and 40, then level 20 gives 0, 25 gives 1, 35 gives 2 and 41 gives -1. An
// empty path gives -1 as well.
int HeroEvolutionConfig::getNeedEvoLevelByUpLevel(int heroLevel) const {
    if (evolutionLevels.empty()) return -1;
    if (heroLevel <= evolutionLevels.front().needLevel) return 0;
    // The first step that reaches the level is taken, so the steps must stand in order of rising
    // topLevel.
    for (int step = 0; step < stepCount(); ++step) {
        if (heroLevel <= evolutionLevels[step].topLevel) return step + 1;
    }
    return -1;
}

void HeroEvolutionConfigManager::loadingConfig() {
    readRows("HeroEvolutionConfig.json", [this](TableRow row) {
        // Rows of one quality share an inner table, where the career is the key. Both numbers are
        // needed to find a path again.
        m_byQuality.obtain(row.i32("quality")).put(row.i32("career"), {row.list("evolutionLevels", readEvolutionStep)});
    });
}

// Heroes of the same quality and career share one path. The result can be null, as
// getAttributeValue expects.
const HeroEvolutionConfig* HeroEvolutionConfigManager::getHeroEvolutionConfigByHeroID(int heroId) const {
    const auto* heroes = HeroConfigManager::GetInstance();
    return getHeroEvolutionConfig(heroes->getQualityByID(heroId), heroes->getCareerByID(heroId));
}

void HeroLinkConfigManager::loadingConfig() {
    readRows("HeroLinkConfig.json", [this](TableRow row) {
        m_links.obtain(row.i32("id")) = {
            .id = row.i32("id"),
            .title = row.text("title"),
            .linkAdditionals = row.list("linkAdditionals", readLinkBonus),
            .requireLinkHeroes = row.ints("requireLinkHeroes"),
        };
    });
}

// Collects the ids of the link rows, not the entries of requireLinkHeroes, wherever the hero
// stands in one of the first two places. A hero in third place does not count: 7 matches {5, 7,
// 9}, but 9 does not.
std::vector<int> HeroLinkConfigManager::getCanLinkedHeroIDs(int heroId) const {
    std::vector<int> ids;
    for (const HeroLinkConfig& link : m_links) {
        const auto first = link.requireLinkHeroes.begin();
        // A list shorter than two is searched to its own end; a fixed step of two would run past
        // it.
        const auto last = first + static_cast<int>(std::min(link.requireLinkHeroes.size(), kLinkPlaces));
        if (std::find(first, last, heroId) != last) ids.push_back(link.id);
    }
    return ids;
}

void HeroResearchExpConfigManager::loadingConfig() {
    // Emptied first, so that a second load keeps neither options that have left the file nor an
    // old highest id.
    m_options.clear();
    m_maxId = 0;
    readRows("HeroResearchExpConfig.json", [this](TableRow row) {
        const int id = row.i32("ID");
        m_maxId = std::max(m_maxId, id);
        m_options.obtain(id) = {
            .ID = id,
            .gainEXP = row.i32("gainEXP"),
            .costGold = row.i32("costGold"),
            .costItems = row.list("costItems", readResearchItem),
        };
    });
}

// Walking the ids upward gives the options in id order whatever their order in the file. Gaps are
// skipped, and the walk ends at count(), so ids are expected to run from 1.
std::vector<const HeroResearchExpConfig*> HeroResearchExpConfigManager::getAllConfigs() const {
    std::vector<const HeroResearchExpConfig*> options;
    for (int id = 1; id <= m_options.count(); ++id) {
        if (const auto* option = m_options.find(id)) options.push_back(option);
    }
    return options;
}

void HeroAlchemyConfigManager::loadingConfig() {
    // Recipes from an earlier load would otherwise stay beside the new ones.
    m_recipes.clear();
    readRows("HeroAlchemyConfig.json", [this](TableRow row) {
        m_recipes.obtain(row.i32("ID")) = {
            .ID = row.i32("ID"),
            .costCurrency = row.as<CurrencyType>("costCurrency"),
            .costValue = row.i32("costValue"),
            .costItems = row.list("costItems", readAlchemyItem),
            .toHeroes = row.ints("toHeroes"),
        };
    });
}
