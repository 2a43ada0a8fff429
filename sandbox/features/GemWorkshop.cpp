// Punching holes in equipment, setting and removing gems, and combining gems.
#include <algorithm>
#include <set>

#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/GemTables.h"
#include "sandbox/Handlers.h"
#include "sandbox/features/Backpack.h"
#include "sandbox/rules/Smithing.h"

namespace sandbox {
namespace {

// Serves four commands that change equipment and gems in the player's bag. A hole goes through
// fixed states: punching sets its slot to 1, setting a gem needs that and fills in the gem's ID,
// and removing sets the ID back to 0 while the hole stays open. Handlers turn the request's
// records into bag places, check the move and then change the bag; all but setGem also pay through
// charge(). Punching and combining pay before they roll the dice, so bad luck still costs the
// price.
constexpr int punchChances[] = {certain, 9000, 7500};
constexpr int anyGem = 0;
constexpr std::size_t gemsToCombine = 3;

void charge(Request& request, CurrencyType type, int price) {
    request.player().spend(currency(type), price);
    request.replyCurrency(currency(type));
}

// A punch that fails is paid for all the same.
void punchHole(Request& request) {
    auto& player = request.player();
    const int place = equipmentPlace(player, request["src_item"]);
    Item& item = player.bag.items.at(place);
    // Holes open from first to last, since this takes the first whose slot is still 0. When none
    // is left the item is at its top level.
    const auto hole = std::ranges::find(item.holes, 0, &Item::Hole::slot);
    require(hole != item.holes.end(), RetCode::E_TOP_LEVEL);

    const auto index = static_cast<int>(hole - item.holes.begin());
    // The cost table counts holes from 1, so the hole at index 0 is priced as number 1.
    const auto& price =
        found(AddHoleCostConfigManager::GetInstance()->getCostByQuality(rowOf(item).quality, index + 1));
    charge(request, price.getCostType(), price.getCostValue());

    // A roll below the chance succeeds. For the second hole the chance is 9000: a roll of 8999
    // opens it, 9000 does not.
    if (rollDice(player) >= punchChances[index]) {
        request.result = RetCode::E_BAD_LUCK;
        return;
    }
    hole->slot = 1;
    request.answer["punched_item"] = itemJson(player, place);
}

void setGem(Request& request) {
    auto& player = request.player();
    const int place = equipmentPlace(player, request["src_item"]);
    const int gemPlace = player.bag.placeOf(request["diamond"]);
    Item& item = player.bag.items.at(place);
    const auto& gem = rowOf(player.bag.items.at(gemPlace));

    const int index = request.index("slot_pos", item.holes.size());
    const int kind = rowOf(item).diamondTypeList[index];
    require(item.holes[index].slot == 1 && item.holes[index].gem == 0, RetCode::E_INVALID_DEST_POS);
    // A hole of kind 0 takes any gem; a hole of kind 2 takes only gems whose diamondtype is 2.
    require(gem.isDiamond() && (kind == anyGem || kind == gem.diamondtype), RetCode::E_INVALID_EQUIP_POS);

    player.bag.take(gemPlace);
    // The hole keeps the gem's table ID, not the bag item, which is why removeGem() has to make a
    // new item from that ID.
    item.holes[index].gem = gem.ID;
    request.reply({{"del_item", itemJson(player, gemPlace)}, {"setted_item", itemJson(player, place)}});
}

void removeGem(Request& request) {
    auto& player = request.player();
    const int place = equipmentPlace(player, request["src_item"]);
    Item& item = player.bag.items.at(place);
    Item::Hole& hole = item.holes[request.index("slot_pos", item.holes.size())];
    require(hole.gem != 0, RetCode::E_INVALID_SRC_ITEM);

    const auto& price = found(RemoveDiamondCostConfigManager::GetInstance()->getCostByQuality(rowOf(item).quality));
    charge(request, price.getType(), price.getCost());
    const int gemPlace = player.bag.add(Item::make(hole.gem, 1, request.random()));
    hole.gem = 0;
    request.reply({{"diamond", itemJson(player, gemPlace)}, {"extracted_item", itemJson(player, place)}});
}

// The gem workshop names the first gem apart; the equipment workshop lists all three.
std::vector<int> placesOnBench(const Request& request) {
    const Bag& bag = request.player().bag;
    std::vector<int> places;
    // The gem named apart goes in first, because combineGems() picks the recipe by place 0 and
    // spares that gem on failure.
    if (json::has(request.body, "src_item")) places.push_back(bag.placeOf(request["src_item"]));
    for (const auto& record : json::elements(request["item_chip"])) places.push_back(bag.placeOf(record));

    // The set drops repeats: places 4, 4 and 7 leave two, so one bag place cannot count as two
    // gems.
    require(places.size() == gemsToCombine && std::set(places.begin(), places.end()).size() == gemsToCombine,
            RetCode::E_INVALID_COMPOSE_CFG);
    for (const int place : places) {
        const auto& row = rowOf(bag.items.at(place));
        require(row.isDiamond() || row.isCombineAble(), RetCode::E_INVALID_COMPOSE_CFG);
    }
    return places;
}

// A failure leaves the player the first gem.
void combineGems(Request& request) {
    auto& player = request.player();
    std::vector<int> places = placesOnBench(request);
    const auto gemIn = [&](int cell) { return player.bag.items.at(places[cell]).id; };

    const auto* recipes = CombineConfigManager::GetInstance();
    const auto& recipe = found(recipes->getCombineBySourceId(gemIn(0)), RetCode::E_INVALID_COMPOSE_CFG);
    charge(request, recipe.getCostType(), recipe.getCostVal());
    // The chance is read while all three gems are still in the bag, since gemIn() looks them up
    // there.
    const bool worked = rollDice(player) < recipes->getBenchChance(gemIn(0), {gemIn(1), gemIn(2)});

    // With places 4, 7 and 9, success takes all three and failure takes only 7 and 9.
    if (!worked) places.erase(places.begin());
    for (const int place : places) player.bag.take(place);
    request.answer["del_item"] = itemsJson(player, places);

    if (worked) {
        request.answer["new_item"] =
            itemJson(player, player.bag.add(Item::make(recipe.getTargetId(), 1, request.random())));
        player.announce(Deed::GemCombined);
    } else {
        request.result = RetCode::E_BAD_LUCK;
        // The equipment workshop reads nothing from a failure.
        if (!json::has(request.body, "src_item")) pushBag(player);
    }
}

const Registration gemWorkshop("gemWorkshop", [](Rules& rules) {
    rules.on(Command::PunchHole, punchHole);
    rules.on(Command::SetGem, setGem);
    rules.on(Command::RemoveGem, removeGem);
    rules.on(Command::CombineGems, combineGems);
});

}  // namespace
}  // namespace sandbox
