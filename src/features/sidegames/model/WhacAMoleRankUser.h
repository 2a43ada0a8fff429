#pragma once

#include <cstdint>
#include <string>

#include "base/Json.h"

// One player of the whack-a-mole ranking. Ranks count from 1 here, and from 0 on the wire.
struct WhacAMoleRankUser {
    static WhacAMoleRankUser create(const json::Value& record);

    std::uint64_t getID() const { return userId; }
    const std::string& getName() const { return nickName; }
    int getRank() const { return rank; }
    int getLevel() const { return level; }
    int getScore() const { return score; }
    /// The figure record, from which the row draws the head.
    const json::Value& getAvatar() const { return avatar; }

    std::uint64_t userId = 0;
    std::string nickName;
    int rank = 0;
    int level = 0;
    int score = 0;
    json::Value avatar;
};
