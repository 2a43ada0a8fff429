#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "features/battle/sim/rules/BattleSkillPlay.h"
#include "net/wire/Random.h"

/// A battle whose numbers come out even: the hero's plain hit deals 150 and the foe's 100. Nobody dodges, crits,
/// resists or steals life, and the hero is the quicker.
class Duel {
public:
    Duel() {
        const BattleSkillConfig normalAttack{.skill_id = kNormalAttackID, .target = 1, .ad_prop_ex = 10000};
        info.attackers = {{.pos = 0, .base_attri = {.hp = 1000, .ad = 200, .skill_speed = 25000, .crit_prop = 5000}}};
        info.defenders = {{.pos = 3, .base_attri = {.hp = 2000, .ad = 100, .def = 2500, .skill_speed = 6250}}};
        heroInfo().skill_attri = {normalAttack};
    }

    static constexpr int idOf(SpecType type) { return 1000 + static_cast<int>(type); }

    FighterInfo& heroInfo() { return info.attackers.front(); }
    FighterInfo& foeInfo() { return info.defenders.front(); }

    /// Unless the numbers say otherwise, the skill strikes like the normal attack and its buff lasts two seconds.
    void teach(FighterInfo& fighter, SpecType type, BattleSkillConfig numbers = {}) {
        if (numbers.skill_id == 0) numbers.skill_id = idOf(type);
        if (numbers.ad_prop_ex == 0) numbers.ad_prop_ex = 10000;
        if (numbers.buff_time == 0) numbers.buff_time = 2000;
        numbers.spec_skill_type = type;
        numbers.target = 1;
        fighter.skill_attri.push_back(numbers);
    }

    /// Makes a skill castable without giving it to either fighter on the field.
    void define(SpecType type, BattleSkillConfig numbers = {}) {
        if (info.attackers.size() == 1)
            info.attackers.push_back({.pos = 1, .base_attri = {.hp = 1000, .skill_speed = 10}});
        teach(info.attackers[1], type, numbers);
    }

    void start() { ASSERT_TRUE(field.setUp(info, control)); }

    BattlePlayer& hero() { return *field.getPlayer(0); }
    BattlePlayer& foe() { return *field.getPlayer(3); }

    /// Leaves the records in `step`.
    int cast(int skillID, BattlePlayer& first, BattlePlayer& second, int harmIn = 0) {
        step = {};
        return BattleSkillPlay(control).playSkill(first, &second, skillID, step, harmIn, false);
    }
    int cast(SpecType type) { return cast(idOf(type), hero(), foe()); }
    int hit() { return cast(kNormalAttackID, hero(), foe()); }

    const BattleOneAttack& next() { return step = control.getOneAttack(); }
    const BattleOneAttack& nextWith(int skillID) {
        for (int count = 0; count < 100; ++count) {
            if (next().skillID == skillID) return step;
        }
        ADD_FAILURE() << "no step with skill " << skillID;
        return step;
    }

    int drawsMade() {
        int draws = 0;
        for (auto seed = info.random_factor; seed != *control.getSeed(); ++draws) tarvel::rand_r_ex(&seed);
        return draws;
    }

    BattleInfo info{.random_factor = 1};
    BattleField field;
    BattleControl control;
    BattleOneAttack step;
};

/// The part of a record that most tests care about.
struct Record {
    int place;
    int harm;
    int hp;
    int status = HarmStatus::Plain;

    bool operator==(const Record&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Record& record) {
        return out << '{' << record.place << ", " << record.harm << ", " << record.hp << ", " << record.status << '}';
    }
};

using Records = std::vector<Record>;

inline Records recordsOf(const BattleOneAttack& step) {
    Records records;
    for (const auto& harm : step.attackArray)
        records.push_back({harm.place, harm.harmValue, harm.playerHp, harm.status});
    return records;
}
