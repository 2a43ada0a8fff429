// Wires the world map and its missions.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "data/player/UserInfo.h"
#include "features/campaign/ui/InstanceSelectUI.h"
#include "features/campaign/ui/MissionSelectUI.h"
#include "features/campaign/ui/OnHookUI.h"
#include "features/home/model/HomeHooks.h"
#include "scene/SceneHooks.h"

void wireCampaign() {
    sceneHooks().screens[ModuleName::MODULE_INSTANCE_SELECT] = InstanceSelectUI::create;
    sceneHooks().screens[ModuleName::MODULE_MISSION_SELECT] = MissionSelectUI::create;
    dataHooks().loginSteps[LoginStep::DungeonStars] = [] { campaign().getStarsSummaryRequest(); };
    dataHooks().loginSteps[LoginStep::DungeonScreenChoices] = [] {
        InstanceSelectUI::keepFor(UserInfo::getInstance()->getUserId());
    };
    homeHooks().isOnHook = [] { return OnHookUI::isOnHook; };
}
