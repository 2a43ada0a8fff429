#pragma once

#include <set>

#include "sandbox/core/Stored.h"

class NewWorldMapStruct;
class NewWorldStageStruct;

namespace sandbox {

class Player;

// What a player has won in the campaign. Which stages are open follows from it, by the same star rule that the client
// runs after each battle.
struct CampaignProgress {
    enum class StageState { Locked, Open, Cleared };

    static constexpr int difficulties = 3;
    static constexpr int chestsPerDungeon = 3;

    // Each is a star. Unlike Player::stars, they are never spent.
    int earnedStars() const { return static_cast<int>(cleared.size()); }
    int starsIn(const NewWorldStageStruct& dungeon) const;

    std::set<int> cleared;                // mission ids
    std::set<std::array<int, 2>> chests;  // dungeon number and chest
    STORED_AS("campaign", cleared, chests)
};

// Both refuse an unknown one. All numbers count from 1.
const NewWorldStageStruct& dungeonNumbered(int number);
const NewWorldMapStruct& stageAt(int dungeon, int mission, int difficulty);

CampaignProgress::StageState stateOf(const Player& player, const NewWorldMapStruct& stage);
// Takes the stage's star and opens the next dungeon after its last mission. False if it was cleared before.
bool clearStage(Player& player, const NewWorldMapStruct& stage);

}  // namespace sandbox
