// Wires the arena, the tavern and the bounties.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "features/pvp/model/MSBattleModule.h"
#include "features/pvp/model/PVPTavernActModule.h"
#include "features/pvp/model/RewardsModule.h"
#include "features/pvp/model/TavernModule.h"
#include "features/pvp/ui/ArenaUI.h"
#include "features/pvp/ui/RewardsUI.h"
#include "features/pvp/ui/SinglePVPUI.h"
#include "features/pvp/ui/TavernUI.h"
#include "net/NetHooks.h"
#include "scene/SceneHooks.h"

namespace {

void wireArena() {
    sceneHooks().screens[ModuleName::MODULE_ARENA] = ArenaUI::create;
    sceneHooks().screens[ModuleName::MODULE_SINGLE_PVP] = SinglePVPUI::createMatch;
}

void wireTavern() {
    sceneHooks().screens[ModuleName::MODULE_TAVERN] = TavernUI::create;
    sceneHooks().screens[ModuleName::MODULE_REWARDS] = RewardsUI::create;
    // Only the tavern screen makes the model, so there is none to send it again once the screen has gone.
    netHooks().reenterTavern = [] {
        if (TavernModule::exists()) TavernModule::getInstance()->enterTaven(-1, false);
    };
    // The tavern's model ends with its screen; the bounties, the brawl and the map's place outlast it.
    dataHooks().forgetRole.push_back(TavernUI::forgetMapOffset);
}

}  // namespace

void wirePvp() {
    wireArena();
    wireTavern();
}
