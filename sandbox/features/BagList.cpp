// What the player carries: the bag and the fragments.

#include "sandbox/Handlers.h"
#include "sandbox/rules/WornEquipment.h"

namespace sandbox {
namespace {

// Answers the two listing commands, one for the bag and one for fragments, without changing
// either. The bag's single map is split at Bag::firstCell into worn and carried items, while the
// item and hero fragments go out as two separate lists.
json::Value stacksJson(const std::vector<Item>& stacks) {
    int position = 0;
    // Fragment stacks are kept in a plain vector, so their index serves as the place: three stacks
    // go out as 0, 1 and 2, and each list starts again at 0.
    return arrayOf(stacks, [&](const Item& stack) { return itemJson(stack, position++); });
}

void listItems(Request& request) {
    const Bag& bag = request.player().bag;
    json::Value worn(Json::arrayValue);
    json::Value carried(Json::arrayValue);
    for (const auto& [place, item] : bag.items) (place < Bag::firstCell ? worn : carried).append(itemJson(item, place));
    request.reply({{"valid_backpack_columns", bag.pages}, {"equip_item", worn}, {"backpack_item", carried}});
}

void listFragments(Request& request) {
    const Fragments& fragments = request.player().fragments;
    request.reply({{"item_chip", stacksJson(fragments.ofItems)}, {"hero_chip", stacksJson(fragments.ofHeroes)}});
}

const Registration bagList("bagList", [](Rules& rules) {
    rules.on(Command::BagItems, listItems);
    rules.on(Command::FragmentList, listFragments);
    rules.onVeteran(dressLineUp);
    rules.onSimulated(dressLineUp);
});

}  // namespace
}  // namespace sandbox
