/*
 * Loads the skill records and answers questions about a skill by its ID. Questions about looks and
 * timing go from the skill to its animation through aniID, and from there to the buff through
 * buffID. Those records belong to the animation and buff managers, so their tables must be loaded
 * before such answers mean anything. A skill without an animation is answered from a blank record.
 */
#include "data/tables/SkillConfigManager.h"

#include <algorithm>

#include "data/tables/SkillLookTables.h"
#include "data/tables/TableRow.h"

namespace {

SkillConfig readSkill(TableRow row) {
    return {
        .ID = row.i32("ID"),
        .aniID = row.i32("aniID"),
        .name = row.text("name"),
        .description = row.text("description"),
        .iconImage = row.text("iconImage"),
        .level = row.u8("level"),
        .skillLaunch = row.text("skillLaunch"),
        .skillDelayTime = row.text("skillDelayTime"),
        .skillBottleImage = row.text("skillBottleImage"),
        .skillBottleWater = row.text("skillBottleWater"),
        .nextSkillID = row.i32("nextSkillID"),
        .upNeedExp = row.i32("upNeedExp"),
        .totalCostExp = row.i32("totalCostExp"),
        .skillType = row.i32("skillType"),
        .skillSeriesText = row.text("skillSeriesText"),
        .seriesLabel = row.text("seriesLabel"),
        .colorJson = row["colorJson"].json(),
        .matchOtherSkill1 = row.i32("matchOtherSkill1"),
        .matchOtherSkill2 = row.i32("matchOtherSkill2"),
        .matchOtherSkill3 = row.i32("matchOtherSkill3"),
        .c_specType = row.u8("c_specType"),
    };
}

}  // namespace

// Looked up on each call rather than stored, so skills can be loaded before animations.
const SkillAniConfig* SkillConfig::animation() const {
    return SkillAniConfigManager::GetInstance()->getConfigByID(aniID);
}

void SkillConfigManager::loadingConfig() {
    // The list is appended to below, so without this a second load would list the skills twice.
    m_rows.clear();
    readRows("SkillConfig.json",
             [this](TableRow row) { m_rows.push_back(&m_skills.put(row.i32("ID"), readSkill(row))); });
}

int SkillConfigManager::getMaxLevelBySkillID(int id) const {
    // Counts the records of the family, which equals the highest level as long as each level from
    // 1 up has one record: 1201, 1202 and 1203 give 3.
    const auto inFamily = [id](const SkillConfig& skill) { return skillFamily(skill.ID) == skillFamily(id); };
    return static_cast<int>(std::ranges::count_if(m_skills, inFamily));
}

const SkillAniConfig* SkillConfigManager::getSkillAnimation(int id) const {
    const SkillConfig* skill = m_skills.find(id);
    return skill ? skill->animation() : nullptr;
}

const SkillAniConfig* SkillConfigManager::getSkillAniByAniID(int aniId) const {
    return SkillAniConfigManager::GetInstance()->getConfigByID(aniId);
}

const SkillAniConfig& SkillConfigManager::animationOrBlank(int id) const {
    // Static, so the returned reference stays valid after the call.
    static const SkillAniConfig blank;
    const SkillAniConfig* animation = getSkillAnimation(id);
    return animation ? *animation : blank;
}

int SkillConfigManager::getAniIDBySkillID(int id) const {
    return animationOrBlank(id).ID;
}

int SkillConfigManager::getActionIDBySkillID(int id) const {
    return animationOrBlank(id).actionID;
}

int SkillConfigManager::getBeAttackedActionID(int id) const {
    return animationOrBlank(id).beAttackActionID;
}

int SkillConfigManager::getStartActionBySkillID(int id) const {
    return animationOrBlank(id).start.action;
}

float SkillConfigManager::getAttackTime(int id) const {
    return animationOrBlank(id).attackTime;
}

float SkillConfigManager::getPauseTime(int id) const {
    return animationOrBlank(id).pauseTime;
}

bool SkillConfigManager::isBuff(int id) const {
    const SkillBuffConfig* buff = animationOrBlank(id).buffConfig();
    // A record with ID 0 counts as no buff, even if the table holds one.
    return buff && buff->ID != 0;
}

float SkillConfigManager::getBuffTime(int id) const {
    const SkillAniConfig* animation = getSkillAnimation(id);
    // Reads the delay by buffID without asking isBuff first.
    return animation ? SkillBuffConfigManager::GetInstance()->getDelayTimesByID(animation->buffID) : 0;
}

std::string SkillConfigManager::getBuffIconImage(int id) const {
    // isBuff has already found the buff record, so the pointer followed here is not null.
    return isBuff(id) ? animationOrBlank(id).buffConfig()->iconName : "";
}

void SkillShowUIConfigManager::loadingConfig() {
    readRows("SkillShowUIConfig.json", [this](TableRow row) {
        // The special type itself is the key under which getDis finds the text.
        m_texts.put(row.u8("skillSpeType"), {.skillSpeType = row.u8("skillSpeType"), .desText = row.text("desText")});
    });
}
