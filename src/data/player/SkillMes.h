#pragma once

#include <json/value.h>

#include "engine/core/RefPtr.h"

enum class SkillStatus : int {
    Own = 1,            // in a hero's slot: a skill of its own
    Open = 2,           // in the backpack: can be placed. In a hero's slot: takes a backpack skill
    Locked = 3,         // cannot be placed, or cannot take a skill, yet
    OwnProfession = 4,  // the same as Own
};

// One skill, in the player's skill backpack or in one of a hero's six slots.
class SkillMes : public engine::Object {
public:
    static SkillMes* create();
    // Read with its status.
    static SkillMes* create(const Json::Value& value);

    void initWithJsonValue(const Json::Value& value, bool withStatus);
    Json::Value createJson() const;

    bool isOwn() const { return m_status == SkillStatus::Own || m_status == SkillStatus::OwnProfession; }

    int m_skillId = 0;  // every level has an id of its own; 0 in an empty slot
    int m_level = 0;
    int m_exp = 0;  // over all levels
    SkillStatus m_status = SkillStatus::Open;
    int m_pos = 0;    // the hero's slot
    int m_bpPos = 0;  // the place in the backpack; in an open slot, that of the skill placed there
};
