#pragma once

#include <cstdint>

namespace sandbox {

// Something a player did that other features may count. The comment says what `subject` is.
enum class Deed {
    // Announced by the core
    EnteredGame,
    LevelReached,   // the level
    VipReached,     // the VIP level
    Spent,          // the Balance; `amount` is how much
    Charged,        // `amount` is the diamonds
    ItemGained,     // the item id
    HeroGained,     // the hero id
    GuideFinished,  // the guide id

    // Announced by the features
    StageWon,  // the mission id; `amount` counts swept battles too
    ArenaFought,
    ArenaWon,
    MatchFought,
    MatchWon,
    ChallengeFought,  // the opponent's user id
    ChallengeWon,     // the opponent's user id
    ChatSent,         // the channel
    BountyChatSent,   // the channel; a line sent with "doing_chat_task"
    FriendAdded,      // the friend's user id
    StaminaGiftSent,  // the friend's user id
    GuildDonated,
    CardDrawn,  // the altar
    HeroUpgraded,
    HeroEvolved,
    HeroFed,
    SkillUpgraded,
    EquipmentUpgraded,
    EquipmentPoweredUp,
    GemCombined,
    ItemUsed,    // the item id
    ItemBought,  // the item id
    BountyClaimed,
    FishCaught,
    MolePlayed,  // the score
};

struct Happening {
    Deed deed;
    std::int64_t subject = 0;
    std::int64_t amount = 1;
};

}  // namespace sandbox
