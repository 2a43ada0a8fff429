/*
 * Holds the current battle between the game mode that supplies it and the screen that shows it.
 * The hand-over builds the field, resets the flags and collects the skills for display; after that
 * beginBattle announces the battle through an event. A mode has to set its guide, epic or scripted
 * flag after the hand-over, which clears them. At the end the rewards go into the bag and the
 * callbacks run, and leaving the scene empties the lists.
 */
#include "features/battle/sim/BattleModule.h"

#include <algorithm>

#include "base/Format.h"
#include "data/items/PropMes.h"
#include "data/player/SkillMes.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "features/battle/sim/BattleJson.h"
#include "features/battle/sim/rules/BattleControl.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "net/Net.h"
#include "toolkit/VNAutoLayoutController.h"

namespace {

constexpr int kStandHeight = 480;
constexpr int kTallScreenLift = 44;
constexpr int kMonsterCard = 3;

// One key for each server: with a LoginedServerID of 7 the speed is stored under "quickNum7".
std::string speedSettingKey() {
    return formatText("quickNum%d", engine::Settings::instance().getInt("LoginedServerID"));
}

// On a copy, because a callback may set up the next battle and so replace itself.
void run(BattleModule::Callback callback) {
    // Calling an empty std::function throws std::bad_function_call, so a callback that was not set
    // is skipped.
    if (callback) callback();
}

json::Value threeHeroesFrom(int firstID) {
    json::Value heroes;
    for (int id = firstID; id < firstID + kPlacesPerSide; ++id)
        heroes.append(json::object({{"human", true}, {"id", id}}));
    return heroes;
}

}  // namespace

BattleModule::BattleModule() : m_speedNum(engine::Settings::instance().getInt(speedSettingKey())) {
    observeOwnAnswers(*this, Command::PvpReward, [this](auto* payload) { PVPRewardCall(payload); });
    observe(Command::BeingBattledPush, [this](auto* payload) { beBattledMesCall(payload); });
}

RetCode BattleModule::setBattleFieldMessage(const json::Value& battleInfo, bool) {
    if (const auto ret = static_cast<RetCode>(json::getInt(battleInfo, "ret")); ret != RetCode::OK) return ret;
    const auto info = readBattleInfo(battleInfo);
    if (!m_field.setUp(info, *BattleControl::GetInstance())) return RetCode::E_FAIL;

    // Stands after both early returns, so a refused battle leaves the flags as they were.
    // m_isSeeBack is not reset here and keeps its value across the hand-over.
    m_isCustomBattle = m_isEpicBattle = m_isGuideBattle = m_isTimeOut = false;
    m_randomFactor = info.random_factor;
    // readDisplayedSkills appends, so without this the skills of the previous battle would stay in
    // front.
    m_skillMesArrays = {};
    readDisplayedSkills(json::member(battleInfo, "att_player_attri"));
    readDisplayedSkills(json::member(battleInfo, "def_player_attri"));
    return RetCode::OK;
}

// Works on the raw JSON because readBattleInfo leaves "skill_item" out.
void BattleModule::readDisplayedSkills(const json::Value& side) {
    for (const auto& fighter : json::elements(side)) {
        auto& skills = m_skillMesArrays.at(json::getUInt(fighter, "pos"));
        for (const auto& skill : json::elements(fighter, "skill_item")) skills.push_back(SkillMes::create(skill));
    }
}

void BattleModule::setBattleOverDelegate(BattleDelegate* delegate) {
    m_battleOverDelegate = delegate;
    // Asked once and kept, so a delegate whose isPVP answer changes has to be set again. Null
    // counts as not PvP.
    m_isPvpBattle = delegate && delegate->isPVP();
}

void BattleModule::setIsEpicBattle(bool epic) {
    m_isEpicBattle = epic;
    m_isCustomBattle = true;
}

void BattleModule::beginBattle(bool first, bool) {
    // Only entering the scene is checked; a later wave is announced without this test.
    if (first && !canBeFought()) {
        engine::log::info("Refused a battle whose field cannot be fought");
        return post(Event::HookBattleRequestFailed);
    }
    post(first ? Event::StartBattle : Event::NextBattleWave);
}

const BattleModule::Skills& BattleModule::getSkillMesArray(int place) const {
    // Gives the returned reference something to point to when the place is out of range, such as
    // -1.
    static const Skills kNone;
    return place >= 0 && place < kPlaceCount ? m_skillMesArrays[place] : kNone;
}

const BattleSkillConfig* BattleModule::getSkillConfigByType(SpecType type, int place) const {
    return m_field.getSkillConfigByType(type, place);
}

void BattleModule::setQuickPlay(int speedNum) {
    m_speedNum = speedNum;
    engine::Settings::instance().setInt(speedSettingKey(), speedNum);
}

void BattleModule::forgetRole() {
    m_field = {};
    m_beBattledList = json::Value();
    m_totalBeBattledCount = m_nowBeBattledIndex = 0;
    m_isRevenge = 0;
    m_enemyArray.clear();
    // The key depends on the logged-in server, so LoginedServerID has to name the new one before
    // this runs.
    m_speedNum = engine::Settings::instance().getInt(speedSettingKey());
}

// The middle is halfway between the stands: (150 + 490) / 2 = 320. On a tall screen y is 480 + 44
// = 524.
std::array<engine::Vec2, 3> BattleModule::getCardPlaceArray() const {
    const auto y = static_cast<float>(kStandHeight + getAddHeight());
    return {{{150, y}, {490, y}, {320, y}}};
}

int BattleModule::getAddHeight() const {
    const auto size = VNAutoLayoutController::sharedInstance()->getCurrentDisplaySizeType();
    return size == DisplayWinSizeType_640_1136 ? kTallScreenLift : 0;
}

void BattleModule::showBattleOverRewardMes(const json::Value& answer) {
    m_rewardArray.clear();
    for (const auto& item : json::elements(answer, "item")) {
        EquipmentsBagModule::getInstance()->addNewEquip(item);
        // Keeps the bag place, not the item. The event is posted after the loop, so the list is
        // complete by then.
        m_rewardArray.push_back(json::getInt(item, "pos"));
    }
    post(Event::BattleRewardsReady);
}

void BattleModule::UIBattleOver() {
    run(m_battleOverCall);
}

void BattleModule::UIShowBattleOver() {
    run(m_showBattleOverCall);
}

// The fighters, displayed skills, delegate and callbacks are not touched and last until they are
// replaced.
void BattleModule::removeAllRes() {
    m_attackArray.clear();
    m_field.clearUsedSkills();
    m_needSkillID.clear();
    m_rewardArray.clear();
    m_allBuffID.clear();
    m_pvpAwardArray.clear();
    m_enemyArray.clear();
    m_customBattleList = {};
}

void BattleModule::sendMesNextBattle() {
    sendRequest(Command::BattleData,
                json::object({{"enemy_player", threeHeroesFrom(4)}, {"team_player", threeHeroesFrom(1)}}));
}

bool BattleModule::isHaveThisSkill(int skillID) const {
    return std::find(m_needSkillID.begin(), m_needSkillID.end(), skillID) != m_needSkillID.end();
}

const std::vector<BattleModule::Card>& BattleModule::getBattleAllData() {
    m_cardArray.clear();
    return m_cardArray;
}

// Returns the id of the first card of kind 3, or -1 if there is none.
int BattleModule::getMonsterID() const {
    for (const auto& card : m_cardArray) {
        if (card.kind == kMonsterCard) return card.id;
    }
    return -1;
}
