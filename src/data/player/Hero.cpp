/*
 * Keeps one hero's state, reads it from server JSON and answers the questions screens ask before
 * they change a hero. Answers may be partial, so part of the fields survive a missing key. Whether
 * a hero is linked is not stored here but asked through the data hooks, and quality, link bonuses
 * and breaking come from tables by hero id.
 */
#include "data/player/Hero.h"

#include <algorithm>

#include "base/Json.h"
#include "data/DataHooks.h"
#include "data/tables/ChurchTables.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/LocalizedStrings.h"

namespace {

constexpr int kBreakableQuality = 4;
constexpr int kSecondLinkBonusEvolution = 2;
constexpr int kAllLinkBonusesEvolution = 5;

}  // namespace

Hero* Hero::create() {
    return engine::make<Hero>();
}

Hero* Hero::create(const Json::Value& value) {
    Hero* hero = create();
    hero->initWithJson(value);
    return hero;
}

void Hero::initWithJson(const Json::Value& value) {
    m_id = json::getInt(value, "pro_id", m_id);
    m_exp = json::getInt64(value, "exp", m_exp);
    m_level = json::getInt(value, "level", m_level);
    // Without an array the old skills stay, while an empty array clears them.
    if (const auto& skills = json::member(value, "skill"); skills.isArray()) setNewSkills(skills);
    // Position, bag place, learning and evolution have no fallback to the old value, so even a
    // partial answer overwrites them.
    m_posOnStage = json::getInt(value, "pos");
    bp_pos = json::getInt(value, "bp_pos");
    m_loveLevel = json::getInt(value, "heart_level", m_loveLevel);
    m_loveTotalExp = json::getInt64(value, "heart_exp", m_loveTotalExp);
    learning = json::getBool(value, "learning");
    m_evolutionLevel = json::getInt(value, "evo_level");
}

Json::Value Hero::convertToJson() const {
    return json::object({{"pro_id", m_id}, {"bp_pos", bp_pos}, {"pos", m_posOnStage}});
}

// A field added to the class must be added here too. As the skill records are shared, a change to
// one shows in both heroes, but setNewSkills() on one only replaces its own list.
void Hero::copyAllDataFromHero(const Hero* other) {
    m_id = other->m_id;
    m_exp = other->m_exp;
    m_level = other->m_level;
    m_skills = other->m_skills;
    m_posOnStage = other->m_posOnStage;
    bp_pos = other->bp_pos;
    m_loveLevel = other->m_loveLevel;
    m_loveTotalExp = other->m_loveTotalExp;
    learning = other->learning;
    m_evolutionLevel = other->m_evolutionLevel;
}

SkillMes* Hero::getSkillBySkillPos(int slot) const {
    // The search compares m_pos through the smart pointers, as a member projection dereferences
    // them. The first match wins.
    const auto found = std::ranges::find(m_skills, slot, &SkillMes::m_pos);
    return found != m_skills.end() ? found->get() : nullptr;
}

SkillMes* Hero::getSkillBySkillID(int skillId) const {
    const auto found = std::ranges::find(m_skills, skillId, &SkillMes::m_skillId);
    return found != m_skills.end() ? found->get() : nullptr;
}

void Hero::setNewSkills(const Json::Value& skills) {
    m_skills.clear();
    for (const auto& skill : json::elements(skills)) m_skills.push_back(SkillMes::create(skill));
}

bool Hero::isLinked() const {
    return dataHooks().isHeroLinked(this);
}

// With four bonuses in the table, evolution 0 and 1 open one, 2 to 4 open two, and 5 and up open
// all four. The minimum keeps a hero with fewer bonuses from reporting more than it has, and a
// hero without a row has 0.
int Hero::linkSkillLevel(int heroId, int evolutionLevel) {
    const auto* link = HeroLinkConfigManager::getInstance()->getHeroLinkConfigByHeroID(heroId);
    const int bonuses = link ? static_cast<int>(link->linkAdditionals.size()) : 0;
    if (evolutionLevel < kSecondLinkBonusEvolution) return std::min(bonuses, 1);
    if (evolutionLevel < kAllLinkBonusesEvolution) return std::min(bonuses, 2);
    return bonuses;
}

bool Hero::canBeRemoved() const {
    return !isOnStage() && !isLinked() && m_evolutionLevel <= 0;
}

// Tests the same three conditions as canBeRemoved(), so a new obstacle belongs in both. When
// several apply, the first in this order gives the text. A removable hero gets an empty string.
std::string Hero::canNotBeRemoveAlertText() const {
    if (isOnStage()) return LocalizedStringByKey("hero_alreadyOnStage");
    if (isLinked()) return LocalizedStringByKey("hero_alreadyLink");
    if (m_evolutionLevel > 0) return LocalizedStringByKey("hero_evolved");
    return {};
}

// Both are needed: the right quality and a row of its own in the break table.
bool Hero::canBreak() const {
    return HeroConfigManager::getInstance()->getQualityByID(m_id) == kBreakableQuality &&
           ChurchBreakConfigManager::getInstance()->getItemByID(m_id);
}
