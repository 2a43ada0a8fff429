// Scripted battles.

#include <charconv>

#include "data/player/UserInfo.h"
#include "data/tables/CustomizationBattleConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "features/battle/sim/BattleJson.h"
#include "features/battle/sim/BattleModule.h"

namespace {

// Where a script's file name has its number.
constexpr std::size_t kNumberOffset = 13;
// Players of this version of the opening meet the first and the third battle the other way round.
constexpr int kExchangingSubVersion = 2;

// Reads the digits that start at offset 13 and stops at the first other character, so thirteen
// characters followed by "12.json" give 12. A name of thirteen characters or fewer, one with no
// digit there, or a number too large for the type leaves 0.
int numberInName(std::string_view name) {
    unsigned number = 0;
    if (name.size() > kNumberOffset) std::from_chars(name.data() + kNumberOffset, name.data() + name.size(), number);
    return static_cast<int>(number);
}

}  // namespace

void BattleModule::loadingBattle(const std::string& name) {
    m_isCustomBattle = true;
    CustomizationBattleConfigManager::GetInstance()->loadingConfig(name);
    m_customNum = numberInName(name);
}

void BattleModule::addCustomizationBattle(std::string_view script) {
    // Text that does not parse gives a default value in place of the script, so the previous
    // script never stays behind.
    m_customScript = json::parse(script).value_or(json::Value());
    m_isCustomBattle = true;
    m_customStepIndex = 0;
}

BattleOneAttack BattleModule::getCustomAttack() {
    const auto& steps = json::member(m_customScript, "oneAttack");
    // Once the steps are used up the index stays where it is, and each further call reports the
    // end of the battle again.
    if (m_customStepIndex >= json::size(steps)) return {.changeHeroPlace = BattleOneAttack::kBattleOver};
    return readScriptedStep(json::at(steps, m_customStepIndex++));
}

int BattleModule::getNowCustomNum() const {
    if (UserInfo::getInstance()->getSubVersion() != kExchangingSubVersion) return m_customNum;
    switch (m_customNum) {
        case 1: return 3;
        case 3: return 1;
        default: return m_customNum;
    }
}

// This is more than a question: it moves on to the next entry and hands it over. With three
// battles listed, index 2 is the last and gives false. An entry that cannot be fought also gives
// false, but the index has moved by then, so another call tries the entry after it.
bool BattleModule::isHaveNextCustomBattle() {
    if (m_customBattleIndex >= getCustomBattleCount() - 1) return false;
    ++m_customBattleIndex;
    return handOverListedBattle();
}

void BattleModule::startCustomBattle() {
    CustomizationBattleConfigManager::GetInstance()->loadingConfig();
    // An entry that is refused ends the start here, with no callbacks set and no event posted. The
    // event comes last, when the callbacks are already in place.
    if (!handOverListedBattle()) return;
    setShowBattleOverCall([this] { CallbackshowBeatOver(); });
    setBattleOverCall([this] { CallbackbeatFinish(); });
    post(Event::BattleDataReady);
}

void BattleModule::loadingBattleSkill() {
    for (const auto& battle : json::elements(m_customBattleList)) {
        for (const auto& step : json::elements(json::member(battle, "battle_record"), "attack_record")) {
            addOneSkillAni(json::getInt(step, "skill_id"));
        }
    }
}

// False, with nothing changed, for an entry whose battle cannot be fought.
bool BattleModule::handOverListedBattle() {
    const auto& battle = json::at(m_customBattleList, m_customBattleIndex);
    if (setBattleFieldMessage(json::member(battle, "battle_info")) != RetCode::OK) {
        engine::log::info("Scripted battle {} cannot be fought", m_customBattleIndex);
        return false;
    }
    // The record goes out only after the field has been accepted, which keeps the refusal above
    // free of side effects on the queue.
    setBattleQueueMessage(json::member(battle, "battle_record"));
    return true;
}

void BattleModule::CallbackshowBeatOver() {
    post(Event::BattleRewardsReady);
}

void BattleModule::CallbackbeatFinish() {
    engine::Director::instance().popScene();
}
