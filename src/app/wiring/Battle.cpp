// Wires the battle scene and what the loading scene asks of the battle.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "data/tables/TableHooks.h"
#include "features/battle/sim/BattleModule.h"

void wireBattle() {
    // Once it exists, the module listens for attacks on the player.
    dataHooks().loginSteps[LoginStep::BattlePushes] = [] { BattleModule::GetInstance(); };
    tableHooks().addCustomizationBattle = [](const std::string& script) {
        BattleModule::GetInstance()->addCustomizationBattle(script);
    };
}
