/*
 * Converts a player's look between JSON records and an array of part ids indexed by kind, and
 * lists the parts that the tables offer for a sex and kind.
 */
#include "features/home/model/AvatarLook.h"

#include "data/tables/AvatarConfigManager.h"

namespace {

// Indexed by AvatarKind, so the order must follow that enum.
constexpr const char* kPartKeys[kAvatarKindCount] = {"head_decoration", "clothes", "trousers", "shoes"};

template <class Part>
std::vector<const AvatarBaseProp*> listOf(const IdTable<Part>& table) {
    const auto parts = table.pointers();
    return {parts.begin(), parts.end()};
}

}  // namespace

AvatarLook AvatarLook::fromJson(const json::Value& record) {
    AvatarLook look{.sex = json::getInt(record, "sex"), .weapon = json::getInt(record, "weapon")};
    for (const AvatarKind kind : kAvatarKinds) look.parts[kind] = json::getInt(record, kPartKeys[kind]);
    return look;
}

// Writes just the part ids; sex and weapon aren't included.
json::Value AvatarLook::toJson(const AvatarParts& parts) {
    json::Value record = json::object();
    for (const AvatarKind kind : kAvatarKinds) record[kPartKeys[kind]] = parts[kind];
    return record;
}

std::vector<const AvatarBaseProp*> avatarPartsOf(int sex, AvatarKind kind) {
    const auto* table = AvatarConfigManager::getInstance();
    // Folds any non-zero sex to 1, so the tables are asked only for 0 or 1.
    const int wardrobe = sex != 0;
    switch (kind) {
        case kAvatarHead: return listOf(table->getHeadBySex(wardrobe));
        case kAvatarClothes: return listOf(table->getClothesBySex(wardrobe));
        case kAvatarPants: return listOf(table->getPantsBySex(wardrobe));
        default: return listOf(table->getShoesBySex(wardrobe));
    }
}
