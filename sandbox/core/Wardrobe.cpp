/*
 * Picks outfits from the avatar table, tells what kind a part is and dresses players. The starter
 * and the random outfit share one selection by sex and differ just in the index they choose from
 * each list.
 */
#include "sandbox/core/Wardrobe.h"

#include "data/tables/AvatarConfigManager.h"
#include "sandbox/core/Random.h"

namespace sandbox {
namespace {

const AvatarConfigManager& partTable() {
    return *AvatarConfigManager::GetInstance();
}

Outfit chooseOutfit(bool male, auto choose) {
    const auto idFrom = [&](const auto& parts) {
        // `choose` is called only for a list with at least one part, so an index from 0 to count -
        // 1 exists.
        return parts.empty() ? 0 : (parts.begin() + choose(parts.count()))->ID;
    };
    const auto& table = partTable();
    return {idFrom(table.getHeadBySex(male)), idFrom(table.getClothesBySex(male)), idFrom(table.getPantsBySex(male)),
            idFrom(table.getShoesBySex(male))};
}

}  // namespace

bool isAvatarPart(int id) {
    return partTable().getAvatarByID(id) != nullptr;
}

const char* avatarPartKey(int id) {
    for (const int sex : {0, 1}) {
        if (partTable().getHeadBySex(sex).find(id)) return "head_decoration";
        if (partTable().getPantsBySex(sex).find(id)) return "trousers";
        if (partTable().getShoesBySex(sex).find(id)) return "shoes";
    }
    // Whatever the other lists lack ends up here, an unknown id included, so callers have to test
    // isAvatarPart() first.
    return "clothes";
}

Outfit starterOutfit(bool male) {
    return chooseOutfit(male, [](int) { return 0; });
}

Outfit randomOutfit(bool male, Random& random) {
    return chooseOutfit(male, [&](int count) { return random.between(0, count - 1); });
}

void wear(Player& player, const Outfit& outfit) {
    player.outfit = outfit;
    player.avatarParts.insert({outfit.head, outfit.clothes, outfit.trousers, outfit.shoes});
    // 0 stands for a kind without a part and must not count as owned.
    player.avatarParts.erase(0);
}

}  // namespace sandbox
