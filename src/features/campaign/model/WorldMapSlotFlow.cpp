// Stages that are played as a map of slots, with battles that the server decides.

#include <algorithm>

#include "base/Answer.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "data/tables/NewWorldMapConfigManager.h"
#include "features/battle/sim/BattleModule.h"
#include "features/campaign/model/WorldMapModule.h"
#include "features/heroes/model/SkillModule.h"
#include "net/Net.h"

namespace {

// 100 is still a regular dungeon and 101 is the first activity one.
bool isActivityDungeon(int dungeonNumber) {
    constexpr int kLastRegularNumber = 100;
    return dungeonNumber > kLastRegularNumber;
}

// Takes the mission as an index and sends it as a number, so index 4 becomes stage_id 5; dungeon
// and difficulty must already count from 1. A regular dungeon gets no campaign_dungeon key at all,
// rather than a false one.
json::Value slotMapBody(int dungeonNumber, int missionIndex, int difficulty) {
    auto body =
        json::object({{"dungeon_id", dungeonNumber}, {"stage_id", missionIndex + 1}, {"difficulty", difficulty}});
    if (isActivityDungeon(dungeonNumber)) body["campaign_dungeon"] = true;
    return body;
}

// The server names the winning side, and side 0 is the player's.
bool wasWon(const json::Value& answer) {
    return json::getInt(json::member(answer, "battle_record"), "winner") == 0;
}

void applyAward(const json::Value& answer) {
    UserInfo::getInstance()->addAwardInfo(json::member(answer, "award"), Bonus_system);
}

// An answer without the key leaves the progress as it was, instead of overwriting it.
void readMainProgress(const json::Value& answer) {
    if (json::has(answer, "main_progress"))
        UserInfo::getInstance()->setMainProgress(json::getInt(answer, "main_progress"));
}

// False, with the tip shown, for a battle that cannot be fought: it must not reach its scene.
bool handOverRecordedBattle(const json::Value& answer) {
    BattleModule& battle = *BattleModule::getInstance();
    // The battlefield goes first because it can be refused. The record of the fight is handed over
    // only once the field is accepted, so a refusal never leaves a new queue behind.
    if (const RetCode ret = battle.setBattleFieldMessage(json::member(answer, "battle_info")); ret != RetCode::OK) {
        post(Event::HookBattleRequestFailed);
        showErrorTip(ret);
        return false;
    }
    battle.setBattleQueueMessage(json::member(answer, "battle_record"));
    return true;
}

void reportDungeonEvent(const std::string& event, int dungeonNumber) {
    VNAnalyze::event(event, {{"id", std::to_string(dungeonNumber)}}, 0);
}

}  // namespace

// Called by the constructor. Just the list of activity dungeons uses plain observe: its answer
// replaces a list and neither spends nor grants anything.
void WorldMapModule::observeSlotFlow() {
    // A layout brings the stamina that entering the stage spent: only the game's own entry spends it.
    observeOwnAnswers(*this, Command::StageLayout, [this](auto* payload) { onStageLayout(payload); });
    observeOwnAnswers(*this, Command::ChallengeStageSlot, [this](auto* payload) { onSlotFought(payload); });
    observeOwnAnswers(*this, Command::StageSlotItem, [this](auto* payload) { onSlotTaken(payload); });
    observe(Command::ActivityDungeons, [this](auto* payload) { onActivityDungeons(payload); });
    observeOwnAnswers(*this, Command::CollectStageSlots, [this](auto* payload) { onSlotsCollected(payload); });
    observeOwnAnswers(*this, Command::QuickChallengeStage, [this](auto* payload) { onQuickChallenge(payload); });
}

// The dungeon is not a parameter: setRetainDungeon must have been called before, as the value is 0
// at first and again after forgetRole.
void WorldMapModule::getMissionRequest(int missionIndex, int difficulty) {
    sendRequest(Command::StageLayout, slotMapBody(m_retainDungeon, missionIndex, difficulty));
}

void WorldMapModule::onStageLayout(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    m_stageLayout = StageLayout::create(*answer);
    // The cached ids belong to the layout that was just replaced. Kept, they would count as taken
    // slots in pickUpItems and be sent for the wrong map.
    clearCacheSlot();
    readStamina(*answer);
    post(Event::StageLayoutLoaded);
}

// An answer without remain_stamina spent none, so neither the analytics event nor the stamina is
// touched. The time of the last calculation is set along with the value, because the two describe
// one state.
void WorldMapModule::readStamina(const json::Value& answer) const {
    if (!json::has(answer, "remain_stamina")) return;

    reportDungeonEvent("challengeDungeon", m_retainDungeon);
    UserInfo::getInstance()->setCurStamina(json::getInt(answer, "remain_stamina"));
    UserInfo::getInstance()->setLastCalcStaminaTime(json::getInt64(answer, "last_calc_stamina_time"));
}

// An activity dungeon is named twice in the body: 101 goes out as dungeon_id and again as
// campaign_dungeon_id, next to the flag. The last parameter is ignored.
void WorldMapModule::challengeStage(int dungeonNumber, int missionIndex, int difficulty, int slotId, bool) {
    json::Value body = slotMapBody(dungeonNumber, missionIndex, difficulty);
    body["slot_id"] = slotId;
    if (isActivityDungeon(dungeonNumber)) body["campaign_dungeon_id"] = dungeonNumber;
    // onSlotFought finds the slot through this value and does not read one from the answer, so it
    // must be set before sending, and a later request replaces it.
    m_retainSlot = slotId;
    sendRequest(Command::ChallengeStageSlot, body);
    SkillModule::getInstance()->sendMesGetPlayerAllSkill();
}

// The server has spent the stamina, taken the slot and given the award by the time it answers, so they are applied
// even when the battle that comes with them cannot be fought.
void WorldMapModule::onSlotFought(engine::Object* payload) {
    const auto answer = acceptBattleAnswer(payload);
    if (!answer) return;

    applyUnexpectedAward(*answer);
    applyAward(*answer);
    // Without a matching slot in the layout, both the analytics and the mark are skipped. A lost
    // fight is reported too but leaves Done unset, so the slot can be fought again.
    if (StageSlot* slot = m_stageLayout.getSlotByPos(m_retainSlot)) {
        const AnalyticsAttributes fight{{"level", std::to_string(UserInfo::getInstance()->getLevel())},
                                        {"hero", std::to_string(slot->MonsterID.value_or(0))}};
        VNAnalyze::event(wasWon(*answer) ? "pveWin" : "pveLose", fight, 0);
        if (wasWon(*answer)) slot->Done = true;
    }
    // Follows the marking of the slot, because the server's slots, when given, replace the whole
    // array and have the last word.
    readSlotsOrFinish(*answer);
    // Here the slots are taken even without campaign_award_step, which readSlotsOrFinish insists
    // on.
    if (json::has(*answer, "stage_slot")) m_stageLayout.setStageArr(readStageSlots(*answer));
    post(Event::StageSlotTaken, m_retainSlot);
    readStamina(*answer);

    // The callbacks are set only for a battle that was handed over; otherwise they would wait on
    // BattleModule for a fight that never starts.
    if (!handOverRecordedBattle(*answer)) return;
    BattleModule::getInstance()->setBattleOverCall(CallbackbattleShowReward);
    BattleModule::getInstance()->setShowBattleOverCall(CallbackafterBattle);
}

void WorldMapModule::onSlotTaken(engine::Object* payload) {
    const auto answer = acceptBattleAnswer(payload);
    if (!answer) return;

    applyAward(*answer);
    readMainProgress(*answer);
    // Taking an item has no winner to check, so the slot is done as soon as the answer is
    // accepted.
    if (StageSlot* slot = m_stageLayout.getSlotByPos(m_retainSlot)) slot->Done = true;
    readSlotsOrFinish(*answer);
}

// Slots count only while campaign_award_step is true, and then a finish_award in the same answer
// is passed over. With the flag false or no slots, the finish award is looked for instead. It is
// kept as JSON text until the next one or forgetRole replaces it.
void WorldMapModule::readSlotsOrFinish(const json::Value& answer) {
    if (json::has(answer, "stage_slot") && json::getBool(answer, "campaign_award_step")) {
        m_stageLayout.setStageArr(readStageSlots(answer));
    } else if (json::has(answer, "finish_award")) {
        reportDungeonEvent("finishDungeon", m_retainDungeon);
        m_finishAward = json::write(json::member(answer, "finish_award"));
    }
}

// Its answer says nothing that the client needs.
void WorldMapModule::refreshLayout(int dungeonNumber) {
    sendRequest(Command::RefreshStageLayout, json::object({{"dungeon_id", dungeonNumber}}));
}

void WorldMapModule::getAcitivityDungeonInfo() {
    sendRequest(Command::ActivityDungeons);
}

void WorldMapModule::onActivityDungeons(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    m_campaignDungeonMsg.clear();
    for (const auto& record : json::elements(*answer, "campaign_dungeon")) {
        m_campaignDungeonMsg.push_back(CampaignDungeonMsg::create(record));
    }
    post(Event::ActivityDungeonsLoaded);
}

// Nothing is sent for a single slot: ids gather in m_cacheSlot until each slot of the layout is
// done or cached, and then go out in one request. With slots 1, 2 and 3 and slot 1 done, picking
// up 2 only caches it, and picking up 3 sends both 2 and 3. The cache is a set, so picking a slot
// up twice counts once.
void WorldMapModule::pickUpItems(int dungeonNumber, int missionIndex, int difficulty, int slotId) {
    m_retainSlot = slotId;
    m_cacheSlot.insert(slotId);
    const bool allTaken = std::ranges::all_of(
        m_stageLayout.getStageArr(), [this](const auto& slot) { return slot->Done || m_cacheSlot.contains(slot->ID); });
    post(Event::StageSlotTaken, m_retainSlot);
    if (allTaken) BatchRecvStageSlotItemRequest(dungeonNumber, missionIndex, difficulty);
}

void WorldMapModule::BatchRecvStageSlotItemRequest(int dungeonNumber, int missionIndex, int difficulty) {
    // Lets a caller flush at any time: with nothing waiting, no request goes out.
    if (m_cacheSlot.empty()) return;

    json::Value body = slotMapBody(dungeonNumber, missionIndex, difficulty);
    body["slot_id"] = json::array(m_cacheSlot);
    // Comes after the body has taken the ids, and at sending rather than at the answer, so that a
    // second call in between does not report the same slots again.
    clearCacheSlot();
    sendRequest(Command::CollectStageSlots, body);
}

void WorldMapModule::onSlotsCollected(engine::Object* payload) {
    const auto answer = acceptBattleAnswer(payload);
    if (!answer) return;

    applyAward(*answer);
    readMainProgress(*answer);
    // The server sends the new total, so it replaces the old one and is not added to it.
    UserInfo::getInstance()->setTotalStar(json::getInt(*answer, "total_stars"));
    post(Event::StageSlotsCollected);
}

// The mission counts from 1 here, unlike in the slot requests above. The stage must be chosen
// first, since the body is built from m_stage.
void WorldMapModule::quickChallengeStargeRequest(int dungeonNumber, int missionNumber, int difficulty) {
    chooseStage({dungeonNumber, missionNumber, difficulty});

    json::Value body = m_stage.toJson();
    body["drop_treasure"] = mayDropTreasure();
    sendRequest(Command::QuickChallengeStage, body);
}

void WorldMapModule::onQuickChallenge(engine::Object* payload) {
    const auto answer = acceptBattleAnswer(payload);
    if (!answer) return;

    // Given by the server whether or not the battle can be fought here.
    applyBattleAwards(*answer);
    BattleModule& battle = *BattleModule::getInstance();
    // A scripted battle is loaded from the table's record, so the server's battle_info is not used
    // and cannot be refused. The other branch hands over the recorded fight.
    if (const NewWorldMapStruct* record = unplayedScript()) {
        battle.loadingBattle(record->getSimulate());
        battle.setCustomText(record->getCoefficient());
    } else if (!handOverRecordedBattle(*answer)) {
        // Only the battle is refused: the slots and the progress that the server gave stay.
        applyProgress(*answer);
        // Leaves before the callbacks and the event, so no screen is told that a battle is ready.
        return;
    }
    battle.setBattleOverCall(CallbackbattleShowReward);
    battle.setShowBattleOverCall(CallbackafterBattle);
    // The result comes from the server's record and is known before the scene plays, for a
    // scripted battle as well.
    applyOutcome(wasWon(*answer), *answer);
    // Posted last, when the battle's data, its callbacks and the outcome are all in place.
    post(Event::StageBattleLoaded);
}
