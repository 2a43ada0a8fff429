#pragma once

#include <array>
#include <vector>

#include "base/Json.h"

struct AvatarBaseProp;

/// The four kinds of dress-up part, in the order of the shop's tabs.
enum AvatarKind : int { kAvatarHead, kAvatarClothes, kAvatarPants, kAvatarShoes, kAvatarKindCount };

inline constexpr std::array kAvatarKinds{kAvatarHead, kAvatarClothes, kAvatarPants, kAvatarShoes};

/// A part id for each kind.
using AvatarParts = std::array<int, kAvatarKindCount>;

/// All that is needed to draw a player's figure.
struct AvatarLook {
    int sex = 0;  ///< 0 a girl, anything else a boy
    AvatarParts parts{};
    int weapon = 0;  ///< carried along, never drawn

    /// From an "avatar" or "cur_avatar" record.
    static AvatarLook fromJson(const json::Value& record);
    static json::Value toJson(const AvatarParts& parts);

    bool operator==(const AvatarLook&) const = default;
};

/// The parts of one kind for one sex, in the table's order, which is also that of the figure's displays.
std::vector<const AvatarBaseProp*> avatarPartsOf(int sex, AvatarKind kind);
