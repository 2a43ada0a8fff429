// Wires the bag, the smithy and the workshop.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/PieceCollectionModule.h"

namespace {

void wireModels() {
    DataHooks& hooks = dataHooks();
    auto* bag = EquipmentsBagModule::getInstance();
    auto* fragments = PieceCollectionModule::getInstance();

    hooks.loginSteps[LoginStep::Bag] = [bag] { bag->sendMesGetAllProp(); };
    hooks.loginSteps[LoginStep::Fragments] = [fragments] { fragments->getAllPieces(); };
    hooks.loginSteps[LoginStep::HeroAttributes] = [bag] { bag->sendMesGetAllHeroMes(); };
    // TODO(link HeroEquipUI): hooks.loginSteps[LoginStep::ResetEquipmentPanel] sets HeroEquipUI::isFristGetAttr = false

    hooks.itemAt = [bag](PropPlace place) { return bag->getPropByPos(place); };
    hooks.addItem = [bag](PropMes* item) { bag->addNewEquip(item); };
    hooks.fragmentsAt = [fragments](PieceType type, int place) { return fragments->getPiece(type, place); };
    hooks.addFragments = [fragments](Piece* stack) { fragments->addPiece(stack); };
}

}  // namespace

void wireEquipment() {
    wireModels();
}
