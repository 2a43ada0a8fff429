// Wires chat, friends, guilds and mail.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "features/social/model/ChatModule.h"
#include "features/social/model/FriendModule.h"

void wireSocial() {
    dataHooks().loginSteps[LoginStep::Friends] = [] { FriendModule::getInstance()->sendMesGetFriend(); };
    dataHooks().loginSteps[LoginStep::ClearChat] = [] { ChatModule::getInstance()->clearAllMegs(); };
}
