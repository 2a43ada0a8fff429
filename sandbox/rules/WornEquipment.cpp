/*
 * Reads the table of outfits and uses it both to tell where an item is worn and to dress a whole
 * line-up. An outfit is a list of item ids whose order is the order of a hero's places, and both
 * uses depend on that.
 */
#include "sandbox/rules/WornEquipment.h"

#include <algorithm>

#include "data/tables/EquipmentsConfigManager.h"
#include "sandbox/core/Tables.h"
#include "sandbox/core/World.h"

namespace sandbox {
namespace {

constexpr int levelsPerQuality = 20;
constexpr int levelsPerPowerUp = 15;

using Pieces = std::vector<int>;

const std::vector<Pieces>& outfits() {
    // Read once, on the first call, and shared from then on.
    static const auto all = [] {
        std::vector<Pieces> read;
        for (const auto& pieces : json::elements(serverData("Outfits.json"))) read.push_back(json::asInts(pieces));
        return read;
    }();
    return all;
}

std::vector<Pieces> outfitsOfQuality(int quality) {
    std::vector<Pieces> chosen;
    std::ranges::copy_if(outfits(), std::back_inserter(chosen), [quality](const Pieces& pieces) {
        // The first piece speaks for the whole outfit, so an outfit must not be empty.
        return EquipmentsConfigManager::getInstance()->getQualityByID(pieces.front()) == quality;
    });
    return chosen;
}

}  // namespace

std::optional<int> wornIndexOf(int itemId) {
    for (const auto& pieces : outfits()) {
        if (const auto piece = std::ranges::find(pieces, itemId); piece != pieces.end()) return piece - pieces.begin();
    }
    return std::nullopt;
}

void dressLineUp(Player& player) {
    auto& random = player.world().random();
    // Levels 1 to 20 give quality 1, level 21 gives 2 and level 45 gives 1 + 44 / 20 = 3.
    const auto choices = outfitsOfQuality(1 + (player.level() - 1) / levelsPerQuality);
    for (const OwnedHero* hero : player.roster.lineUp()) {
        int index = 0;
        for (const int id : random.pick(choices)) {
            Item piece = Item::make(id, 1, random);
            // At level 44 a piece gets upgrade level 22 and power-up level 2. The lower bound
            // matters at level 1, where the half is 0.
            piece.upLevel = std::max(1, player.level() / 2);
            piece.level = player.level() / levelsPerPowerUp;
            // Replaces whatever the hero wore in that place.
            player.bag.items[Bag::wornPlace(hero->stagePos, index++)] = piece;
        }
    }
}

}  // namespace sandbox
