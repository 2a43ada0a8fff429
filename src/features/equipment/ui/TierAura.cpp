/*
 * Adds one aura to a screen, hidden or switched later to suit the hero on show; the caller keeps
 * the pointer that addTierAura returns and passes it to showTierAura.
 */
#include "features/equipment/ui/TierAura.h"

#include "engine/skeleton/Skeleton.h"
#include "features/equipment/model/EquipmentsBagModule.h"

namespace {

constexpr int kAuraZ = 100;

}  // namespace

Skeleton* addTierAura(Screen& screen, Vec2 position) {
    screen.useResource("res/Module/HeroEquip/SetSurroundAura_Texiao.ExportJson");
    screen.useResource("res/Module/HeroEquip/SetSurroundAura_Texiao0.plist");

    Skeleton* aura = Skeleton::create("SetSurroundAura_Texiao");
    aura->setName("tierAura");
    aura->setPosition(position);
    aura->play();
    screen.addChild(aura, kAuraZ);
    return aura;
}

void showTierAura(Skeleton* aura, int stagePos) {
    const int tier = EquipmentsBagModule::auraTier(playerBag().getStrengthenLevel(stagePos));
    aura->setVisible(tier >= 0);
    // The tier is also the index of the movement. An aura already playing its tier is left alone,
    // as playing it again would restart the loop.
    if (tier >= 0 && tier != aura->movementIndex()) aura->play(tier, Skeleton::Loop::Forever);
}
