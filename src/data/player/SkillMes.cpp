/*
 * Reads and writes one skill record, for a hero's slot or the backpack, and fills in a level the
 * server left out.
 */
#include "data/player/SkillMes.h"

#include "base/Json.h"
#include "data/tables/SkillConfigManager.h"

SkillMes* SkillMes::create() {
    return engine::make<SkillMes>();
}

SkillMes* SkillMes::create(const Json::Value& value) {
    SkillMes* skill = create();
    skill->initWithJsonValue(value, true);
    return skill;
}

void SkillMes::initWithJsonValue(const Json::Value& value, bool withStatus) {
    m_skillId = json::getInt(value, "skill_id");
    m_level = json::getInt(value, "level");
    // Every level has its own id, so the id alone is enough to find the level. An empty slot, with
    // id 0, is not looked up and stays at level 0.
    if (m_skillId != 0 && m_level == 0) m_level = SkillConfigManager::getInstance()->getLevel(m_skillId);
    m_exp = static_cast<int>(json::getInt64(value, "exp"));
    // Without withStatus the record keeps the status it had.
    if (withStatus) m_status = static_cast<SkillStatus>(json::getInt(value, "status"));
    m_pos = json::getInt(value, "pos");
    m_bpPos = json::getInt(value, "bp_pos");
}

Json::Value SkillMes::createJson() const {
    return json::object({{"skill_id", m_skillId},
                         {"level", m_level},
                         {"exp", std::to_string(m_exp)},
                         {"status", static_cast<int>(m_status)},
                         {"pos", m_pos},
                         {"bp_pos", m_bpPos}});
}
