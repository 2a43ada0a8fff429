/*
 * Converts battles, fighters, skills and scripted steps between JSON and their structs. Tables
 * pair a JSON key with a pointer to an int member, and two template loops walk a table to read or
 * write all its numbers. What does not fit a table, such as flags, enums, floats and nested lists,
 * is handled by hand in the reader and writer of each record. Readers call each other from the
 * outside in, from battle to fighter to skill, and the writers follow the same nesting. No state
 * is kept between calls. A number added to a table is both read and written.
 */
#include "features/battle/sim/BattleJson.h"

namespace {

// One row of a table: a JSON key and the int member it belongs to. The member type is fixed to
// int, so a bool, float or enum member does not compile here and has to be handled in the record's
// own functions.
template <class Record>
struct Field {
    const char* key;
    int Record::*member;
};

// Read through getUnsigned, but readFighter then takes "pos" a second time as a signed number.
constexpr Field<FighterInfo> kFighterFields[] = {
    {"pos", &FighterInfo::pos},
    {"level", &FighterInfo::level},
    {"ev_level", &FighterInfo::ev_level},
    {"battle_index", &FighterInfo::battle_index},
};

constexpr Field<BaseAttributes> kAttributeFields[] = {
    {"hp", &BaseAttributes::hp},
    {"ad", &BaseAttributes::ad},
    {"def", &BaseAttributes::def},
    {"def_pen", &BaseAttributes::def_pen},
    {"skill_speed", &BaseAttributes::skill_speed},
    {"dod_prob", &BaseAttributes::dod_prob},
    {"crit_prob", &BaseAttributes::crit_prob},
    {"crit_prop", &BaseAttributes::crit_prop},
    {"suck_prob", &BaseAttributes::suck_prob},
    {"suck_prop", &BaseAttributes::suck_prop},
    {"stun_res_prob", &BaseAttributes::stun_res_prob},
    {"blind_res_prob", &BaseAttributes::blind_res_prob},
    {"curse_res_prob", &BaseAttributes::curse_res_prob},
    {"silent_res_prob", &BaseAttributes::silent_res_prob},
    {"all_res_prob", &BaseAttributes::all_res_prob},
    {"dec_physi_prob", &BaseAttributes::dec_physi_prob},
    {"dec_physi_prop", &BaseAttributes::dec_physi_prop},
    {"dec_physi_dam", &BaseAttributes::dec_physi_dam},
    {"hit_rate", &BaseAttributes::hit_rate},
    {"tenacity", &BaseAttributes::tenacity},
};

// These keys stand at the top level of a skill and are read unsigned. The other skill table
// belongs to the nested object and is read signed, so the table a key is put in decides both where
// it is looked for and how it is read.
constexpr Field<BattleSkillConfig> kSkillFields[] = {
    {"skill_id", &BattleSkillConfig::skill_id},
    {"skill_type", &BattleSkillConfig::skill_type},
    {"skill_prob", &BattleSkillConfig::skill_prob},
    {"skill_time", &BattleSkillConfig::skill_time},
    {"spec_arg", &BattleSkillConfig::spec_arg},
    {"target", &BattleSkillConfig::target},
    {"num_targets", &BattleSkillConfig::num_targets},
    {"level", &BattleSkillConfig::level},
    {"max_buff_overlap", &BattleSkillConfig::max_buff_overlap},
    {"show_limit_times", &BattleSkillConfig::show_limit_times},
    {"hit_effect", &BattleSkillConfig::hit_effect},
    {"resistance", &BattleSkillConfig::resistance},
};

// Under the skill's own "base_attri".
constexpr Field<BattleSkillConfig> kSkillNumberFields[] = {
    {"self_hp_cost", &BattleSkillConfig::self_hp_cost},
    {"fixed_dam", &BattleSkillConfig::fixed_dam},
    {"ad_prop_ex", &BattleSkillConfig::ad_prop_ex},
    {"ap_prop_ex", &BattleSkillConfig::ap_prop_ex},
    {"attack_type", &BattleSkillConfig::attack_type},
    {"crit_prob_ex", &BattleSkillConfig::crit_prob_ex},
    {"crit_prop_ex", &BattleSkillConfig::crit_prop_ex},
    {"suck_prob_ex", &BattleSkillConfig::suck_prob_ex},
    {"suck_prop_ex", &BattleSkillConfig::suck_prop_ex},
    {"def_pen_ex", &BattleSkillConfig::def_pen_ex},
    {"mdef_pen_ex", &BattleSkillConfig::mdef_pen_ex},
    {"buff_id", &BattleSkillConfig::buff_id},
    {"buff_prob", &BattleSkillConfig::buff_prob},
    {"buff_time", &BattleSkillConfig::buff_time},
    {"buff_cycle", &BattleSkillConfig::buff_cycle},
    {"buff_type", &BattleSkillConfig::buff_type},
    {"buff_sub_type", &BattleSkillConfig::buff_sub_type},
    {"buff_overlap", &BattleSkillConfig::buff_overlap},
    {"buff_ad_prop_ex", &BattleSkillConfig::buff_ad_prop_ex},
    {"buff_ap_prop_ex", &BattleSkillConfig::buff_ap_prop_ex},
    {"buff_fixed_dam", &BattleSkillConfig::buff_fixed_dam},
    {"buff_status", &BattleSkillConfig::buff_status},
    {"attri_id1", &BattleSkillConfig::attri_id1},
    {"attri_effect_val1", &BattleSkillConfig::attri_effect_val1},
    {"attri_id2", &BattleSkillConfig::attri_id2},
    {"attri_effect_val2", &BattleSkillConfig::attri_effect_val2},
    {"attri_id3", &BattleSkillConfig::attri_id3},
    {"attri_effect_val3", &BattleSkillConfig::attri_effect_val3},
    {"attri_id4", &BattleSkillConfig::attri_id4},
    {"attri_effect_val4", &BattleSkillConfig::attri_effect_val4},
    {"attri_id5", &BattleSkillConfig::attri_id5},
    {"attri_effect_val5", &BattleSkillConfig::attri_effect_val5},
};

// The step's isWin is an int in the struct but a bool in JSON, so it is left out here and
// converted by hand in readScriptedStep and toJson.
constexpr Field<BattleOneAttack> kStepFields[] = {
    {"attackPlace", &BattleOneAttack::attackPlace},
    {"attackType", &BattleOneAttack::attackType},
    {"skillID", &BattleOneAttack::skillID},
    {"changeHeroPlace", &BattleOneAttack::changeHeroPlace},
};

constexpr Field<BattleHarmValue> kHarmFields[] = {
    {"place", &BattleHarmValue::place},
    {"harmValue", &BattleHarmValue::harmValue},
    {"playerHp", &BattleHarmValue::playerHp},
    {"status", &BattleHarmValue::status},
    {"attachSkillID", &BattleHarmValue::attachSkillID},
    {"suck_hp", &BattleHarmValue::suck_hp},
};

constexpr Field<BattleBuffEffect> kEffectFields[] = {
    {"buffDam", &BattleBuffEffect::buffDam},
    {"buffID", &BattleBuffEffect::buffID},
    {"buffStatus", &BattleBuffEffect::buffStatus},
    {"haveTime", &BattleBuffEffect::haveTime},
    {"buff_overlap_count", &BattleBuffEffect::buff_overlap_count},
};

// A two-argument form of json::getInt, which can also take a fallback value. readFields expects a
// plain pointer to a function of exactly this shape.
int getSigned(const json::Value& object, const char* key) {
    return json::getInt(object, key);
}

// For the numbers that travel unsigned. They are kept as signed ones with the same bits.
int getUnsigned(const json::Value& object, const char* key) {
    // For example, 4294967295 becomes -1 and 7 stays 7.
    return static_cast<int>(json::getUInt(object, key));
}

// Sets every member named in the table, also when its key is absent, so a value that the record
// held before is lost. Callers therefore correct or clamp a member only after this call.
template <class Record, class Fields>
void readFields(const json::Value& object, const Fields& fields, int (*get)(const json::Value&, const char*),
                Record& record) {
    for (const auto& field : fields) record.*field.member = get(object, field.key);
}

// Writes every number of the table, zeros included, into a new object. Callers then add the keys
// that the table cannot hold.
template <class Record, class Fields>
json::Value writeFields(const Record& record, const Fields& fields) {
    json::Value object;
    for (const auto& field : fields) object[field.key] = record.*field.member;
    return object;
}

// The element type is whatever `read` returns. The call inside decltype is never run; it only
// names that type. The order of the JSON list is kept, which matters for steps and fighters alike.
template <class Read>
auto readList(const json::Value& object, std::string_view key, Read read) {
    std::vector<decltype(read(object))> records;
    for (const auto& element : json::elements(object, key)) records.push_back(read(element));
    return records;
}

// The value is created as an array from the start. A default Json::Value is null, so an empty list
// would otherwise be written as null instead of [].
template <class Record, class Write>
json::Value writeList(const std::vector<Record>& records, Write write) {
    json::Value array(Json::arrayValue);
    for (const auto& record : records) array.append(write(record));
    return array;
}

FighterInfo readFighter(const json::Value& value) {
    FighterInfo fighter{.id = json::getInt(value, "id"), .human = json::getBool(value, "human")};
    // This also fills pos, with 0 when the key is absent. The signed read below has to come
    // second: it replaces that value when the key is present, and falls back to -1 when its
    // content is no number.
    readFields(value, kFighterFields, getUnsigned, fighter);
    // A place that cannot be read must not pass for place 0.
    if (json::has(value, "pos")) fighter.pos = json::getInt(value, "pos", -1);
    fighter.base_attri = readBaseAttributes(json::member(value, "base_attri"));
    fighter.skill_attri = readList(value, "skill_attri", readSkillConfig);
    return fighter;
}

json::Value writeSkill(const BattleSkillConfig& skill) {
    auto value = writeFields(skill, kSkillFields);
    value["spec_skill_type"] = static_cast<int>(skill.spec_skill_type);
    value["active_type"] = static_cast<int>(skill.active_type);
    // Most of these are 0, which is what an absent key reads as.
    auto& numbers = value["base_attri"] = json::object();
    // `numbers` refers to the object stored inside `value`, because the assignment above yields
    // its left side, so filling it fills the skill. A skill with only fixed_dam 50 and buff_time 3
    // gets just those two keys here. Negative values are written too, since only 0 is left out.
    for (const auto& field : kSkillNumberFields) {
        if (skill.*field.member != 0) numbers[field.key] = skill.*field.member;
    }
    return value;
}

// A pos of -1 is written as it is and comes back as -1, so a fighter without a readable place does
// not move to place 0 on the way.
json::Value writeFighter(const FighterInfo& fighter) {
    auto value = writeFields(fighter, kFighterFields);
    value["id"] = fighter.id;
    value["human"] = fighter.human;
    value["base_attri"] = writeFields(fighter.base_attri, kAttributeFields);
    value["skill_attri"] = writeList(fighter.skill_attri, writeSkill);
    return value;
}

BattleBuffEffect readEffect(const json::Value& value) {
    BattleBuffEffect effect{.isCopyBuff = json::getBool(value, "isCopyBuff")};
    // Runs after the flag was set by the initializer. The table does not name isCopyBuff, so the
    // flag is not overwritten.
    readFields(value, kEffectFields, getSigned, effect);
    return effect;
}

json::Value writeEffect(const BattleBuffEffect& effect) {
    auto value = writeFields(effect, kEffectFields);
    value["isCopyBuff"] = effect.isCopyBuff;
    return value;
}

BattleHarmValue readHarm(const json::Value& value) {
    BattleHarmValue harm{.buffEffectArray = readList(value, "buffEffectArray", readEffect)};
    readFields(value, kHarmFields, getSigned, harm);
    // Has to follow readFields, which sets playerHp from the JSON. A recorded -35 becomes 0, while
    // 120 stays 120.
    harm.playerHp = std::max(harm.playerHp, 0);
    return harm;
}

json::Value writeHarm(const BattleHarmValue& harm) {
    auto value = writeFields(harm, kHarmFields);
    value["buffEffectArray"] = writeList(harm.buffEffectArray, writeEffect);
    return value;
}

}  // namespace

BattleInfo readBattleInfo(const json::Value& value) {
    return {.random_factor = json::getUInt(value, "random_factor"),
            .attackers = readList(value, "att_player_attri", readFighter),
            .defenders = readList(value, "def_player_attri", readFighter)};
}

// Writes the three keys that readBattleInfo takes, so the fighters keep their sides and their
// order.
json::Value toJson(const BattleInfo& info) {
    return json::object({{"random_factor", info.random_factor},
                         {"att_player_attri", writeList(info.attackers, writeFighter)},
                         {"def_player_attri", writeList(info.defenders, writeFighter)}});
}

BaseAttributes readBaseAttributes(const json::Value& value) {
    BaseAttributes attributes;
    readFields(value, kAttributeFields, getSigned, attributes);
    return attributes;
}

// Gathers one flat struct from two levels of JSON: identity, targets and timing from the skill
// itself, damage and buff numbers from its nested "base_attri".
BattleSkillConfig readSkillConfig(const json::Value& value) {
    BattleSkillConfig skill{.active_type = static_cast<ActiveType>(getUnsigned(value, "active_type")),
                            .spec_skill_type = static_cast<SpecType>(getUnsigned(value, "spec_skill_type"))};
    readFields(value, kSkillFields, getUnsigned, skill);
    // Signed, unlike the line before, because effect values may be negative: an attri_effect_val1
    // of -20 stays -20.
    readFields(json::member(value, "base_attri"), kSkillNumberFields, getSigned, skill);
    return skill;
}

BattleOneAttack readScriptedStep(const json::Value& value) {
    BattleOneAttack step{.delayTime = json::getFloat(value, "delayTime"),
                         .attackArray = readList(value, "attackArray", readHarm),
                         .isChangeHero = json::getBool(value, "isChangeHero"),
                         .isWin = json::getBool(value, "isWin") ? 1 : 0};
    // The initializer above has already set the flags, the delay and the harms. None of them is in
    // the table, so this call leaves them alone.
    readFields(value, kStepFields, getSigned, step);
    return step;
}

json::Value toJson(const BattleOneAttack& step) {
    auto value = writeFields(step, kStepFields);
    value["delayTime"] = step.delayTime;
    value["isChangeHero"] = step.isChangeHero;
    // Turns the int back into a bool. Any value but 0 is written as true and is read back as 1, so
    // an isWin of 2 does not survive the round trip.
    value["isWin"] = step.isWin != 0;
    value["attackArray"] = writeList(step.attackArray, writeHarm);
    return value;
}
