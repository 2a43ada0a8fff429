#pragma once

#include <cstdint>
#include <vector>

#include "features/battle/sim/rules/BattleSkillConfig.h"

/// What a fighter brings into a battle, named as the server names it.
struct BaseAttributes {
    int hp = 0;
    int ad = 0;
    int def = 0;
    int def_pen = 0;
    int skill_speed = 0;  // ten times the speed that the battle counts with
    int dod_prob = 0;
    int crit_prob = 0;
    int crit_prop = 0;
    int suck_prob = 0;
    int suck_prop = 0;
    int stun_res_prob = 0;
    int blind_res_prob = 0;
    int curse_res_prob = 0;
    int silent_res_prob = 0;
    int all_res_prob = 0;
    int dec_physi_prob = 0;
    int dec_physi_prop = 0;
    int dec_physi_dam = 0;
    int hit_rate = 0;
    int tenacity = 0;
};

struct FighterInfo {
    int pos = 0;
    int id = 0;
    bool human = false;
    int level = 0;
    int ev_level = 0;
    int battle_index = 0;
    BaseAttributes base_attri;
    std::vector<BattleSkillConfig> skill_attri;
};

/// The server's description of a battle. It decides every step, unless the player swaps fighters.
struct BattleInfo {
    /// Each side has a fighter, each fighter has a place of its own on its side, and someone brings the normal attack.
    bool canBeFought() const;

    std::uint32_t random_factor = 0;
    std::vector<FighterInfo> attackers;
    std::vector<FighterInfo> defenders;
};
