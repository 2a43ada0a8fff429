#include "app/Wiring.h"

#include "app/wiring/Features.h"

void wireGame() {
    wireShell();
    wireHome();
    wireBattle();
    wireCampaign();
    wireHeroes();
    wireEquipment();
    wireSocial();
    wirePvp();
    wireShop();
    wireSideGames();
    wireScript();
}
