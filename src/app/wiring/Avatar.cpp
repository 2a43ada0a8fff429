// Wires the player's figure and the dress-up screen.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "features/common/ui/AvatarBase.h"
#include "features/home/model/AvatarModule.h"
#include "features/home/ui/AvatarSaleUI.h"
#include "scene/SceneHooks.h"

// Fills the shared hook tables, so that login and scenes reach this feature without including it.
// It must run before those hooks are used. The lambdas fetch the module when called, so wiring
// does not create it.
void wireAvatar() {
    auto& data = dataHooks();
    data.loginSteps[LoginStep::OwnedAvatars] = [] { AvatarModule::getInstance()->sendMesGetAllAvatar(); };
    data.loginSteps[LoginStep::WornAvatar] = [] { AvatarModule::getInstance()->sendMesGetEquipedAvatar(); };
    data.addAvatarPart = [](int id) { AvatarModule::getInstance()->addNewAvatar(id); };

    sceneHooks().makeFigure = AvatarFactory::createAvatar;
    sceneHooks().screens[ModuleName::MODULE_AVATAR_SALE] = AvatarSaleUI::create;
}
