/*
 * Declares the skill records, the manager that owns them, and the texts for special skill types.
 * The manager keeps one table for lookup by ID and a list of pointers into it for file order. Its
 * simple getters read the skill record, while those for actions, times and buffs follow aniID into
 * the animation table.
 */
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

// A forward declaration is enough here, since the header uses the type only through pointers and
// references.
struct SkillAniConfig;

/// One level of a skill.
struct SkillConfig {
    int ID = 0;
    // Key into the animation table; several skills may share one.
    int aniID = 0;
    std::string name;
    std::string description;
    std::string iconImage;
    int level = 0;
    std::string skillLaunch;
    std::string skillDelayTime;
    std::string skillBottleImage;
    std::string skillBottleWater;
    int nextSkillID = 0;
    int upNeedExp = 0;
    int totalCostExp = 0;
    int skillType = 0;
    std::string skillSeriesText;
    std::string seriesLabel;
    Json::Value colorJson;
    int matchOtherSkill1 = 0;
    int matchOtherSkill2 = 0;
    int matchOtherSkill3 = 0;
    int c_specType = 0;

    /// The record of aniID, or null.
    const SkillAniConfig* animation() const;
};

/// The same for all the levels of one skill.
constexpr int skillFamily(int skillId) {
    // Drops the last two digits: 1203 and 1204 both give 12. Levels of one skill must therefore
    // stay within the same hundred.
    return skillId / 100;
}

class SkillConfigManager : public ConfigManager<SkillConfigManager> {
public:
    void loadingConfig() override;

    const SkillConfig* getSkillConfigBySkillID(int id) const { return m_skills.find(id); }
    /// In file order.
    const std::vector<const SkillConfig*>& getSkillArray() const { return m_rows; }

    // The strings come back by reference, so copy one that has to outlive a reload.
    const std::string& getName(int id) const { return m_skills.orBlank(id).name; }
    const std::string& getDescribe(int id) const { return m_skills.orBlank(id).description; }
    const std::string& getIconName(int id) const { return m_skills.orBlank(id).iconImage; }
    int getLevel(int id) const { return m_skills.orBlank(id).level; }
    int getSkillType(int id) const { return m_skills.orBlank(id).skillType; }
    int getMaxLevelBySkillID(int id) const;

    const SkillAniConfig* getSkillAnimation(int id) const;
    const SkillAniConfig* getSkillAniByAniID(int aniId) const;
    int getAniIDBySkillID(int id) const;
    int getActionIDBySkillID(int id) const;
    int getBeAttackedActionID(int id) const;
    int getStartActionBySkillID(int id) const;
    float getAttackTime(int id) const;
    float getPauseTime(int id) const;

    bool isBuff(int id) const;
    float getBuffTime(int id) const;
    std::string getBuffIconImage(int id) const;

private:
    // Lets the getters read a field without a null check; a missing animation gives the field's
    // default.
    const SkillAniConfig& animationOrBlank(int id) const;

    IdTable<SkillConfig> m_skills;
    // Points at records owned by m_skills, so it is only good while they stay in place.
    std::vector<const SkillConfig*> m_rows;
};

struct SkillShowUIConfig {
    int skillSpeType = 0;
    std::string desText;
};

/// What the skill preview says about each special skill type.
class SkillShowUIConfigManager : public ConfigManager<SkillShowUIConfigManager> {
public:
    void loadingConfig() override;
    void removeConfig() { m_texts.clear(); }

    const std::string& getDis(int skillSpeType) const { return m_texts.orBlank(skillSpeType).desText; }

private:
    IdTable<SkillShowUIConfig> m_texts;
};
