#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

// How skills and buffs look in battle.

/// One animation of a skill or a buff. The file's keys carry the phase's prefix: `res` of the start phase is
/// "startAniRes".
struct AnimationPhase {
    int type = 0;
    std::string name;
    std::string res;  ///< its sheets under "res/Animation/SkillAnimation/", separated by commas
    float playTime = 0;
    std::string jsonName;  ///< its skeleton file in the same folder
    int place = 0;
    std::string sound;
    int action = 0;
    int index = 0;
    int flip = 0;  ///< 0 or 1; the attack phase keeps the file's number

    /// Loads the sheets, then the skeleton.
    void load() const;
    void unload() const;
};

/// Appends the pieces between the delimiters, empty ones included.
void splitByDelimiter(std::string_view text, std::string_view delimiter, std::vector<std::string>& pieces);

struct SkillBuffConfig {
    int ID = 0;
    std::string iconName;
    int aniType = 0;
    float delayTime = 0;
    std::string aniName;
    std::string buffbg;
    AnimationPhase buff;
    std::string buffText;

    void addBuffAni() const { buff.load(); }
    void removeBuffAni() const { buff.unload(); }
};

class SkillBuffConfigManager : public ConfigManager<SkillBuffConfigManager> {
public:
    void loadingConfig() override;
    void removeAllConfig() { m_buffs.clear(); }

    const SkillBuffConfig* getSkillConfigBySkillID(int buffId) const { return m_buffs.find(buffId); }
    float getDelayTimesByID(int buffId) const { return m_buffs.orBlank(buffId).delayTime; }
    const std::string& getbuffIconByID(int buffId) const { return m_buffs.orBlank(buffId).iconName; }
    const std::string& getBuffbg(int buffId) const { return m_buffs.orBlank(buffId).buffbg; }
    float getAniPlayTime(int buffId) const { return m_buffs.orBlank(buffId).buff.playTime; }
    int getAction(int buffId) const { return m_buffs.orBlank(buffId).buff.action; }

private:
    IdTable<SkillBuffConfig> m_buffs;
};

struct SkillAniConfig {
    int ID = 0;
    AnimationPhase bg;
    AnimationPhase start;
    AnimationPhase move;
    AnimationPhase attack;
    std::string attackQuickSound;
    int buffID = 0;
    int linkBuffID = 0;
    int linkBuffState = 0;
    float attackTime = 0;      ///< seconds
    float pauseTime = 0;       ///< seconds
    int actionID = 0;          ///< the motion of the attacker's card
    int beAttackActionID = 0;  ///< the motion of the target's card

    /// The records of buffID and linkBuffID, or null.
    const SkillBuffConfig* buffConfig() const;
    const SkillBuffConfig* linkBuffConfig() const;

    void addStartAni() const { start.load(); }
    void removeStartAni() const { start.unload(); }
    void addMoveAni() const { move.load(); }
    void removeMoveAni() const { move.unload(); }
    void addAttackAni() const { attack.load(); }
    void removeAttackAni() const { attack.unload(); }
};

class SkillAniConfigManager : public ConfigManager<SkillAniConfigManager> {
public:
    void loadingConfig() override;
    void removeAllConfig() { m_animations.clear(); }

    const IdTable<SkillAniConfig>& all() const { return m_animations; }
    const SkillAniConfig* getConfigByID(int aniId) const { return m_animations.find(aniId); }
    float getAttackedTime(int aniId) const { return m_animations.orBlank(aniId).attackTime; }
    float getPauseTime(int aniId) const { return m_animations.orBlank(aniId).pauseTime; }

private:
    IdTable<SkillAniConfig> m_animations;
};
