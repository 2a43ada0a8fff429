#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/player/SkillMes.h"

// One hero: the player's own, another player's, or one that is only shown. Scripts know the fields by these names.
class Hero : public engine::Object {
public:
    static constexpr int kStageSlots = 3;
    static constexpr int kSkillSlots = 6;
    static constexpr int kOffStage = -1;
    static constexpr int kNotInBag = -1;

    static Hero* create();
    static Hero* create(const Json::Value& value);

    // Id, level, experience, skills and love keep their values when their keys are missing.
    void initWithJson(const Json::Value& value);
    // How a request names this hero.
    Json::Value convertToJson() const;
    // The skill records are shared, not duplicated.
    void copyAllDataFromHero(const Hero* other);

    SkillMes* getSkillBySkillPos(int slot) const;
    SkillMes* getSkillBySkillID(int skillId) const;
    void setNewSkills(const Json::Value& skills);

    bool isOnStage() const { return m_posOnStage >= 0; }
    bool isLinked() const;
    // How many of its link bonuses its evolution has opened.
    int activeLinkSkillLevel() const { return linkSkillLevel(m_id, m_evolutionLevel); }
    static int linkSkillLevel(int heroId, int evolutionLevel);
    // Whether it may be sold, converted or consumed, and if not, why.
    bool canBeRemoved() const;
    std::string canNotBeRemoveAlertText() const;
    bool canBreak() const;

    int m_id = 0;  // the row of the hero table
    int m_level = 0;
    std::int64_t m_exp = 0;
    std::vector<engine::RefPtr<SkillMes>> m_skills;
    int m_loveLevel = 0;
    std::int64_t m_loveTotalExp = 0;
    int m_evolutionLevel = 0;
    int m_posOnStage = kOffStage;
    int bp_pos = kNotInBag;  // its identity in requests and answers; changes when heroes before it leave the bag
    bool learning = false;   // in the church
};

using Heroes = std::vector<engine::RefPtr<Hero>>;
