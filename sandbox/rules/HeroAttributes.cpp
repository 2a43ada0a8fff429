/*
 * Adds up a hero's fighting attributes and turns the sum into a power figure, a panel or a battle
 * record. heroAttributes() starts from the bare hero, adds equipment, tiers and links for a hero
 * on stage, and then runs the registered bonus rules. All the parts are Attributes in the table's
 * units, so they can be added in any order, and units are converted only when JSON is written.
 */
#include "sandbox/rules/HeroAttributes.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/player/Hero.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SuitTables.h"
#include "sandbox/core/Tables.h"

namespace sandbox {
namespace {

// The table holds speed in hundredths of a point; a battle takes it in tenths.
constexpr int speedUnitsPerPoint = 100;
constexpr int speedUnitsPerTenth = 10;

struct Weight {
    std::string_view key;
    double power;  // for each unit
};
// Attributes that are not listed add nothing to the power. Speed is weighted in the table's
// hundredths, so one whole point of it counts 100 * 0.005 = 0.5, as much as a point of "def". A
// hero with 1000 hp, 100 ad and 50 def has 200 + 200 + 25 = 425.
constexpr Weight powerWeights[] = {
    {"hp", 0.2},         {"ad", 2},          {"def", 0.5},      {"def_pen", 0.5},       {"dod_prob", 0.5},
    {"hit_target", 0.5}, {"crit_prob", 0.5}, {"tenacity", 0.3}, {"skill_speed", 0.005},
};

// The attributes that a battle knows by the table's own keys.
constexpr const char* battleKeys[] = {
    "hp",
    "ad",
    "def",
    "def_pen",
    "dod_prob",
    "crit_prob",
    "crit_prop",
    "suck_prob",
    "suck_prop",
    "stun_res_prob",
    "blind_res_prob",
    "curse_res_prob",
    "silent_res_prob",
    "all_res_prob",
    "dec_physi_prob",
    "dec_physi_prop",
    "dec_physi_dam",
    "tenacity",
};

// An unknown key yields the index one past the last, which the at() of the callers turns into an
// exception.
std::size_t indexOf(std::string_view key) {
    return std::ranges::find(kAttributeKeys, key) - kAttributeKeys.begin();
}

// By name, so that the sum does not depend on the order in which files were linked.
std::map<std::string, AttributeBonus::Rule>& bonusRules() {
    // Created on first use, because AttributeBonus constants in other files may register before
    // this file's own statics are ready.
    static std::map<std::string, AttributeBonus::Rule> rules;
    return rules;
}

Attributes listedOn(const Item& item, int setId, int powerUpLevel, int quality, int upLevel) {
    Attributes sum;
    const auto* set = EquipmentsAttributeConfigManager::getInstance()->getConfigByID(setId);
    if (!set) return sum;
    for (const auto& entry : set->getAttrArr(item.randomFactor, powerUpLevel, quality, upLevel)) {
        // Each part loses its fraction before the sum: 10.6, 3.5 and 1.9 would make 14, not 16.
        const int points =
            static_cast<int>(entry.orig) + static_cast<int>(entry.append) + static_cast<int>(entry.powerup);
        // This list gives speed in whole points, unlike the table's own sets, so 12 becomes 1200
        // here to match the rest of the sum.
        sum.add(kAttributeKeys.at(entry.index), points * (entry.index == kSkillSpeedIndex ? speedUnitsPerPoint : 1));
    }
    return sum;
}

// Bonuses pile up: with bonuses at two and four pieces, three worn pieces earn the first and four
// earn both. An unknown suit earns nothing.
Attributes suitBonus(int suitId, int piecesWorn) {
    Attributes sum;
    const auto* suit = SuitConfigManager::getInstance()->getSuitById(suitId);
    for (int pieces = 1; suit && pieces <= piecesWorn; ++pieces) {
        if (const auto* bonus = suit->getFuncList().find(pieces)) sum += Attributes::ofSet(bonus->getParam());
    }
    return sum;
}

Attributes wornAttributes(const Bag& bag, int stagePos) {
    Attributes sum;
    std::map<int, int> piecesBySuit;
    for (int slot = 0; slot < Bag::placesPerHero; ++slot) {
        const Item* item = bag.find(Bag::wornPlace(stagePos, slot));
        if (!item) continue;
        sum += itemAttributes(*item);
        const auto* config = EquipmentsConfigManager::getInstance()->getConfigByID(item->id);
        if (config && config->abylityType == AbilityType::SuitPiece) ++piecesBySuit[config->abylityArgs];
    }
    // Suits are paid once the counting is done. Paying inside the loop would grant the bonus for
    // two pieces again with the third.
    for (const auto& [suitId, pieces] : piecesBySuit) sum += suitBonus(suitId, pieces);
    return sum;
}

// Of each kind of tier, five worn pieces earn the one that the least of them reaches.
Attributes tierAttributes(const Bag& bag, int stagePos) {
    const auto& items = EquipmentsConfigManager::getInstance()->all();
    std::vector<int> levels, gemQualities;
    std::set<int> suits;
    int quality = 0;
    for (int slot = 0; slot < Bag::placesPerHero; ++slot) {
        const Item* item = bag.find(Bag::wornPlace(stagePos, slot));
        // One empty place forfeits all three kinds of tier, not just the suit's.
        if (!item) return {};

        const auto& row = items.orBlank(item->id);
        levels.push_back(item->level);
        for (const auto& hole : item->holes) gemQualities.push_back(items.orBlank(hole.gem).quality);
        // A piece outside any suit enters as 0, so four pieces of suit 7 and a plain one make {0,
        // 7} and fail the test below, as do five plain ones with {0}.
        suits.insert(row.abylityType == AbilityType::SuitPiece ? row.abylityArgs : 0);
        quality = row.quality;
    }

    // The step is looked up as a key of its own, without falling back to a lower one. Levels 5, 3,
    // 4, 3 and 6 therefore ask "powerUp" for "3".
    const auto tier = [](const char* kind, int step) {
        return Attributes::ofSet(json::getInt(serverData("EquipmentTiers.json")[kind], std::to_string(step)));
    };
    Attributes sum = tier("powerUp", std::ranges::min(levels));
    sum += tier("gem", std::ranges::min(gemQualities));
    if (suits.size() == 1 && !suits.contains(0)) sum += tier("suit", quality);
    return sum;
}

// A linked hero lends the highest of its own link bonuses that its evolution has opened.
Attributes linkAttributes(const Roster& roster, int stagePos) {
    Attributes sum;
    // Each place on stage owns two neighbouring link slots: place 1 has slots 2 and 3.
    for (const int linkSlot : {stagePos * 2, stagePos * 2 + 1}) {
        const OwnedHero* linked = roster.linkedIn(linkSlot);
        const auto* link =
            linked ? HeroLinkConfigManager::getInstance()->getHeroLinkConfigByHeroID(linked->id) : nullptr;
        if (!link) continue;
        // Levels count from 1 and the list from 0; level 0 means that no bonus is open yet. Lower
        // levels are not added to the highest.
        if (const int level = Hero::linkSkillLevel(linked->id, linked->evolution); level > 0) {
            sum += Attributes::ofSet(link->linkAdditionals[level - 1].linkPropertyId);
        }
    }
    return sum;
}

}  // namespace

Attributes Attributes::ofSet(int setId) {
    Attributes attributes;
    if (const auto* set = EquipmentsAttributeConfigManager::getInstance()->getConfigByID(setId)) {
        // Fills the values in the order of kAttributeKeys, which indexOf() relies on to find them
        // again.
        std::ranges::transform(kAttributeKeys, attributes.m_values.begin(),
                               [set](auto key) { return set->getOneAttr(key); });
    }
    return attributes;
}

int Attributes::operator[](std::string_view key) const {
    // Fractions stay in the sum and are cut only on reading: 10.6 added twice reads as 21, not 20.
    return static_cast<int>(m_values.at(indexOf(key)));
}

void Attributes::add(std::string_view key, float amount) {
    m_values.at(indexOf(key)) += amount;
}

Attributes& Attributes::operator+=(const Attributes& other) {
    std::ranges::transform(m_values, other.m_values, m_values.begin(), std::plus());
    return *this;
}

Attributes Attributes::operator*(float factor) const {
    Attributes scaled = *this;
    for (float& value : scaled.m_values) value *= factor;
    return scaled;
}

int Attributes::fightingPower() const {
    double power = 0;
    // Works on whole points, as operator[] cuts them, and the total is cut once more at the end.
    for (const auto& weight : powerWeights) power += (*this)[weight.key] * weight.power;
    return static_cast<int>(power);
}

json::Value Attributes::panelJson() const {
    const Attributes& value = *this;
    return json::object({
        {"hp", value["hp"]},
        {"ad", value["ad"]},
        {"def", value["def"]},
        {"dod", value["dod_prob"]},
        {"crit", value["crit_prob"]},
        {"speed", value["skill_speed"] / speedUnitsPerPoint},
        {"tenacity", value["tenacity"]},
        {"hit_rate", value["hit_target"]},
        {"def_pen", value["def_pen"]},
        {"battle_index", fightingPower()},
    });
}

// A table speed of 1250 enters the battle as 125, while the panel shows 12; both divisions drop
// the remainder.
json::Value Attributes::battleJson() const {
    const Attributes& value = *this;
    auto fields =
        json::object({{"skill_speed", value["skill_speed"] / speedUnitsPerTenth}, {"hit_rate", value["hit_target"]}});
    for (const char* key : battleKeys) fields[key] = value[key];
    return fields;
}

Attributes itemAttributes(const Item& item) {
    const auto* items = EquipmentsConfigManager::getInstance();
    const auto* config = items->getConfigByID(item.id);
    if (!config) return {};

    // Upgrades raise the first set and power-ups the second.
    Attributes sum = listedOn(item, config->propertyId, 0, config->quality, item.upLevel);
    // The first call fixes the power-up level at 0 and this one fixes the upgrade level at 1, so
    // that neither kind of growth counts in both sets.
    sum += listedOn(item, config->extraproperty, item.level, config->quality, 1);
    for (const auto& hole : item.holes) sum += Attributes::ofSet(items->getPropertyIdByID(hole.gem));
    return sum;
}

Attributes bareAttributes(const OwnedHero& hero) {
    const auto* heroes = HeroConfigManager::getInstance();
    Attributes sum = Attributes::ofSet(heroes->getPropertyIdByID(hero.id));
    // The base set already describes level 1, so a hero of level 10 gains the level-up set nine
    // times.
    sum += Attributes::ofSet(heroes->getLvUpPropertyId(hero.id)) * static_cast<float>(hero.level - 1);

    const auto* path = HeroEvolutionConfigManager::getInstance()->getHeroEvolutionConfigByHeroID(hero.id);
    // Evolution steps add up, unlike link levels: evolution 3 takes steps 0, 1 and 2. The minimum
    // keeps a hero that is evolved beyond its path from reading past the end.
    for (int step = 0; path && step < std::min<int>(hero.evolution, path->evolutionLevels.size()); ++step) {
        sum += Attributes::ofSet(path->evolutionLevels[step].propertyId);
    }
    return sum;
}

Attributes heroAttributes(const Player& player, const OwnedHero& hero) {
    Attributes sum = bareAttributes(hero);
    // Equipment and links belong to a place on stage, so a hero without one has none to count. The
    // bonus rules below still run for it.
    if (hero.stagePos != OwnedHero::nowhere) {
        sum += wornAttributes(player.bag, hero.stagePos);
        sum += tierAttributes(player.bag, hero.stagePos);
        sum += linkAttributes(player.roster, hero.stagePos);
    }
    // A rule must not call heroAttributes() for the same hero, since that would run the rule again
    // without end.
    for (const auto& [name, rule] : bonusRules()) sum += rule(player, hero);
    return sum;
}

int fightingPower(const Player& player, int stagePos) {
    const OwnedHero* hero = player.roster.onStage(stagePos);
    return hero ? heroAttributes(player, *hero).fightingPower() : 0;
}

int fightingPower(const Player& player) {
    int total = 0;
    // Empty places count as 0, so an incomplete line-up needs no special case.
    for (int stagePos = 0; stagePos < Roster::stageSlots; ++stagePos) total += fightingPower(player, stagePos);
    return total;
}

AttributeBonus::AttributeBonus(const char* name, Rule rule) {
    // Names must be unique: a second rule under the same name replaces the first.
    bonusRules()[name] = std::move(rule);
}

}  // namespace sandbox
