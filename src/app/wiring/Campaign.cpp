// Wires the world map and its missions.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "features/campaign/model/WorldMapModule.h"

void wireCampaign() {
    dataHooks().loginSteps[LoginStep::DungeonStars] = [] { campaign().getStarsSummaryRequest(); };
}
