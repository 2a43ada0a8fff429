// Wires the bag, the smithy and the workshop.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/PieceCollectionModule.h"
#include "features/equipment/ui/DiamondWorkshopUI.h"
#include "features/equipment/ui/EquipGrowupUI.h"
#include "features/equipment/ui/EquipmentsBagUI.h"
#include "features/equipment/ui/HeroEquipUI.h"
#include "features/equipment/ui/StrengthUI.h"
#include "scene/SceneHooks.h"

namespace {

// Connects the bag, the fragments and four equipment screens to the hooks through which other code
// uses them. wireEquipment() first fills the data hooks, then registers the screen factories. The
// model lambdas capture plain pointers obtained here once, so both singletons must live for as
// long as the hooks can be called. Items and fragment stacks pass through as raw pointers, with no
// copy or check on the way.
void wireModels() {
    DataHooks& hooks = dataHooks();
    auto* bag = EquipmentsBagModule::getInstance();
    auto* fragments = PieceCollectionModule::getInstance();

    hooks.loginSteps[LoginStep::Bag] = [bag] { bag->sendMesGetAllProp(); };
    hooks.loginSteps[LoginStep::Fragments] = [fragments] { fragments->getAllPieces(); };
    hooks.loginSteps[LoginStep::HeroAttributes] = [bag] { bag->sendMesGetAllHeroMes(); };
    // This step sends nothing: it clears a static flag, which would otherwise carry its value from
    // one login into the next.
    hooks.loginSteps[LoginStep::ResetEquipmentPanel] = [] { HeroEquipUI::isFristGetAttr = false; };

    // An item is found by its place alone, whereas fragmentsAt below needs the type as well as the
    // place.
    hooks.itemAt = [bag](PropPlace place) { return bag->getPropByPos(place); };
    hooks.addItem = [bag](PropMes* item) { bag->addNewEquip(item); };
    hooks.fragmentsAt = [fragments](PieceType type, int place) { return fragments->getPiece(type, place); };
    hooks.addFragments = [fragments](Piece* stack) { fragments->addPiece(stack); };
}

void wireScreens() {
    // The reference matters: plain auto would copy the table, and the factories would be stored in
    // the copy and lost.
    auto& screens = sceneHooks().screens;
    screens[ModuleName::MODULE_EQUIPMENTS_BAG] = EquipmentsBagUI::create;
    screens[ModuleName::MODULE_EQUIP_GROWUP] = EquipGrowupUI::create;
    screens[ModuleName::MODULE_DIAMOND_WORKSHOP] = DiamondWorkshopUI::create;
    screens[ModuleName::MODULE_STRENGTH] = StrengthUI::create;
}

}  // namespace

void wireEquipment() {
    wireModels();
    wireScreens();
}
