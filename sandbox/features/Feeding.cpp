// Feeding: food raises the love of a hero in the line-up, and all heroes' love counts as the player's hearts.

#include <set>

#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/FeedTables.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemKinds.h"
#include "sandbox/Handlers.h"
#include "sandbox/core/Tables.h"

namespace sandbox {
namespace {

// Feeding turns one food item into love experience for a hero on stage, gives the new total to the
// hero's whole family, and answers with the new level and the player's hearts. Levels are derived
// from total experience through the love-level table, and hearts from levels whenever they are
// asked for. feed() therefore writes experience and level to all kin before it counts, and
// hearts() can take whichever kin comes first.
constexpr int topLoveLevel = 100;

const HeroConfigManager& heroTable() {
    return *HeroConfigManager::getInstance();
}

// Kin share their love, so each family of heroes counts once: a hero's levels above the first are its hearts.
int hearts(const Player& player) {
    // Heroes without a family (0) are keyed by their negated serial, so that each counts alone.
    // Two kin at level 5 and a loner at level 3 make 4 + 2 = 6.
    std::set<int> counted;
    int total = 0;
    for (const auto& hero : player.roster.heroes) {
        const int family = heroTable().getFeedIDByHeroID(hero.id);
        if (!counted.insert(family != 0 ? family : -hero.serial).second) continue;
        total += hero.loveLevel - 1;
    }
    return total;
}

// The highest level whose start the experience has reached.
int loveLevelOf(std::int64_t exp) {
    const auto* levels = HeroLoveLevelConfigManager::getInstance();
    int level = 1;
    while (level < topLoveLevel) {
        const auto* next = levels->getHeroLoveLevelConfigByLevel(level + 1);
        // A missing row ends the climb just like a start not yet reached.
        if (!next || static_cast<std::int64_t>(next->LoveHaveTotalExp) > exp) break;
        ++level;
    }
    return level;
}

void feed(Request& request) {
    auto& player = request.player();
    const int stagePos = request.index("play_pos", Roster::stageSlots);
    auto& hero = found(player.roster.onStage(stagePos), RetCode::E_INVALID_OP);
    const auto* fed = FeedHeroConfigManager::getInstance()->getConfigDict().find(hero.id);
    require(fed && fed->canFeed, RetCode::E_INVALID_OP);
    require(hero.loveLevel < topLoveLevel, RetCode::E_TOP_LEVEL);

    // One of the stack, whatever the request says of its count.
    const auto& record = json::elements(request["item"]);
    require(!record.empty(), RetCode::E_INVALID_ITEM);
    const int place = player.bag.placeOf(record[0]);
    const auto* row = EquipmentsConfigManager::getInstance()->getConfigByID(player.bag.items.at(place).id);
    require(row && row->abylityType == AbilityType::Food, RetCode::E_INVALID_ITEM);
    // The food leaves the bag only after every check on hero and item has passed.
    player.bag.take(place);

    const auto& rules = serverData("Feeding.json");
    const double critChance = json::getFloat(rules, "crit_chance");
    const bool crit = request.random().chance(critChance);
    const float factor = (crit ? json::getFloat(rules, "crit_factor", 1) : 1) * fed->expCoefficient;
    // The cast drops the fraction: food worth 15 at a factor of 1.5 gives 22, not 22.5.
    const auto gained = static_cast<std::int64_t>(static_cast<float>(row->abylityArgs) * factor);

    const int family = heroTable().getFeedIDByHeroID(hero.id);
    const std::int64_t exp = hero.loveExp + gained;
    const int level = loveLevelOf(exp);
    for (auto& kin : player.roster.heroes) {
        // The fed hero is let through even without a family. Family 0 must not match, or all
        // heroes without kin would share one total. Kin are set to the fed hero's total, not
        // raised by the gain.
        if (&kin != &hero && (family == 0 || heroTable().getFeedIDByHeroID(kin.id) != family)) continue;
        kin.loveExp = exp;
        kin.loveLevel = level;
    }

    request.reply({{"play_pos", stagePos},
                   {"crit_prob", critChance},
                   {"crit", crit},
                   {"heart_count", level},
                   {"exp", json::decimal(exp)},
                   {"total_heart_count", hearts(player)}});
    request.answer["del_item"].append(itemJson(player, place));
}

const Registration feeding("feeding", [](Rules& rules) {
    rules.on(Command::FeedHero, feed);
    rules.onUserInfo([](const Player& player, json::Value& info) { info["total_hearts"] = hearts(player); });
});

}  // namespace
}  // namespace sandbox
