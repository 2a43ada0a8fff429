// Wires the world map and its missions.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "features/campaign/model/WorldMapModule.h"
#include "features/campaign/ui/InstanceSelectUI.h"
#include "features/campaign/ui/MissionSelectUI.h"
#include "features/campaign/ui/OnHookUI.h"
#include "features/home/model/HomeHooks.h"
#include "scene/SceneHooks.h"

// Fills the shared hook tables so that other code can open the two campaign screens, request the
// star summary as a login step and clear the instance choices when a role is forgotten.
// OnHookUI::isOnHook is read inside a lambda, so callers get its value at the time of the call,
// not the one it had during wiring. forgetRole is a list that grows: a second call would append
// the same entry again, while the keyed slots would just be overwritten.
void wireCampaign() {
    sceneHooks().screens[ModuleName::MODULE_INSTANCE_SELECT] = InstanceSelectUI::create;
    sceneHooks().screens[ModuleName::MODULE_MISSION_SELECT] = MissionSelectUI::create;
    dataHooks().loginSteps[LoginStep::DungeonStars] = [] { campaign().getStarsSummaryRequest(); };
    dataHooks().forgetRole.push_back(InstanceSelectUI::forgetChoices);
    homeHooks().isOnHook = [] { return OnHookUI::isOnHook; };
}
