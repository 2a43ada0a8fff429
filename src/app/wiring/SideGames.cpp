// Wires fishing and whack-a-mole.

#include "app/wiring/Features.h"
#include "features/sidegames/ui/WhacAMoleUI.h"
#include "scene/SceneHooks.h"

void wireSideGames() {
    auto& screens = sceneHooks().screens;
    screens[ModuleName::MODULE_WHAC_A_MOLE] = WhacAMoleUI::create;
}
