/*
 * Reads the player's own ids from UserInfo afresh at each call.
 */
#include "features/social/model/UserId.h"

#include "data/player/UserInfo.h"

UserId ownUserId() {
    return static_cast<UserId>(UserInfo::getInstance()->getUserId());
}

GuildId ownGuildId() {
    return UserInfo::getInstance()->getGuildInfo()->guildId;
}
