/*
 * Works out what growing costs a hero, from the config tables alone and without any state of its
 * own. Experience figures are the table's values times a ratio that belongs to the hero. The cost
 * functions turn table rows into one common list of Cost, so that callers can treat research,
 * evolution and alchemy alike.
 */
#include "features/heroes/model/HeroGrowth.h"

#include <algorithm>

#include "base/Numbers.h"
#include "data/tables/ChurchTables.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/PieceCollectionConfigManager.h"

namespace growth {
namespace {

constexpr int kSameHero = 9999999;
constexpr int kSameHeroFragment = 9999998;
constexpr int kLegendaryQuality = 5;

// A negative or too large float has no defined conversion to an unsigned integer, so the value is
// clamped first.
std::uint64_t wholePoints(float exp) {
    return clampedWhole<std::uint64_t>(exp);
}

float scaledFor(int heroId, std::uint64_t exp) {
    return HeroConfigManager::getInstance()->getLvUpNeedRatio(heroId) * static_cast<float>(exp);
}

// A level without a row gives a default one, so callers need no null check.
HeroLevelConfig levelRow(int level) {
    const HeroLevelConfig* row = HeroLevelConfigManager::getInstance()->getHeroLevelConfigByLevel(level);
    return row ? *row : HeroLevelConfig{};
}

// A legend is fed with copies of what it was before its breakthrough.
int originalForm(int heroId) {
    // Any other quality keeps its id, and so does a legend without a breakthrough entry.
    if (HeroConfigManager::getInstance()->getQualityByID(heroId) != kLegendaryQuality) return heroId;
    const ChurchBreakItem* breakthrough = ChurchBreakConfigManager::getInstance()->getItemByNewID(heroId);
    return breakthrough ? breakthrough->getID() : heroId;
}

int resolve(int id, int heroId) {
    if (id == kSameHero) return originalForm(heroId);
    if (id != kSameHeroFragment) return id;
    return PieceCollectionConfigManager::getInstance()->getPieceIDByHeroID(originalForm(heroId));
}

}  // namespace

LevelProgress levelProgress(int heroId, int level, std::uint64_t exp) {
    const HeroLevelConfig row = levelRow(level);
    const std::uint64_t need = wholePoints(scaledFor(heroId, row.needExp));
    // Returning here also keeps the division below from dividing by 0.
    if (need == 0 || level >= HeroLevelConfigManager::getInstance()->getMaxLevel()) return {need, 100};

    // With a ratio of 1.5, needExp 100 and haveTotalExp 200, the level spans 150 and starts at
    // 300. At 375 experience the hero is 75 in, which is 50 percent.
    const std::uint64_t inLevel = wholePoints(static_cast<float>(exp) - scaledFor(heroId, row.haveTotalExp));
    const float share = static_cast<float>(std::min(inLevel, need)) / static_cast<float>(need);
    return {need, static_cast<int>(share * 100)};
}

std::uint64_t levelUpCost(int heroId, int level, std::uint64_t exp) {
    const HeroLevelConfig row = levelRow(level);
    // Measured to the end of the level: in the same example (100 + 200) * 1.5 - 375 leaves 75.
    return wholePoints(scaledFor(heroId, row.needExp + row.haveTotalExp) - static_cast<float>(exp));
}

int evolutionNeededFor(int heroId, int level) {
    const auto* path = HeroEvolutionConfigManager::getInstance()->getHeroEvolutionConfigByHeroID(heroId);
    return path ? path->getNeedEvoLevelByUpLevel(level) : kNeverReached;
}

const HeroEvolutionLevelConfig* evolutionStep(int heroId, int step) {
    const auto* path = HeroEvolutionConfigManager::getInstance()->getHeroEvolutionConfigByHeroID(heroId);
    // The universal hero is refused even if the table has a path for it. The result points into
    // the table and is not the caller's to free.
    if (!path || heroId == kUniversalHero || step < 0 || step >= path->stepCount()) return nullptr;
    return &path->evolutionLevels[step];
}

std::vector<Cost> researchCosts(const HeroResearchExpConfig& option) {
    std::vector<Cost> costs;
    for (const auto& item : option.costItems) {
        // Entries beyond the fourth are dropped.
        if (costs.size() < kMostResearchItems) costs.push_back({CostKind::BagItem, item.itemID, item.itemNum});
    }
    return costs;
}

std::vector<Cost> evolutionCosts(const HeroEvolutionLevelConfig& step, int heroId) {
    std::vector<Cost> costs;
    for (const auto& item : step.needItems) {
        costs.push_back({static_cast<CostKind>(item.itemType), resolve(item.itemID, heroId), item.itemNum});
    }
    return costs;
}

std::vector<Cost> alchemyCosts(const HeroAlchemyConfig& recipe) {
    std::vector<Cost> costs;
    for (const auto& item : recipe.costItems) {
        // Two entries of one id, for 2 and 3, become a single cost of 5. Only the id is compared,
        // so the kind of the first entry stands.
        if (const auto same = std::ranges::find(costs, item.itemID, &Cost::id); same != costs.end()) {
            same->count += item.itemNum;
        } else {
            costs.push_back({static_cast<CostKind>(item.itemType), item.itemID, item.itemNum});
        }
    }
    return costs;
}

int standInsUsed(int needed, int owned, int standIns) {
    const int missing = saturatingSub(needed, owned);
    return missing > 0 && standIns >= missing ? missing : 0;
}

}  // namespace growth
