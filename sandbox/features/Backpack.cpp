// What the player carries: listing, moving, selling, opening and using items, and buying room for more.
#include "sandbox/features/Backpack.h"

#include <algorithm>
#include <tuple>

#include "data/tables/BagTables.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "sandbox/Handlers.h"
#include "sandbox/core/Roles.h"
#include "sandbox/core/Tables.h"
#include "sandbox/rules/Smithing.h"
#include "sandbox/rules/WornEquipment.h"

namespace sandbox {
namespace {

// Turns a player's bag into the fields that the client reads, and answers the commands that
// rearrange, sell, open or pay for what is in it. Worn equipment and carried items share one map
// from place to item: places below Bag::firstCell are worn, the rest are carried. Moving, selling
// and using first resolve the client's item record to a place with placeOf, then change the map
// and report what that place holds afterwards. Opening and using share consume, whose
// Deed::ItemUsed lets other features react.
json::Value bagJson(const Bag& bag) {
    json::Value worn(Json::arrayValue);
    json::Value carried(Json::arrayValue);
    for (const auto& [place, item] : bag.items) (place < Bag::firstCell ? worn : carried).append(itemJson(item, place));
    return json::object({{"valid_backpack_columns", bag.pages}, {"equip_item", worn}, {"backpack_item", carried}});
}

void listItems(Request& request) {
    addFields(request.answer, bagJson(request.player().bag));
}

// An item of id 0 empties the place.
void put(Player& player, int place, const Item& item) {
    if (item.id == 0) {
        player.bag.items.erase(place);
        return;
    }
    // A worn place encodes both a stage position and an equipment slot; dividing by the stride
    // between two positions recovers the first. The sign needs its own check because a small
    // negative place also divides to 0.
    if (!player.bag.isCell(place)) {
        const int stagePos = place / Bag::wornPlace(1, 0);
        require(place >= 0 && stagePos < Roster::stageSlots, RetCode::E_INVALID_DEST_POS);
        const auto slot = wornIndexOf(item.id);
        // The item's own kind decides the slot, so a piece fits exactly one place per stage
        // position, and only where a hero stands.
        require(slot && place == Bag::wornPlace(stagePos, *slot) && player.roster.onStage(stagePos),
                RetCode::E_INVALID_EQUIP_POS);
    }
    player.bag.items[place] = item;
}

// Always a plain swap, because the client has already drawn it so.
void moveItem(Request& request) {
    auto& player = request.player();
    const auto& target = json::member(request["move_item_desc"], "dest_item");
    const int from = player.bag.placeOf(json::member(request["move_item_desc"], "src_item"));
    const int to = json::getInt(target, "pos", -1);

    // Both items are copied before either put, because the first put overwrites or erases what the
    // second still needs.
    const Item moved = player.bag.items.at(from);
    const Item displaced = player.bag.find(to) ? player.bag.items.at(to) : Item{};
    // The client names the item it believes is at the destination; if its picture of the bag is
    // stale, the swap is refused before anything moves.
    require(displaced.id == json::getInt(target, "id"), RetCode::E_INVALID_DEST_ITEM);
    // The displaced item passes through the same checks, so swapping a worn piece with a carried
    // one works only if the carried one fits that slot too.
    put(player, from, displaced);
    put(player, to, moved);

    request.answer["move_item_desc"] =
        json::object({{"src_item", itemJson(player, from)}, {"dest_item", itemJson(player, to)}});
}

// Equipment, then gems, then props; the best of each first.
auto shelfOrder(const Item& item) {
    const auto& row = rowOf(item);
    // The tuple sorts ascending, so negated fields put the highest first: of two copies alike but
    // for upLevel 3 and 1, the keys -3 and -1 put the 3 first.
    return std::tuple(row.type, -row.quality, item.id, -item.level, -item.upLevel);
}

void trimBag(Request& request) {
    Bag& bag = request.player().bag;
    std::vector<Item> carried;
    for (const auto& [place, item] : bag.items) {
        if (bag.isCell(place)) carried.push_back(item);
    }
    // Stable, so items with equal keys keep the order of their old places.
    std::ranges::stable_sort(carried, {}, shelfOrder);

    // Only cells are cleared, so worn equipment stays on. The copies in carried must exist by now,
    // since add then lays them out afresh in sorted order.
    std::erase_if(bag.items, [&](const auto& entry) { return bag.isCell(entry.first); });
    for (const Item& item : carried) bag.add(item);
    request.answer["backpack_item"] = bagJson(bag)["backpack_item"];
}

std::int64_t saleValue(const Item& item) {
    const auto& row = rowOf(item);
    // Widened before multiplying, so a large stack cannot overflow an int: 50,000 pieces at 50,000
    // gold make 2,500,000,000. Equipment is priced as a single piece, with its upgrades counted
    // in.
    if (!row.isEquipment()) return std::int64_t{row.sellPrice} * item.count;
    return quipDropRandomTableConfigManager::GetInstance()->getCostWithUpgrades(item.id, row.quality, item.upLevel);
}

// Equipment brings power-up stones as well as gold.
void sellItems(Request& request) {
    auto& player = request.player();
    require(json::size(request["item"]) > 0, RetCode::E_INVALID_ITEM);

    int stones = 0;
    for (const auto& record : request["item"]) {
        const int place = player.bag.placeOf(record);
        // A copy, because take changes the entry while its price and stones are still to be worked
        // out.
        const Item item = player.bag.items.at(place);
        require(player.bag.isCell(place), RetCode::E_INVALID_SRC_POS);
        // A value of zero marks an item that cannot be sold.
        require(saleValue(item) > 0, RetCode::E_INVALID_ITEM);

        player.bag.take(place, item.count);
        player.give(Balance::Gold, saleValue(item));
        stones += quenchingValue(rowOf(item), item.randomFactor);
        request.answer["item"].append(itemJson(player, place));
    }

    // Stones from the whole sale are summed and added once, after the sold places have been
    // vacated. Without any, the answer has no refine_stone.
    if (stones > 0) {
        const int place =
            player.bag.add(Item::make(itemWithAbility(AbilityType::PowerUpStone), stones, request.random()));
        request.answer["refine_stone"] = itemJson(player, place);
    }
    request.answer["cur_gold"] = json::decimal(player.balance(Balance::Gold));
}

GoodsList contentsOf(const EquipmentsConfig& item) {
    // The same argument means different things by type: 100 is an amount for gold, a hero's id for
    // a hero, and the drop list to use for a chest.
    const int amount = item.abylityArgs;
    switch (item.abylityType) {
        case AbilityType::Chest:
        case AbilityType::Gift:
        case AbilityType::SpecialGift: return dropList(item.abylityArgs);
        case AbilityType::Gold: return {Goods::of(Balance::Gold, amount)};
        case AbilityType::Diamonds: return {Goods::of(Balance::Diamond, amount)};
        case AbilityType::Experience: return {Goods::of(Balance::Exp, amount)};
        case AbilityType::Stamina: return {Goods::of(Balance::Stamina, amount)};
        case AbilityType::Energy: return {Goods::of(Balance::Energy, amount)};
        case AbilityType::Sword: return {Goods::of(Balance::Sword, amount)};
        case AbilityType::SkillPoints: return {Goods::of(Balance::SkillPotion, amount)};
        case AbilityType::Hero: return {Goods::hero(item.abylityArgs)};
        case AbilityType::BountyScroll: return {};  // the tavern listens for Deed::ItemUsed
        default: refuse(RetCode::E_INVALID_ITEM);
    }
}

// Replies with the award, and returns the item's place as it was before the award could fill it.
json::Value consume(Request& request) {
    auto& player = request.player();
    const int place = player.bag.placeOf(request["item"]);
    const auto& row = rowOf(player.bag.items.at(place));
    // Taken before the award is given, so the vacated place can receive part of it; left is
    // therefore recorded in between.
    player.bag.take(place);
    const json::Value left = itemJson(player, place);

    const Award award(player);
    player.give(contentsOf(row));
    player.announce(Deed::ItemUsed, row.ID);
    request.answer["award"] = award.json();
    return left;
}

void openItem(Request& request) {
    request.reply({{"del_item", consume(request)}});
}

// Differs from openItem only in the shape of del_item: here a list of one, there the bare record.
void useItem(Request& request) {
    request.reply({{"del_item", json::array(std::array{consume(request)})}});
}

void unlockPage(Request& request) {
    auto& player = request.player();
    // The client sends the page count it knows. Repeating a request that has already succeeded
    // fails here instead of buying a second page.
    require(request.number("unlock_backpack_idx") == player.bag.pages, RetCode::E_INVALID_OP);
    const auto& offer =
        found(EquipBagSellingConfigManager::GetInstance()->getConfigByPage(++player.bag.pages), RetCode::E_TOP_LEVEL);

    player.spend(currency(offer.currency), offer.price);
    request.answer["cur_backpack_count"] = player.bag.pages;
    request.replyCurrency(currency(offer.currency));
}

void renameRole(Request& request) {
    auto& player = request.player();
    const std::string name = request.escapedText("new_name");
    // Checked before the rename item is taken, so a rejected name does not cost one.
    checkRoleName(request.world, name);

    player.bag.takeById(itemWithAbility(AbilityType::Rename), 1);
    player.name = name;
    request.answer["new_name"] = name;
    pushBag(player);
}

// So that the first page has something for every bench.
void packVeteranKit(Player& player) {
    player.give(goodsFrom(serverData("VeteranKit.json")));
}

// Constructing this constant registers the handlers, which nothing outside this file can reach by
// name. Veterans get both the dressed line-up and the kit; simulated players get only the line-up.
const Registration backpack("backpack", [](Rules& rules) {
    rules.on(Command::BagItems, listItems);
    rules.on(Command::MoveItem, moveItem);
    rules.on(Command::TrimBag, trimBag);
    rules.on(Command::SellItems, sellItems);
    rules.on(Command::OpenItem, openItem);
    rules.on(Command::UseItem, useItem);
    rules.on(Command::UnlockBagPage, unlockPage);
    rules.on(Command::Rename, renameRole);
    rules.onVeteran(dressLineUp);
    rules.onVeteran(packVeteranKit);
    rules.onSimulated(dressLineUp);
});

}  // namespace

void pushBag(const Player& player) {
    json::Value body = bagJson(player.bag);
    // There is no Request behind a push, so the result code is put in by hand.
    body["ret"] = static_cast<int>(RetCode::OK);
    player.push(Command::BagItems, body);
}

}  // namespace sandbox
