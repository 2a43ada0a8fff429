// Wires fishing and whack-a-mole.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "features/sidegames/model/FishModule.h"
#include "features/sidegames/model/SideGameHooks.h"
#include "features/sidegames/model/WhacAmoleModule.h"
#include "features/sidegames/ui/ChooseFisheryUI.h"
#include "features/sidegames/ui/FishUI.h"
#include "features/sidegames/ui/WhacAMoleUI.h"
#include "scene/SceneHooks.h"

// Connects the two side games to the shared hooks: their screens, the popup for choosing a fishery
// and the clearing of the saved fishing scroll when a role is forgotten. The fishery list is
// passed by reference straight into the factory. forgetRole is appended to and not assigned, so
// other features keep their entries, but calling this function twice would register the clearing
// twice.
void wireSideGames() {
    auto& screens = sceneHooks().screens;
    screens[ModuleName::MODULE_FISH] = FishUI::create;
    screens[ModuleName::MODULE_WHAC_A_MOLE] = WhacAMoleUI::create;
    sideGameHooks().showFisheries = [](const std::vector<FisheryInfo>& fisheries) {
        openPopup(ChooseFisheryUI::create(fisheries));
    };
    dataHooks().forgetRole.push_back(FishUI::forgetSavedScroll);
}
