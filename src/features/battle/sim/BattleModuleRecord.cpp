// The server's own record of a battle.

#include <algorithm>

#include "engine/core/Random.h"
#include "features/battle/sim/BattleModule.h"

namespace {

constexpr int kRecordedAttackType = 1;

// Tells a plain number 0 from a list of results. The type is tested first because asDouble fails
// on an array.
bool isZero(const json::Value& value) {
    return value.isNumeric() && value.asDouble() == 0;
}

bool isSkill(int stepID) {
    return stepID < StepID::SecondUnshown || stepID > StepID::FireOrPoison;
}

}  // namespace

// Call it after setBattleFieldMessage, which resets m_isTimeOut, and after setIsSeeBack, which
// affects both the outcome and the places. The win flag is 1 only if "winner" is 0 and this is no
// replay. m_allBuffID is not cleared, so ids from an earlier record remain until removeAllRes.
void BattleModule::setBattleQueueMessage(const json::Value& battleRecord) {
    m_attackArray.clear();
    m_needSkillID.clear();
    m_field.clearUsedSkills();
    setIsWin(json::getInt(battleRecord, "winner") == 0 && !m_isSeeBack ? 1 : 0);
    m_isTimeOut = json::getBool(battleRecord, "timeout");
    for (const auto& recorded : json::elements(battleRecord, "attack_record")) readRecordedStep(recorded);
}

void BattleModule::readRecordedStep(const json::Value& recorded) {
    BattleOneAttack step{.attackPlace = recordedPlace(json::getInt(recorded, "attacker_id")),
                         .attackType = kRecordedAttackType,
                         .skillID = json::getInt(recorded, "skill_id")};
    // Remembered here because the next line replaces the id with a randomly picked normal attack,
    // while the crit check below still needs to know.
    const bool isNormalAttack = step.skillID == kNormalAttackID;
    if (isNormalAttack) step.skillID = StepID::FirstNormalAttack + engine::random::below(StepID::NormalAttackCount);
    if (isSkill(step.skillID)) addOneSkillAni(step.skillID);

    const auto& results = json::member(recorded, "dam_result");
    // The step is dropped, but its skill has already been noted for its animations.
    if (isZero(results)) return;
    for (const auto& result : json::elements(results)) {
        const auto& harm = step.attackArray.emplace_back(readRecordedHarm(result));
        // A crit counts only if it lands on someone other than the attacker. Both places have gone
        // through recordedPlace, so the comparison also holds in a replay.
        if (isNormalAttack && harm.place != step.attackPlace && harm.has(HarmStatus::Crit)) {
            step.skillID = StepID::NormalAttackCrit;
            addOneSkillAni(step.skillID);
        }
        if (harm.attachSkillID != 0) addOneSkillAni(harm.attachSkillID);
    }
    m_attackArray.push_back(std::move(step));
}

BattleHarmValue BattleModule::readRecordedHarm(const json::Value& recorded) {
    BuffEffects effects;
    for (const auto& effect : json::elements(recorded, "buff_effect")) {
        const int buffID = static_cast<int>(json::getUInt(effect, "buff_id"));
        effects.push_back({.buffDam = json::getInt(effect, "buff_dam"),
                           .buffID = buffID,
                           .buffStatus = json::getInt(effect, "buff_status"),
                           .haveTime = json::getInt(effect, "buff_count_down"),
                           .buff_overlap_count = json::getInt(effect, "buff_overlap_count")});
        const bool isKnown = std::find(m_allBuffID.begin(), m_allBuffID.end(), buffID) != m_allBuffID.end();
        // Each id is listed once and 0 is left out: effects with ids 3, 3, 0 and 5 add 3 and 5.
        // The effect itself is kept in either case.
        if (buffID != 0 && !isKnown) m_allBuffID.push_back(buffID);
    }
    return BattleHarmValue::create(recordedPlace(json::getInt(recorded, "player_id")),
                                   json::getInt(recorded, "normal_dam"), json::getInt(recorded, "cur_hp"),
                                   json::getInt(recorded, "status"), json::getInt(recorded, "skill_id"), 0,
                                   std::move(effects));
}

// In a replay the player was the defender, and is still shown on the left.
int BattleModule::recordedPlace(int place) const {
    if (!m_isSeeBack) return place;
    // Swaps the two first places. Any other place also becomes kFirstAttackerPlace, so this fits
    // battles of one fighter a side.
    return place == kFirstAttackerPlace ? kFirstDefenderPlace : kFirstAttackerPlace;
}
