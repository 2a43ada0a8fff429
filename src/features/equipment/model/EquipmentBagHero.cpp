/*
 * Copies a hero's attribute numbers out of a server record into a plain object that the bag keeps
 * by stage position.
 */
#include "features/equipment/model/EquipmentBagHero.h"

#include "base/Json.h"

// The record's "pos" is not kept here; heroMesCall() reads it and uses it as the map key.
EquipmentBagHero* EquipmentBagHero::create(const Json::Value& value) {
    auto* hero = engine::make<EquipmentBagHero>();
    hero->hp = json::getUInt(value, "hp");
    hero->ad = json::getUInt(value, "ad");
    hero->def = json::getUInt(value, "def");
    hero->dod = json::getUInt(value, "dod");
    hero->crit = json::getUInt(value, "crit");
    hero->speed = json::getUInt(value, "speed");
    hero->tenacity = json::getUInt(value, "tenacity");
    hero->hit_rate = json::getUInt(value, "hit_rate");
    hero->def_pen = json::getUInt(value, "def_pen");
    return hero;
}
