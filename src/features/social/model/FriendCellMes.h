#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "features/home/model/AvatarLook.h"
#include "features/social/model/UserId.h"

// One player, as the friend lists describe them.
struct FriendCellMes {
    static FriendCellMes create(const json::Value& entry);

    UserId userId = 0;
    std::string nickName;
    int level = 0;
    int portraitId = 0;
    int friendPoint = 0;
    bool online = false;
    int be = 0;
    AvatarLook look;
    std::string signature;
    int vipLevel = 0;
    int donatedCount = 0;         // their gifts that wait for the player
    int donatedStaminaTimes = 0;  // the player's gifts to them
};

using Friends = std::vector<FriendCellMes>;
