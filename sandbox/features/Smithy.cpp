// Upgrading equipment for gold, and powering it up with stones.
#include <algorithm>

#include "data/tables/EquipmentGrowthTables.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/PowerUpTables.h"
#include "sandbox/Handlers.h"
#include "sandbox/rules/Smithing.h"

namespace sandbox {
namespace {

constexpr int topPowerUp = 10;

// False when the player cannot pay for it.
bool upgradeOnce(Player& player, Item& item) {
    const auto* step = EquipmentUpgradeCostConfigManager::GetInstance()->getCost(item.upLevel, rowOf(item).quality);
    const int price = found(step, RetCode::E_TOP_LEVEL).getCostValue();
    if (player.balance(Balance::Gold) < price) return false;

    player.spend(Balance::Gold, price);
    ++item.upLevel;
    player.announce(Deed::EquipmentUpgraded);
    return true;
}

// Too little gold is no refusal: the client sees that no level was gained, and says so.
void upgrade(Request& request) {
    auto& player = request.player();
    const int place = equipmentPlace(player, request["target_item"]);
    Item& item = player.bag.items.at(place);
    require(item.upLevel < player.level(), RetCode::E_LEVEL_LIMIT);

    const int goal = request.flag("auto_upgrade") ? player.level() : item.upLevel + 1;
    while (item.upLevel < goal && upgradeOnce(player, item)) {
    }
    request.reply(
        {{"upgraded_item", itemJson(player, place)}, {"cur_gold", json::decimal(player.balance(Balance::Gold))}});
}

// The stones are spent whatever comes of it. The worst rolls cost a level.
void powerUp(Request& request) {
    auto& player = request.player();
    const int place = equipmentPlace(player, request["src_item"]);
    Item& item = player.bag.items.at(place);
    require(item.level < topPowerUp, RetCode::E_TOP_LEVEL);

    const PowerUpCostInfo step = PowerUpCostManager::GetInstance()->getCost(rowOf(item).quality, item.level + 1);
    const int stone = itemWithAbility(AbilityType::PowerUpStone);
    require(step.cost > 0, RetCode::E_TOP_LEVEL);
    require(player.bag.count(stone) >= step.cost, RetCode::E_NOT_ENOUGH_REFINE_STONE);
    const int stonePlace = player.bag.takeById(stone, step.cost).front();

    if (const auto roll = static_cast<float>(rollDice(player)); roll < step.success) {
        ++item.level;
        player.announce(Deed::EquipmentPoweredUp);
    } else if (roll >= certain - step.killdown && item.level > 0) {
        --item.level;
        request.result = RetCode::E_DEGRADE;
    } else {
        request.result = RetCode::E_BAD_LUCK;
    }
    request.reply({{"amplified_item", itemJson(player, place)}, {"del_item", itemJson(player, stonePlace)}});
}

void setDice(Request& request) {
    loadDice(request.player(), request.index("roll", certain));
}

// Sets the levels and the gems of the equipment at some places.
void forgeItems(Request& request) {
    auto& items = request.player().bag.items;
    for (const int place : json::asInts(request["places"])) {
        require(items.contains(place), RetCode::E_INVALID_ITEM);
        Item& item = items.at(place);
        item.level = json::getInt(request.body, "level", item.level);
        item.upLevel = json::getInt(request.body, "up_level", item.upLevel);
        if (json::has(request.body, "gem")) item.holes.fill({.slot = 1, .gem = request.number("gem")});
    }
}

const Registration smithy("smithy", [](Rules& rules) {
    rules.on(Command::UpgradeEquipment, upgrade);
    rules.on(Command::PowerUpEquipment, powerUp);
    rules.control("dice", setDice);
    rules.control("forge", forgeItems);
});

}  // namespace
}  // namespace sandbox
