#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/HeroTables.h"

// What it costs a hero to grow. The screens and the local server both work it out here.
namespace growth {

// It cannot evolve, but stands in for any hero that an evolution asks for.
inline constexpr int kUniversalHero = 9700001;
// A research option asks for no more kinds of item than its screen can show.
inline constexpr std::size_t kMostResearchItems = 4;

struct LevelProgress {
    std::uint64_t need = 0;  // the experience that the level spans
    int percent = 0;
};

// Both reckon in single precision, so they can be a point off the exact figure.
LevelProgress levelProgress(int heroId, int level, std::uint64_t exp);
std::uint64_t levelUpCost(int heroId, int level, std::uint64_t exp);

// The evolution that a hero needs to reach a level; kNeverReached when its path ends below that.
inline constexpr int kNeverReached = -1;
int evolutionNeededFor(int heroId, int level);
// Step 0 is the first. Null beyond the end of the hero's path, or when it has none.
const HeroEvolutionLevelConfig* evolutionStep(int heroId, int step);

enum class CostKind : int { BagItem = 1, Hero = 2, HeroFragment = 3 };

// So many of one thing.
struct Cost {
    CostKind kind = CostKind::BagItem;
    int id = 0;
    int count = 0;

    bool operator==(const Cost&) const = default;
};

std::vector<Cost> researchCosts(const HeroResearchExpConfig& option);
// The ids that mean "this same hero" and "its fragments" are resolved.
std::vector<Cost> evolutionCosts(const HeroEvolutionLevelConfig& step, int heroId);
// Entries of one id are merged.
std::vector<Cost> alchemyCosts(const HeroAlchemyConfig& recipe);

// How many stand-ins a cost takes: the whole shortfall if there are that many, and otherwise none.
int standInsUsed(int needed, int owned, int standIns);

}  // namespace growth
