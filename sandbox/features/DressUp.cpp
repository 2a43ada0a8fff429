/*
 * Keeps the avatar parts a player owns and the outfit he wears. Parts enter player.avatarParts
 * either free, when his level unlocks them, or by purchase with gold and diamonds. Saving an
 * outfit accepts only owned parts, each in the slot of its own kind. Lookups go through the parts
 * for the player's sex, so those of the other are neither sold nor worn.
 */
#include <algorithm>

#include "data/tables/AvatarConfigManager.h"
#include "features/home/model/AvatarLook.h"
#include "sandbox/Handlers.h"

namespace sandbox {
namespace {

// Null means that the id does not exist for this sex and kind, which is how buy and save recognise
// a part that does not belong.
const AvatarBaseProp* partFor(const Player& player, AvatarKind kind, int id) {
    const auto parts = avatarPartsOf(player.male, kind);
    const auto part = std::ranges::find(parts, id, &AvatarBaseProp::ID);
    return part == parts.end() ? nullptr : *part;
}

// Outfits come with levels.
void giveEarnedParts(Player& player) {
    // Can be repeated freely, since the parts are a set and owned ones stay as they are.
    for (const AvatarKind kind : kAvatarKinds) {
        for (const AvatarBaseProp* part : avatarPartsOf(player.male, kind)) {
            if (part->unLockLevel <= player.level()) player.avatarParts.insert(part->ID);
        }
    }
}

void listOwned(Request& request) {
    // Brings the set up to date before it is shown, so parts already due by level appear without
    // waiting for the next level.
    giveEarnedParts(request.player());
    request.reply({{"avatar_id", json::array(request.player().avatarParts)}});
}

void tellWorn(Request& request) {
    request.reply({{"cur_avatar", figureJson(request.player())}});
}

void buy(Request& request) {
    auto& player = request.player();
    const auto ids = json::getInts(request.body, "avatar_id");
    for (const int id : ids) {
        const bool fits = std::ranges::any_of(kAvatarKinds, [&](AvatarKind kind) { return partFor(player, kind, id); });
        // The fit is tested first, so an unsuitable id never enters the set. The insertion fails
        // for a part already owned, and so also for an id listed twice in one request.
        require(fits && player.avatarParts.insert(id).second, RetCode::E_INVALID_ITEM);
        const AvatarBaseProp* part = AvatarConfigManager::getInstance()->getAvatarByID(id);
        player.spend(Balance::Gold, part->buyCostGold);
        player.spend(Balance::Diamond, part->buyCostDiamond);
    }
    request.reply({{"avatar_id", json::array(ids)},
                   {"cur_gold", balanceJson(player, Balance::Gold)},
                   {"cur_diamond", balanceJson(player, Balance::Diamond)}});
}

void save(Request& request) {
    auto& player = request.player();
    const AvatarParts parts = AvatarLook::fromJson(request["new_avatar"]).parts;
    for (const AvatarKind kind : kAvatarKinds) {
        // The lookup by kind keeps shoes out of the head slot, and the second test demands
        // ownership. The outfit is assigned only after all kinds have passed, so a refused one
        // leaves the old look in place.
        require(partFor(player, kind, parts[kind]) && player.avatarParts.contains(parts[kind]),
                RetCode::E_INVALID_ITEM);
    }
    player.outfit = {parts[kAvatarHead], parts[kAvatarClothes], parts[kAvatarPants], parts[kAvatarShoes]};
}

const Registration registration("dressUp", [](Rules& rules) {
    rules.on(Command::OwnedAvatars, listOwned);
    rules.on(Command::WornAvatar, tellWorn);
    rules.on(Command::BuyAvatar, buy);
    rules.on(Command::SaveAvatar, save);
    rules.onDeed(Deed::LevelReached, [](Player& player, const Happening&) { giveEarnedParts(player); });
});

}  // namespace
}  // namespace sandbox
