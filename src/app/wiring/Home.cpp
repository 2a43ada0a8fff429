// Wires the home page, the guide and the avatar.

#include "app/wiring/Features.h"

void wireHome() {
    // TODO(link AvatarFactory): sceneHooks().makeFigure = [](const Json::Value& avatar) { return
    // AvatarFactory::createAvatar(avatar, false); }; dataHooks().addAvatarPart = AvatarModule::addNewAvatar
}
