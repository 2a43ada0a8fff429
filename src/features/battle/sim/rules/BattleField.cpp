/*
 * Turns a battle description into live fighters and two maps of skill numbers, one for each side.
 * setUp() adds the attackers, then the defenders; a fighter gets its attributes, a copy of them
 * for the panel and its skills, and each skill also competes for its type's entry in the map of
 * its side. The control starts on the fighters while they still hold their own skills, and only
 * then does the side's choice replace them. getPlayer() and getSkillConfigByType() return pointers
 * into containers that the next successful setUp() clears.
 */
#include "features/battle/sim/rules/BattleField.h"

#include <algorithm>

#include "features/battle/sim/rules/BattleControl.h"

namespace {

void setAttributes(BattlePlayer& fighter, const BaseAttributes& base) {
    fighter.sethp(base.hp);
    fighter.setnowHp(base.hp);
    fighter.setad(base.ad);
    fighter.setdef(base.def);
    fighter.setdef_pen(base.def_pen);
    // Integer division drops the last digit: 1234 sent becomes 123, and the panel shows the
    // divided value too.
    fighter.setskill_speed(base.skill_speed / 10);
    fighter.setdod_prob(base.dod_prob);
    fighter.setcrit_prob(base.crit_prob);
    fighter.setcrit_prop(base.crit_prop);
    fighter.setsuck_prob(base.suck_prob);
    fighter.setsuck_prop(base.suck_prop);
    fighter.setstun_res_prob(base.stun_res_prob);
    fighter.setblind_res_prob(base.blind_res_prob);
    fighter.setcurse_res_prob(base.curse_res_prob);
    fighter.setsilent_res_prob(base.silent_res_prob);
    fighter.setall_res_prob(base.all_res_prob);
    fighter.setdec_physi_prob(base.dec_physi_prob);
    fighter.setdec_physi_prop(base.dec_physi_prop);
    fighter.setdec_physi_dam(base.dec_physi_dam);
    fighter.sethit_rate(base.hit_rate);
    fighter.settenacity(base.tenacity);
}

HeroShowAttri panelValues(const BattlePlayer& fighter, const FighterInfo& info) {
    return {.hp = fighter.gethp(),
            .ad = fighter.getad(),
            .def = fighter.getdef(),
            .dod_prob = fighter.getdod_prob(),
            .crit_prob = fighter.getcrit_prob(),
            .skill_speed = fighter.getskill_speed(),
            .tenacity = fighter.gettenacity(),
            .hit_rate = fighter.gethit_rate(),
            .def_pen = fighter.getdef_pen(),
            .battle_index = info.battle_index,
            .ev_level = info.ev_level,
            .level = info.level};
}

// isUsed and castCount keep their defaults, so an item built anew counts as not yet cast.
SkillItem itemOf(const BattleSkillConfig& config) {
    return {.skillID = config.skill_id,
            .castLimit = config.show_limit_times,
            .specSkillType = config.spec_skill_type,
            .skillLevel = config.level};
}

}  // namespace

bool BattleField::setUp(const BattleInfo& info, BattleControl& control) {
    // Must come first: addBattlePlayer() uses pos as an array index without a test of its own and
    // relies on the ranges checked here.
    if (!info.canBeFought()) return false;

    m_allPlayer.clear();
    m_skillConfigs.clear();
    m_attackerSkillByType.clear();
    m_defenderSkillByType.clear();
    for (const auto& fighter : info.attackers) addBattlePlayer(fighter);
    for (const auto& fighter : info.defenders) addBattlePlayer(fighter);

    // Passive skills count at the fighter's own level, so the control must see them before they are redirected.
    control.addBattleCard(*this, info.random_factor);
    makeSureAllSkillMax();
    return true;
}

bool BattleField::canBeFought() const {
    const auto onSide = [this](bool defenders) {
        return std::ranges::any_of(m_allPlayer, [&](const BattlePlayer& fighter) {
            const int place = fighter.getcardPlace();
            return place >= 0 && place < kPlaceCount && isDefenderPlace(place) == defenders;
        });
    };
    // With no fighters this is true, so it is the two onSide() tests that turn an empty field
    // down.
    const bool allPlaced = std::ranges::all_of(m_allPlayer, [](const BattlePlayer& fighter) {
        return fighter.getcardPlace() >= 0 && fighter.getcardPlace() < kPlaceCount;
    });
    return allPlaced && onSide(false) && onSide(true);
}

void BattleField::addBattlePlayer(const FighterInfo& info) {
    auto& fighter = m_allPlayer.emplace_back();
    // The place is set before the skills are added, because addSkill() reads it to pick the side.
    fighter.setcardPlace(info.pos);
    fighter.setcardID(info.id);
    fighter.human = info.human;
    setAttributes(fighter, info.base_attri);
    m_heroAttriDic[info.pos] = panelValues(fighter, info);
    for (const auto& config : info.skill_attri) addSkill(fighter, config);
}

void BattleField::addSkill(BattlePlayer& fighter, BattleSkillConfig config) {
    if (config.show_limit_times == 0) config.show_limit_times = BattleSkillConfig::kNoLimit;
    addOneSkillAni(config.skill_id);

    // Of each type the attackers keep their highest level, the defenders their lowest.
    const bool defends = isDefenderPlace(fighter.getcardPlace());
    auto& byType = defends ? m_defenderSkillByType : m_attackerSkillByType;
    // try_emplace() inserts only a type that is new and otherwise yields the entry already there.
    // On a tie the first one sent stays: from levels 3, 5 and 5 the attackers keep the first 5,
    // the defenders the 3.
    auto& kept = byType.try_emplace(config.spec_skill_type, config).first->second;
    if (defends ? kept.level > config.level : kept.level < config.level) kept = config;

    m_skillConfigs.store(config);
    // The normal attack is stored and competes by type like the others, but gets no item to cast.
    if (config.skill_id != kNormalAttackID) fighter.skillItemArray.push_back(itemOf(config));
}

void BattleField::makeSureAllSkillMax() {
    for (auto& fighter : m_allPlayer) {
        for (auto& item : fighter.skillItemArray) {
            // The result is dereferenced untested, relying on addSkill() having entered the item's
            // type for this side. Two attackers with levels 3 and 5 of one type both end up with
            // the level 5 skill, its ID and its limit.
            item = itemOf(*getSkillConfigByType(item.specSkillType, fighter.getcardPlace()));
        }
    }
}

BattlePlayer* BattleField::getPlayer(int place) {
    for (auto& fighter : m_allPlayer) {
        if (fighter.getcardPlace() == place) return &fighter;
    }
    return nullptr;
}

const HeroShowAttri* BattleField::getHeroattri(int place) const {
    // The bounds are tested before the array is indexed.
    return place >= 0 && place < kPlaceCount && m_heroAttriDic[place] ? &*m_heroAttriDic[place] : nullptr;
}

const BattleSkillConfig* BattleField::getSkillConfigByType(SpecType type, int place) const {
    const auto& byType = isDefenderPlace(place) ? m_defenderSkillByType : m_attackerSkillByType;
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : &found->second;
}

void BattleField::addOneSkillAni(int skillID) {
    if (std::find(m_battleUseSkillID.begin(), m_battleUseSkillID.end(), skillID) == m_battleUseSkillID.end()) {
        m_battleUseSkillID.push_back(skillID);
    }
}
