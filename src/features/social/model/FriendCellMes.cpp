/*
 * Reads one player record from JSON into a plain value; the friend, request, recommendation,
 * search and gift lists are all built from it.
 */
#include "features/social/model/FriendCellMes.h"

FriendCellMes FriendCellMes::create(const json::Value& entry) {
    const auto& avatar = json::member(entry, "cur_avatar");
    // Of the avatar, the sex is read here directly and only the parts are taken from
    // AvatarLook::fromJson().
    return {
        .userId = json::getUInt64(entry, "user_id"),
        .nickName = json::getString(entry, "nick_name"),
        .level = json::getInt(entry, "level"),
        .portraitId = json::getInt(entry, "portrait_id"),
        .friendPoint = json::getInt(entry, "friend_point"),
        .online = json::getBool(entry, "online"),
        .be = json::getInt(entry, "be"),
        .look = {.sex = json::getBool(avatar, "sex"), .parts = AvatarLook::fromJson(avatar).parts},
        .signature = json::getString(entry, "signature"),
        .vipLevel = json::getInt(entry, "vip_level"),
        .donatedCount = json::getInt(entry, "donated_count"),
        .donatedStaminaTimes = json::getInt(entry, "donated_stamina_times"),
    };
}
