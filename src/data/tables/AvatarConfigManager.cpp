/*
 * Loads the dress-up parts into wardrobes by sex and into one index by part ID. A table row holds
 * one sex with four nested lists; the read functions build the parts, and add files them in both
 * places.
 */
#include "data/tables/AvatarConfigManager.h"

#include "data/tables/TableRow.h"

namespace {

AvatarBaseProp readCommon(TableRow row) {
    return {
        .iconImage = row.text("iconImage"),
        .buyCostGold = row.i32("buyCostGold"),
        .buyCostDiamond = row.i32("buyCostDiamond"),
        .nameText = row.text("nameText"),
        .suitName = row.text("suitName"),
        .description = row.text("description"),
        .avatarType = row.u8("avatarType"),
        .ID = row.i32("ID"),
        .unLockLevel = row.i16("unLockLevel"),
    };
}

AvatarHead readHead(TableRow row) {
    // Filled by position: the common part, then the strings in declared order. Reordering the
    // struct's strings would still compile but swap the pictures.
    return {readCommon(row), row.text("headBefore"), row.text("headAfter"), row.text("headCap")};
}

AvatarClothes readClothes(TableRow row) {
    return {readCommon(row),     row.text("clothes"),  row.text("gloveLeft"),       row.text("gloveRight"),
            row.text("armLeft"), row.text("armRight"), row.text("decorationFront"), row.text("decorationBack")};
}

AvatarShoes readShoes(TableRow row) {
    return {readCommon(row), row.text("shoesLeft"), row.text("shoesRight")};
}

AvatarPants readPants(TableRow row) {
    return {readCommon(row), row.text("pantsLeft"), row.text("pantsRight")};
}

}  // namespace

void AvatarConfigManager::loadingConfig() {
    readRows("AvatarConfig.json", [this](TableRow row) {
        // wardrobe refers to the stored entry, so the lists below fill it in place.
        AvatarConfig& wardrobe = m_bySex.put(row.i32("sex"), {});
        wardrobe.sex = row.i32("sex");
        const auto add = [this](auto& ofKind, const auto& parts) {
            // m_parts is typed by the common base, so a lookup there offers price, name and type
            // but no pictures. Parts of different kinds share its ID space.
            for (const auto& part : parts) m_parts.put(part.ID, ofKind.put(part.ID, part));
        };
        add(wardrobe.heads, row.list("head", readHead));
        add(wardrobe.clothes, row.list("clothes", readClothes));
        add(wardrobe.shoes, row.list("shoes", readShoes));
        add(wardrobe.pants, row.list("pants", readPants));
    });
}
