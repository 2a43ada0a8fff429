// The fragments of heroes and items, and the exchange of a complete set.
#include "data/tables/PieceCollectionConfigManager.h"
#include "sandbox/Handlers.h"

namespace sandbox {
namespace {

json::Value stacksJson(const std::vector<Item>& stacks) {
    int position = 0;
    return arrayOf(stacks, [&](const Item& stack) { return itemJson(stack, position++); });
}

void listFragments(Request& request) {
    const Fragments& fragments = request.player().fragments;
    request.reply({{"item_chip", stacksJson(fragments.ofItems)}, {"hero_chip", stacksJson(fragments.ofHeroes)}});
}

// The answer says nothing of the fragments: the client takes one set from the position that it named.
void exchangeSet(Request& request) {
    auto& player = request.player();
    const int id = json::getInt(request["chip"], "id");
    const auto& set = found(PieceCollectionConfigManager::GetInstance()->getPieceConfig(id), RetCode::E_INVALID_ITEM);
    require(player.fragments.take(id, set.needNum) == json::getInt(request["chip"], "pos"), RetCode::E_INVALID_ITEM);

    if (set.costNum > 0) {
        player.spend(currency(set.currency), set.costNum);
        request.replyCurrency(currency(set.currency));
    }

    const bool makesHero = set.pieceType == PieceType::Hero;
    player.give(makesHero ? Goods::hero(set.gainID) : Goods::item(set.gainID));
    const char* key = makesHero ? "hero" : "item";
    request.answer[key] = request.award().json()[key][0];
}

const Registration fragments("fragments", [](Rules& rules) {
    rules.on(Command::FragmentList, listFragments);
    rules.on(Command::ExchangeFragment, exchangeSet);
});

}  // namespace
}  // namespace sandbox
