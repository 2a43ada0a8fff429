// Wires chat, friends, guilds and mail.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "features/social/model/ChatModule.h"
#include "features/social/model/FriendModule.h"
#include "features/social/model/GuildModule.h"
#include "features/social/model/MailModule.h"
#include "features/social/model/OtherInfoModule.h"
#include "features/social/ui/FriendUI.h"
#include "features/social/ui/GuildUI.h"
#include "features/social/ui/MailUI.h"
#include "scene/SceneHooks.h"

// Connects friends, chat, mail and guilds to the shared hooks. Of the two login steps, one
// requests the friend list and the other clears the chat messages held locally, so they do not
// carry over into the next login. The singletons are fetched inside the lambdas, so wiring does
// not ask for them. The screen factories are wrapped in lambdas that call them with no arguments.
void wireSocial() {
    dataHooks().loginSteps[LoginStep::Friends] = [] { FriendModule::getInstance()->sendMesGetFriend(); };
    dataHooks().loginSteps[LoginStep::ClearChat] = [] { ChatModule::getInstance()->clearAllMegs(); };

    auto& screens = sceneHooks().screens;
    screens[ModuleName::MODULE_MAIL] = [] { return MailUI::create(); };
    screens[ModuleName::MODULE_FRIEND] = [] { return FriendUI::createUI(); };
    screens[ModuleName::MODULE_GUILD] = [] { return GuildUI::create(); };
}
