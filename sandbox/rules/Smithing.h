#pragma once

#include "base/Json.h"
#include "data/tables/ItemKinds.h"

struct EquipmentsConfig;

// What the rules of the bag, the smithy and the gem workshop have in common.
namespace sandbox {

class Player;
struct Item;

// All three refuse when there is no such thing.
const EquipmentsConfig& rowOf(const Item& item);
int itemWithAbility(AbilityType ability);
// The place of the piece of equipment that a request's record names.
int equipmentPlace(const Player& player, const json::Value& record);

// Chances are in hundredths of a percent.
constexpr int certain = 10'000;
// From 0 to certain - 1; an attempt works when this is below its chance.
int rollDice(Player& player);
// Decides the player's next roll, for tests.
void loadDice(Player& player, int roll);

}  // namespace sandbox
