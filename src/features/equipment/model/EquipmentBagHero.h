#pragma once

#include <json/value.h>

#include "engine/core/RefPtr.h"

// The attributes of one hero of the line-up with all that it wears, as the server worked them out.
class EquipmentBagHero : public engine::Object {
public:
    static EquipmentBagHero* create(const Json::Value& value);

    unsigned hp = 0;
    unsigned ad = 0;
    unsigned def = 0;
    unsigned dod = 0;
    unsigned crit = 0;
    unsigned speed = 0;
    unsigned tenacity = 0;
    unsigned hit_rate = 0;
    unsigned def_pen = 0;
};
