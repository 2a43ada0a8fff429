#pragma once

#include "engine/scene/Node.h"

/// The payload of Event::SkillStarted: the skill whose icon flashes, and for which place.
class SkillIcon : public engine::Node {
public:
    static SkillIcon* create(int skillID = 0, int place = 0) { return engine::make<SkillIcon>(skillID, place); }

    SkillIcon(int skillID, int place) : m_skillID(skillID), m_place(place) {}

    int m_skillID;
    int m_place;
};
