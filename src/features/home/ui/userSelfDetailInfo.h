#pragma once

#include "toolkit/Screen.h"

/// A small card with the player's name, level and three attributes. A tap anywhere closes it.
class userSelfDetailInfo : public Screen {
public:
    static userSelfDetailInfo* create();

    userSelfDetailInfo();
};
