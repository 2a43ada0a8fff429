/*
 * Turns one line-up entry of a profile answer into a CSumHeroMsg: the attributes first, then the
 * worn items filed by place, then the hero if there is one.
 */
#include "features/social/model/CSumHeroMsg.h"

namespace {

// The server counts speed in tenths.
constexpr int kSpeedUnit = 10;

}  // namespace

CHeroShowAttri CHeroShowAttri::create(const json::Value& record) {
    // Speed is divided as an integer, so the remainder is lost: 125 from the server is kept as 12.
    return {
        .hp = json::getInt(record, "hp"),
        .ad = json::getInt(record, "ad"),
        .def = json::getInt(record, "def"),
        .dod = json::getInt(record, "dod"),
        .crit = json::getInt(record, "crit"),
        .speed = json::getInt(record, "speed") / kSpeedUnit,
        .tenacity = json::getInt(record, "tenacity"),
        .hit_rate = json::getInt(record, "hit_rate"),
        .def_pen = json::getInt(record, "def_pen"),
        .battle_index = json::getInt(record, "battle_index"),
        .pos = json::getInt(record, "pos"),
    };
}

CSumHeroMsg CSumHeroMsg::create(const json::Value& entry) {
    CSumHeroMsg place;
    place.attr = CHeroShowAttri::create(json::member(entry, "show_attri"));
    place.fighting = place.attr.battle_index;
    for (const auto& record : json::elements(entry, "equip_item")) {
        PropMes* item = PropMes::create(record);
        // If two items name the same place, the later one stays.
        place.propList[item->place] = item;
    }
    // Without this key the hero stays null, which marks the place as empty.
    if (json::has(entry, "hero")) {
        place.hero = Hero::create(json::member(entry, "hero"));
        place.hero->bp_pos = Hero::kNotInBag;  // so that it is never taken for one of the player's own
    }
    return place;
}
