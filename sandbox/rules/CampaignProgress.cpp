/*
 * Records which campaign stages a player has cleared and works out from that which are open.
 * stateOf looks at the cleared set, then at mainProgress for the dungeon, then at the stages of
 * the same dungeon that must come first. clearStage adds to the set and moves mainProgress on,
 * which unlocks the next dungeon.
 */
#include "sandbox/rules/CampaignProgress.h"

#include <algorithm>

#include "data/tables/NewWorldMapConfigManager.h"
#include "sandbox/Handlers.h"

namespace sandbox {
namespace {

const IdTable<NewWorldStageStruct>& dungeons() {
    return NewWorldMapConfigManager::GetInstance()->getConfig();
}

// The first difficulty opens mission by mission, and each harder one all at once.
bool waitsFor(const NewWorldMapStruct& stage, const NewWorldMapStruct& other) {
    // Any mission at difficulty 2 waits for all those at difficulty 1, while mission 4 at
    // difficulty 1 waits for mission 3 alone.
    if (stage.getDegree() > 1) return other.getDegree() == stage.getDegree() - 1;
    return other.getDegree() == 1 && other.getIndex() == stage.getIndex() - 1;
}

}  // namespace

int CampaignProgress::starsIn(const NewWorldStageStruct& dungeon) const {
    const auto isCleared = [this](const NewWorldMapStruct& stage) { return cleared.contains(stage.getID()); };
    return static_cast<int>(std::ranges::count_if(dungeon.getMissionDic(), isCleared));
}

const NewWorldStageStruct& dungeonNumbered(int number) {
    return found(dungeons().find(number));
}

const NewWorldMapStruct& stageAt(int dungeon, int mission, int difficulty) {
    return found(dungeonNumbered(dungeon).getStageStruct(mission, difficulty));
}

CampaignProgress::StageState stateOf(const Player& player, const NewWorldMapStruct& stage) {
    using enum CampaignProgress::StageState;
    const auto& cleared = player.state<CampaignProgress>().cleared;
    if (cleared.contains(stage.getID())) return Cleared;
    if (stage.getParentStage() > player.mainProgress) return Locked;

    const auto blocks = [&](const NewWorldMapStruct& other) {
        return waitsFor(stage, other) && !cleared.contains(other.getID());
    };
    return std::ranges::any_of(dungeonNumbered(stage.getParentStage()).getMissionDic(), blocks) ? Locked : Open;
}

bool clearStage(Player& player, const NewWorldMapStruct& stage) {
    // A stage cleared again stops here, so it gives its star only once.
    if (!player.state<CampaignProgress>().cleared.insert(stage.getID()).second) return false;

    ++player.stars;
    const int dungeon = stage.getParentStage();
    const bool endsTheDungeon = stage.getDegree() == 1 && stage.getIndex() == dungeonNumbered(dungeon).getMissionNum();
    // After the last dungeon there is no next one to unlock. The max keeps progress from falling
    // back when an earlier dungeon is finished later.
    if (endsTheDungeon && dungeons().find(dungeon + 1))
        player.mainProgress = std::max(player.mainProgress, dungeon + 1);
    return true;
}

}  // namespace sandbox
