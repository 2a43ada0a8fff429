/*
 * Builds battles from a single 32-bit state that each draw moves on, so the start seed and the
 * order of the draws fix everything. next() draws a factor and a scale, then one fighter for each
 * place, and each fighter draws its attributes before its four skills. Adding, removing or moving
 * a draw changes what follows it, and with it the digest taken over these battles.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

#include "features/battle/sim/rules/AutoPlay.h"
#include "net/wire/Random.h"

/// Made-up three-a-side battles with every type of skill, the same on every machine.
class BattleGenerator {
public:
    explicit BattleGenerator(std::uint32_t seed) : m_seed(seed) {}

    BattleInfo next() {
        // The product is unsigned, so a large draw wraps round instead of overflowing.
        BattleInfo info{.random_factor = static_cast<std::uint32_t>(tarvel::rand_r_ex(&m_seed)) * 3};
        // Large numbers show the last bits of a float.
        const int scale = oneOf({1, 1, 40, 5000});
        for (int place = 0; place < kPlaceCount; ++place) {
            (isDefenderPlace(place) ? info.defenders : info.attackers).push_back(fighter(place, scale));
        }
        return info;
    }

private:
    // Both ends are included: between(1, 3) takes the remainder by 3, which is 0 to 2, and adds 1.
    // `low` must not be above `high`; one above it would divide by zero.
    int between(int low, int high) { return low + tarvel::rand_r_ex(&m_seed) % (high - low + 1); }
    // Repeating a value makes it likelier: {1, 1, 1, 0} gives 1 three times out of four. The list
    // must not be empty.
    int oneOf(std::initializer_list<int> values) {
        return values.begin()[between(1, static_cast<int>(values.size())) - 1];
    }

    int fixedValue() {
        const int amount = between(-500, 1500);
        // The last digit is 0 to 2 and takes the sign of the amount, so -37 with a 1 becomes -371,
        // not -369. The results run from -5002 to 15002.
        return amount * 10 + (amount < 0 ? -1 : 1) * between(0, 2);
    }

    // Braced lists are evaluated in order, so the draws are too.
    FighterInfo fighter(int place, int scale) {
        FighterInfo info{.pos = place,
                         .base_attri = {.hp = between(800, 3000) * scale,
                                        .ad = between(150, 500) * scale,
                                        .def = between(0, 8000),
                                        .def_pen = between(0, 2000),
                                        .skill_speed = between(500, 70000),
                                        .dod_prob = between(0, 4000),
                                        .crit_prob = between(0, 7000),
                                        .crit_prop = between(0, 9000),
                                        .suck_prob = between(0, 9000),
                                        .suck_prop = between(0, 2500),
                                        .dec_physi_prop = between(0, 20000),
                                        .dec_physi_dam = between(0, 30),
                                        .hit_rate = between(0, 3000),
                                        .tenacity = between(0, 6000)},
                         .skill_attri = {{.skill_id = kNormalAttackID, .target = 1, .ad_prop_ex = 10000}}};
        // These follow the fixed normal attack, which stays first. Nothing keeps two of them from
        // being the same type and level, and so sharing an id.
        for (int count = 0; count < 4; ++count) info.skill_attri.push_back(skill());
        return info;
    }

    BattleSkillConfig skill() {
        // Type and level are drawn ahead of the list because each is used twice in it. Type 7 at
        // level 2 gets the id 200702.
        const int type = between(1, static_cast<int>(SpecType::Sapping));
        const int level = between(1, 3);
        return {.skill_id = 200000 + type * 100 + level,
                .skill_prob = between(500, 5000),
                .active_type = static_cast<ActiveType>(oneOf({4, 4, 4, 15, 18, 18, 20})),
                .spec_arg = between(0, 30000),
                .self_hp_cost = fixedValue(),
                .target = oneOf({1, 1, 1, 0}),
                .fixed_dam = fixedValue(),
                .ad_prop_ex = between(1000, 15000),
                .ap_prop_ex = between(300, 4000),
                .crit_prop_ex = between(0, 9000),
                .suck_prop_ex = between(0, 50000),
                .buff_time = between(0, 6000),
                .buff_type = between(1, 2),
                .buff_overlap = between(0, 5),
                .buff_ad_prop_ex = between(0, 3000),
                .buff_ap_prop_ex = between(0, 3000),
                .buff_fixed_dam = fixedValue(),
                .buff_status = between(0, 7),
                .attri_effect_val1 = between(-2000, 2000),
                .attri_effect_val2 = between(-9000, 30000),
                .level = level,
                .spec_skill_type = static_cast<SpecType>(type),
                .max_buff_overlap = between(0, 4),
                .show_limit_times = between(1, 3),
                .hit_effect = between(0, 10000)};
    }

    std::uint32_t m_seed;
};
