/*
 * Looks up equipment rows and rolls the dice for attempts that may fail. The lookups pass through
 * found() or require(), so a missing row ends in a refusal with a code and callers need no null
 * check.
 */
#include "sandbox/rules/Smithing.h"

#include <utility>

#include "data/tables/EquipmentsConfigManager.h"
#include "sandbox/Handlers.h"

namespace sandbox {
namespace {

// Kept for each player. The value -1 lies outside the range of real rolls, so it can mark that no
// roll is loaded.
struct Dice {
    static constexpr int fair = -1;
    int nextRoll = fair;
    STORED_AS("smithDice", nextRoll)
};

}  // namespace

const EquipmentsConfig& rowOf(const Item& item) {
    return found(EquipmentsConfigManager::GetInstance()->getConfigByID(item.id), RetCode::E_INVALID_ITEM);
}

int itemWithAbility(AbilityType ability) {
    const auto hasAbility = [ability](const EquipmentsConfig& row) { return row.abylityType == ability; };
    return found(findFirst(EquipmentsConfigManager::GetInstance()->all(), hasAbility), RetCode::E_SYSERR).ID;
}

int equipmentPlace(const Player& player, const json::Value& record) {
    const int place = player.bag.placeOf(record);
    require(rowOf(player.bag.items.at(place)).isEquipment(), RetCode::E_INVALID_ITEM);
    return place;
}

int rollDice(Player& player) {
    // The exchange puts the fair value back, so a loaded roll counts once. The world's dice are
    // not drawn for it.
    const int loaded = std::exchange(player.state<Dice>().nextRoll, Dice::fair);
    return loaded != Dice::fair ? loaded : player.world().random().between(0, certain - 1);
}

void loadDice(Player& player, int roll) {
    player.state<Dice>().nextRoll = roll;
}

}  // namespace sandbox
