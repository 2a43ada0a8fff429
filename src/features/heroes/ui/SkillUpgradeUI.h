#pragma once

#include "toolkit/Screen.h"

class SkillBottleUI;
class VNLabel;

/// Pours skill potions into one skill: a backpack skill, or the special skill of a hero in the bag.
class SkillUpgradeUI : public Screen {
public:
    /// The hero position that names a backpack skill.
    static constexpr int kBackpackSkill = -100;

    static SkillUpgradeUI* create();
    SkillUpgradeUI();
    ~SkillUpgradeUI() override;

    /// `heroPos` is kBackpackSkill, or the bag position of the hero whose special skill it is.
    void setID(int skillId, int heroPos);

    int m_heroPos = kBackpackSkill;

private:
    void build();
    void updateSkillAll();
    void matchSkill(int skillId);
    void pour();
    void update(float seconds) override;
    void sendMesUpgradeOver();
    void skillUpgradeCall(int bagPos);
    void specialSkillUpgradeCall(engine::Object* payload);
    void celebrate();
    void close();

    int m_shownId = 0;
    int m_targetId = 0;
    int m_expInRow = 0;
    int m_needExp = 0;
    int m_level = 0;
    int m_poured = 0;
    int m_available = 0;
    int m_loadedPool = 0;
    bool m_animating = false;
    float m_percent = 0;
    int m_targetPercent = 0;
    SkillBottleUI* m_bottle = nullptr;
    VNLabel* m_nowEffect = nullptr;
    VNLabel* m_nextEffect = nullptr;
    Skeleton* m_levelUpEffect = nullptr;
};
