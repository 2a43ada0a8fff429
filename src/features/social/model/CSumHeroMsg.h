#pragma once

#include "base/Json.h"
#include "data/player/Hero.h"
#include "features/equipment/model/EquipmentsBagModule.h"

// The attributes that a profile shows of one hero.
struct CHeroShowAttri {
    static CHeroShowAttri create(const json::Value& record);

    int hp = 0;
    int ad = 0;
    int def = 0;
    int dod = 0;
    int crit = 0;
    int speed = 0;
    int tenacity = 0;
    int hit_rate = 0;
    int def_pen = 0;
    int battle_index = 0;
    int pos = 0;
};

// One place in the line-up of a profile.
struct CSumHeroMsg {
    static CSumHeroMsg create(const json::Value& entry);

    PropsByPlace propList;
    CHeroShowAttri attr;
    engine::RefPtr<Hero> hero;  // null for an empty place
    int fighting = 0;
};
