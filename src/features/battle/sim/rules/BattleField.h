#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "features/battle/sim/rules/BattleInfo.h"
#include "features/battle/sim/rules/BattlePlayer.h"
#include "features/battle/sim/rules/Places.h"
#include "features/battle/sim/rules/SkillConfigs.h"

class BattleControl;

/// What the attribute panel shows of a fighter: its values before any skill changed them.
struct HeroShowAttri {
    int hp = 0;
    int ad = 0;
    int def = 0;
    int dod_prob = 0;
    int crit_prob = 0;
    int skill_speed = 0;
    int tenacity = 0;
    int hit_rate = 0;
    int def_pen = 0;
    int battle_index = 0;
    int ev_level = 0;
    int level = 0;
};

/// The fighters of a battle and the numbers of their skills.
class BattleField {
public:
    /// Replaces the fighters and starts `control` on them. False, with nothing changed, when the battle cannot be
    /// fought.
    bool setUp(const BattleInfo& info, BattleControl& control);

    /// Whether the fighters stand as setUp() lets them: someone on each side, each in a place of that side. Before
    /// the first setUp() nobody does.
    bool canBeFought() const;
    /// In the order sent.
    std::vector<BattlePlayer>& getAllPlayer() { return m_allPlayer; }
    /// Null for an empty place.
    BattlePlayer* getPlayer(int place);
    const HeroShowAttri* getHeroattri(int place) const;

    /// One set of numbers serves both sides: the last one sent.
    const BattleSkillConfig* findSkill(int skillID) const { return m_skillConfigs.find(skillID); }
    /// An unknown skill has no numbers and does nothing.
    const BattleSkillConfig& skill(int skillID) const {
        static constexpr BattleSkillConfig kBlank;
        const auto* found = findSkill(skillID);
        return found ? *found : kBlank;
    }
    /// The one skill that the side of `place` casts for this type, or null.
    const BattleSkillConfig* getSkillConfigByType(SpecType type, int place) const;

    /// The skills whose animations the battle may have loaded, each once.
    const std::vector<int>& getBattlUseSkillID() const { return m_battleUseSkillID; }
    void addOneSkillAni(int skillID);
    void clearUsedSkills() { m_battleUseSkillID.clear(); }

private:
    using SkillsByType = std::map<SpecType, BattleSkillConfig>;

    void addBattlePlayer(const FighterInfo& info);
    void addSkill(BattlePlayer& fighter, BattleSkillConfig config);
    void makeSureAllSkillMax();

    std::vector<BattlePlayer> m_allPlayer;
    std::array<std::optional<HeroShowAttri>, kPlaceCount> m_heroAttriDic;
    SkillConfigs m_skillConfigs;
    SkillsByType m_attackerSkillByType;
    SkillsByType m_defenderSkillByType;
    std::vector<int> m_battleUseSkillID;
};
