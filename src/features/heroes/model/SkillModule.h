#pragma once

#include <map>
#include <vector>

#include "base/Notifications.h"
#include "data/player/NewMarks.h"
#include "data/player/SkillMes.h"

class Hero;

// The payload of Event::SpecialSkillUpgraded.
class SkillSpecialUpgradeCall : public engine::Object {
public:
    SkillSpecialUpgradeCall(int heroPos, int skillId) : m_heroPos(heroPos), m_skillId(skillId) {}

    int m_heroPos;  // the hero's bp_pos
    int m_skillId;  // the id that the skill has now
};

// The player's skill backpack, the potions that upgrade skills, and the requests that place, upgrade and refresh them.
class SkillModule : public Model<SkillModule> {
public:
    using Skills = std::vector<engine::RefPtr<SkillMes>>;

    static constexpr int kRefreshPrice = 20;  // diamonds, when there is no refresh stone

    // In the order in which the server first listed them.
    const Skills& getPlayerAllSkill() const { return m_playerAllSkill; }
    // Null, or 0, when the backpack has no such skill.
    SkillMes* getPlayerSkillByPos(int bagPos) const;
    SkillMes* getPlayerSkillBySkillID(int skillId) const;
    int getExpBySkillID(int skillId) const;
    // How many were open in the last full list.
    int getCanUseSkillNum() const { return m_canUseSkillNum; }

    // Those that the last reload or refresh found newly opened.
    const Skills& getNewSkillArray() const { return m_newSkillArray; }
    // By bp_pos.
    const NewMarks& getNewSkillOpen() const { return m_newSkillOpen; }
    bool getHasNewSkillExp() const { return m_hasNewSkillExp; }
    void setHasNewSkillExp(bool value) { m_hasNewSkillExp = value; }

    int getTotalPotionNum() const { return m_totalPotionNum; }
    // Sets the total; it does not add to it.
    void addTotalPotionNum(int total) { m_totalPotionNum = total; }
    int countRefreshStones() const;

    // Replaces every record.
    void sendMesGetPlayerAllSkill();
    // Another role signed in: no skill is marked new. The skills themselves come with the login.
    void forgetRole() {
        m_newSkillArray.clear();
        m_newSkillOpen.clear();
        m_hasNewSkillExp = false;
    }
    // Keeps the records and notes which of them have opened.
    void upgradeGetAllSkill();
    void sendMesMoveSkill(int skillId, bool takeOff, int destPos, int heroStagePos);
    // The two ids are equal when the experience does not reach the next level.
    void sendMesSkillUpgrade(int skillId, int upgradedSkillId, int consumedExp);
    void sendMesSpecialSkillUpgrade(int consumedExp, int heroPos);
    void sendMesRefresh();

private:
    friend Singleton;
    SkillModule();

    void onSkillList(engine::Object* payload);
    void moveSkillCallBack(engine::Object* payload);
    void onUpgraded(engine::Object* payload);
    void onSpecialUpgraded(engine::Object* payload);
    void onRefreshed(engine::Object* payload);
    void mergeSkill(const Json::Value& record);
    void reportGuideSteps(const Hero& hero) const;
    void markNewSkill(int bagPos);

    Skills m_playerAllSkill;
    std::map<int, engine::RefPtr<SkillMes>> m_skillsById;
    Skills m_newSkillArray;
    NewMarks m_newSkillOpen;
    bool m_hasNewSkillExp = false;
    int m_canUseSkillNum = 0;
    int m_totalPotionNum = 0;
    int m_moveHeroPos = 0;  // the place in the line-up that the last move named
    bool m_isUpgradeGet = false;
};
