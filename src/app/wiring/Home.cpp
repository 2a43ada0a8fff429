// Wires the home page, the guide and the avatar.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "features/home/model/BeginnerGuideModule.h"

void wireHome() {
    dataHooks().loginSteps[LoginStep::FinishedGuides] = [] { guides().getFinishedGuides(); };
    // TODO(link AvatarFactory): sceneHooks().makeFigure = [](const Json::Value& avatar) { return
    // AvatarFactory::createAvatar(avatar, false); }; dataHooks().addAvatarPart = AvatarModule::addNewAvatar
}
