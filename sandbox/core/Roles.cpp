/*
 * Builds players in three ways. createRole() gives a blank player its outfit, first hero and
 * preset goods, makeVeteran() expects such a role and adds to it, and populate() passes each
 * simulated player through createRole() before raising it. The last two set the level before they
 * field heroes, because the number of stage slots is worked out from it. Feature hooks run once
 * the core has set level, heroes and meters, so a simulated player meets the new-player hooks at
 * its starting level and the simulated ones at its final level.
 */
#include "sandbox/core/Roles.h"

#include <algorithm>
#include <cctype>

#include "base/Feature.h"
#include "base/Guide.h"
#include "data/tables/BagTables.h"
#include "data/tables/BeginnerGuideConfigManager.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/FunctionUnlockConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/PieceCollectionConfigManager.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/StopWordsConfigManager.h"
#include "data/tables/randomNameConfigManager.h"
#include "sandbox/core/Rules.h"
#include "sandbox/core/Tables.h"
#include "sandbox/core/Wardrobe.h"
#include "sandbox/core/World.h"

namespace sandbox {
namespace {

constexpr int starterHeroes[] = {starterHero, 9900001, 9901001, 9902001};
constexpr int universalHero = 9700001;   // only ever spent, never fielded
constexpr std::size_t longestName = 20;  // characters

// The least level of a veteran; openEveryFeature() goes higher when a feature asks for more.
constexpr int veteranLevel = 60;
constexpr int veteranVipLevel = 6;
constexpr int veteranStack = 99;
// The room that stockBackpack() leaves free: one page.
constexpr int veteranFreeCells = Bag::cellsPerPage;

constexpr int simulatedCount = 60;
constexpr int topSimulatedLevel = 80;

void runHooks(const std::vector<Rules::PlayerHook>& hooks, Player& player) {
    for (const auto& hook : hooks) hook(player);
}

void fillMeters(Player& player) {
    for (const auto meter : {Balance::Stamina, Balance::Energy}) {
        // Only the shortfall is given: a meter at 30 of 100 gets 70, and one above its limit gets
        // 0 rather than a negative amount.
        player.give(meter, std::max<std::int64_t>(0, player.limit(meter) - player.balance(meter)));
    }
    player.restartFullMeters();
}

void reachVipLevel(Player& player, int level) {
    // The level is reached through the charge that its row asks for, not set directly. Level 0, or
    // a level without a row, adds nothing.
    if (const auto* row = VIPConfigManager::GetInstance()->getVIPConfigByLevel(level); row && level > 0) {
        player.addCharge(row->needDiamond);
    }
}

// To that level, or as near as its evolution path allows, with just the evolutions that it takes.
void train(OwnedHero& hero, int level) {
    // A negative answer from the path means that the level is out of reach, so the level steps
    // down until one is allowed, at worst to 1. A hero without a path keeps its evolution and
    // takes the level as asked.
    if (const auto* path = HeroEvolutionConfigManager::GetInstance()->getHeroEvolutionConfigByHeroID(hero.id)) {
        while (level > 1 && path->getNeedEvoLevelByUpLevel(level) < 0) --level;
        // The loop stops at level 1 even if the answer is still negative, hence the floor of 0.
        hero.setEvolution(std::max(0, path->getNeedEvoLevelByUpLevel(level)));
    }
    hero.setLevel(level);
}

int stageSlotsAt(int level) {
    // A slot without an unlock rule counts as open.
    const auto opened = [&](Feature slot) {
        const auto* rule = FunctionUnlockConfigManager::GetInstance()->getConfigByID(static_cast<int>(slot));
        return !rule || level >= rule->para1;
    };
    // The first slot needs no feature, and each true adds 1: a level that meets the rule of just
    // one of the two slots gives 2.
    return 1 + opened(Feature::SecondLineUpSlot) + opened(Feature::ThirdLineUpSlot);
}

// Fills the empty stage slots that the level allows from the front of the candidates, and trains all who fight.
void fieldHeroes(Player& player, const std::vector<int>& candidates, int heroLevel) {
    auto& roster = player.roster;
    for (const int id : candidates) {
        // The size of the line-up serves as the next free position, which holds as long as the
        // filled positions run from 0 without a gap.
        const int stagePos = static_cast<int>(roster.lineUp().size());
        if (stagePos >= stageSlotsAt(player.level())) break;
        // A hero that the roster already has is skipped and takes no slot, so the candidates may
        // include the one that createRole() fielded.
        if (std::ranges::count(roster.heroes, id, &OwnedHero::id) == 0) roster.add(id).stagePos = stagePos;
    }
    // This covers heroes fielded earlier too, not just those added above.
    for (auto& hero : roster.heroes) {
        if (hero.stagePos != OwnedHero::nowhere) train(hero, heroLevel);
    }
}

std::vector<int> heroesOfQuality(int lowest, int highest) {
    std::vector<int> ids;
    for (const auto& row : HeroConfigManager::GetInstance()->all()) {
        // Both bounds are inclusive. The universal hero is left out here, so that no caller can
        // field it from this list.
        if (row.quality >= lowest && row.quality <= highest && row.id != universalHero) ids.push_back(row.id);
    }
    return ids;
}

void openEveryFeature(Player& player) {
    auto& finished = player.finishedGuides;
    // Rises to the highest level that a rule asks for: rules at 30 and 75 turn a start of 60 into
    // 75.
    int level = veteranLevel;
    for (const auto* rule : FunctionUnlockConfigManager::GetInstance()->getAllConfigs()) {
        const auto condition = rule->conditionType;
        if (condition == UnlockCondition::Mission || condition == UnlockCondition::Guide) {
            // For these two conditions para1 is an id to mark as finished; for the others it is
            // compared as a level.
            finished.insert(rule->para1);
        } else {
            level = std::max(level, rule->para1);
        }
        finished.insert({rule->showPerformanceID, rule->unlockToGuideID});
    }
    for (const auto& guide : BeginnerGuideConfigManager::GetInstance()->getConfigArrary()) finished.insert(guide.ID);
    // These ids are marked even when the guide table has no row for them.
    for (int named = 0; named <= static_cast<int>(Guide::BountyFinished); ++named) finished.insert(named);
    player.setLevel(level);
}

// Every stack that there is; then gems in threes, to combine, and equipment, turn about while there is room.
void stockBackpack(Player& player) {
    auto& bag = player.bag;
    // One page below the table's maximum, unless the bag already has more.
    bag.pages = std::max(bag.pages, EquipBagSellingConfigManager::GetInstance()->getMaxPageNumber() - 1);
    GoodsList stacks, gems, equipment;
    for (const auto& row : EquipmentsConfigManager::GetInstance()->all()) {
        const bool standsForCurrency = row.sellPrice == 0;
        // Fragments are left to stockFragments(), which decides their numbers set by set.
        if (standsForCurrency || Fragments::isFragment(row.ID)) continue;
        if (row.isDiamond()) {
            gems.push_back(Goods::item(row.ID, 3));
        } else if (row.isEquipment()) {
            equipment.push_back(Goods::item(row.ID));
        } else {
            stacks.push_back(Goods::item(row.ID, row.overlap ? veteranStack : 1));
        }
    }
    const auto giveIfRoom = [&](const GoodsList& list, std::size_t index, int cells) {
        // The room is judged as it would be after the gift. An index past the end is ignored, so
        // the lists may differ in length.
        if (index < list.size() && bag.freeCells() - cells >= veteranFreeCells) player.give(list[index]);
    };
    for (std::size_t i = 0; i < stacks.size(); ++i) giveIfRoom(stacks, i, 1);
    // Round 2 gives three of gem 2, then equipment 6, 7 and 8. Equipment runs out after a third of
    // its count in rounds, and giveIfRoom() ignores the indexes beyond.
    for (std::size_t i = 0; i < std::max(gems.size(), equipment.size()); ++i) {
        giveIfRoom(gems, i, 3);
        for (std::size_t next = 3 * i; next < 3 * i + 3; ++next) giveIfRoom(equipment, next, 1);
    }
}

// Every other set is complete.
void stockFragments(Player& player) {
    bool complete = false;
    for (const auto& row : PieceCollectionConfigManager::GetInstance()->all()) {
        complete = !complete;
        // With a needNum of 10, a complete set gets 12 fragments and the next one 5.
        player.give(Goods::item(row.ID, complete ? row.needNum + 2 : row.needNum / 2));
    }
}

// Its second part is capitalised, so that it is never a name that the role screen's die offers.
std::string unusedName(World& world) {
    const auto& parts = *randomNameConfigManager::getInstance();
    auto name = world.random().pick(parts.getPreName());
    auto ending = world.random().pick(parts.getLastName());
    // The cast matters because toupper() is undefined for a negative char, which a byte of a UTF-8
    // character can be.
    if (!ending.empty()) ending.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(ending.front())));
    // Each collision below adds one random digit, as in "AbCd", "AbCd4", "AbCd47", until the name
    // is free.
    name += ending;
    while (world.findByName(name)) name += std::to_string(world.random().between(0, 9));
    return name;
}

void addSimulatedPlayer(World& world, int level) {
    // All draws share the world's generator, so adding or moving one changes those that follow.
    auto& random = world.random();
    // Integer division moves the window of qualities with the level: 80 gives 4 to 6, and 24 gives
    // 1 to 3.
    const int bestQuality = 3 + level / 25;
    auto heroes = heroesOfQuality(bestQuality - 2, bestQuality);
    random.shuffle(heroes);
    const auto name = unusedName(world);
    const bool male = random.chance(0.5);

    auto& player = world.addPlayer();
    // Set before createRole(), so that the new-player hooks that it runs can already tell.
    player.simulated = true;
    createRole(player, name, male, heroes.empty() ? starterHero : heroes.front());
    player.setLevel(level);
    // Must follow createRole(), which sets this time to now.
    player.lastSeenAt -= random.between(0, 2 * day);
    player.signature = json::asString(random.pick(json::elements(serverData("Signatures.json"))));
    wear(player, randomOutfit(male, random));
    reachVipLevel(player, random.between(0, level / 10));
    // The first hero of the list is on stage already and is skipped, so the next ones take the
    // remaining slots. The floor keeps a level 2 player's heroes at 1 or more.
    fieldHeroes(player, heroes, std::max(1, level - random.between(0, 5)));
    // createRole() filled the meters before the level and the VIP charge changed, so they are
    // topped up to the present limits.
    fillMeters(player);
    runHooks(Rules::all().simulated, player);
}

}  // namespace

bool isStarterHero(int id) {
    return std::ranges::count(starterHeroes, id) > 0;
}

void checkRoleName(const World& world, const std::string& name) {
    const auto characters = StopWordsConfigManager::getTextArray(name);  // none when it is not UTF-8
    // Catches spaces and control characters. The bytes of a multi-byte UTF-8 character are all
    // above 127 and do not match.
    const bool hasBlanks = std::ranges::any_of(name, [](unsigned char byte) { return byte <= ' '; });
    require(!characters.empty() && !hasBlanks, RetCode::E_INVALID_USER_NAME);
    // Characters count here, not bytes: 20 characters of three bytes each still pass.
    require(characters.size() <= longestName, RetCode::E_NICK_NAME_TOO_LONG);
    require(!StopWordsConfigManager::GetInstance()->haveStopWords(name), RetCode::E_INVALID_USER_NAME);
    require(!world.findByName(name), RetCode::E_NAME_EXISTED);
}

void createRole(Player& player, const std::string& name, bool male, int heroId) {
    player.name = name;
    player.male = male;
    player.createdAt = player.lastSeenAt = player.world().now();
    wear(player, starterOutfit(male));
    // Expects an empty roster, where this hero also gets index 0.
    player.roster.add(heroId).stagePos = 0;
    player.give(goodsFrom(serverData("Presets.json")["new"]));
    fillMeters(player);
    runHooks(Rules::all().newPlayer, player);
}

void makeVeteran(Player& player) {
    // Comes first because it sets the level, on which the stage slots and the heroes' training
    // depend.
    openEveryFeature(player);
    reachVipLevel(player, veteranVipLevel);
    player.give(goodsFrom(serverData("Presets.json")["veteran"]));
    fillMeters(player);

    // Below the player's level, so that there is still something to train.
    fieldHeroes(player, heroesOfQuality(4, 5), player.level() - 10);
    // One of each, and spares of the lesser ones to spend.
    for (const int id : heroesOfQuality(1, 5)) player.roster.add(id);
    // With the loop above, each hero of quality 1 to 3 is there at least twice. Every add() counts
    // against the roster's capacity and is refused beyond it.
    for (const int id : heroesOfQuality(1, 3)) player.roster.add(id);
    player.roster.add(universalHero);
    stockFragments(player);
    // The features come first, so that what they give is sure to fit.
    runHooks(Rules::all().veteran, player);
    stockBackpack(player);
}

void populate(World& world) {
    // Spreads the levels evenly from the top down: i = 0 gives 80, i = 1 gives 80 - 80 / 60 = 79,
    // and i = 59 gives 80 - 4720 / 60 = 2.
    for (int i = 0; i < simulatedCount; ++i)
        addSimulatedPlayer(world, topSimulatedLevel - i * topSimulatedLevel / simulatedCount);
    for (const auto& hook : Rules::all().newWorld) hook(world);
}

}  // namespace sandbox
