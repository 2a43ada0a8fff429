/*
 * Sends the campaign's requests and turns their answers into stored state, changes to UserInfo and
 * events for the screens. The constructor binds each command to its callback. The callbacks here
 * that read an answer leave the old state alone when the payload is not accepted, and post their
 * event only after the new state is in place. Star records are keyed by dungeon index from 0,
 * while Stage and the request bodies count from 1, so the shift by one is made here.
 */
#include "features/campaign/model/WorldMapModule.h"

#include "base/Answer.h"
#include "data/player/UserInfo.h"
#include "data/tables/NewWorldMapConfigManager.h"
#include "engine/core/Values.h"
#include "features/campaign/model/CleanStruct.h"
#include "net/Net.h"

namespace {

using CleanType = CleanStruct::CleanType;

// What that award of a swept pass changed; null when the pass has none.
const userChangedInfo* applySweepAward(const json::Value& pass, std::string_view key) {
    // The early return matters because getChangedInfo takes no key: with no award added just
    // before, its result would not speak for this one.
    if (!json::has(pass, key)) return nullptr;
    UserInfo::getInstance()->addAwardInfo(json::member(pass, key), Bonus_sweep);
    return UserInfo::getInstance()->getChangedInfo();
}

void addSweepRows(const json::Value& pass, engine::Array& rows) {
    // Both rows drawn from this result are made before the treasure award below is applied, since
    // the pointer leads into the shared UserInfo and describes the award added last.
    const userChangedInfo* extra = applySweepAward(pass, "unexpected_award");
    if (auto* row = CleanStruct::create(extra, CleanType::ExtraDrop)) {
        row->Gold = json::getInt(pass, "unexpected_inc_gold");
        rows.add(row);
    }
    if (auto* row = CleanStruct::create(extra, CleanType::DressUp)) rows.add(row);

    // Either key is enough to enter, because gold can come without an award; applySweepAward then
    // hands on null.
    if (json::has(pass, "treasure_award") || json::has(pass, "treasure_inc_gold")) {
        auto* row = CleanStruct::create(applySweepAward(pass, "treasure_award"), CleanType::Treasure);
        row->Gold = json::getInt(pass, "treasure_inc_gold");
        rows.add(row);
    }
}

}  // namespace

// The numbers go out unshifted, so a caller that holds indexes must add 1 before it builds a
// Stage.
json::Value WorldMapModule::Stage::toJson() const {
    return json::object({{"dungeon_id", dungeon}, {"stage_id", mission}, {"difficulty", difficulty}});
}

// The table is asked by index: dungeon 3, mission 5, difficulty 2 becomes (2, 4, 1). The stage
// must have been set, as the zeros of a default Stage would turn into -1.
int WorldMapModule::Stage::missionId() const {
    return NewWorldMapConfigManager::getInstance()->getIDByIndex(dungeon - 1, mission - 1, difficulty - 1);
}

// Unlike missionId, this looks up by number without a shift. Null when the configuration has no
// such dungeon.
const NewWorldMapStruct* WorldMapModule::Stage::record() const {
    const NewWorldStageStruct* parent = NewWorldMapConfigManager::getInstance()->getConfig().find(dungeon);
    return parent ? parent->getStageStruct(mission, difficulty) : nullptr;
}

// Battles, chests and sweeps are bound through observeOwnAnswers, while the star summary, the
// ranking and the to-do counters, which just replace stored values, use plain observe.
WorldMapModule::WorldMapModule() {
    observeOwnAnswers(*this, Command::StageBattle, [this](auto* payload) { CallbackDungeonBattleData(payload); });
    observeOwnAnswers(*this, Command::StageBattleResult, [this](auto* payload) { callbackBattleOver(payload); });
    observe(Command::StarsSummary, [this](auto* payload) { CallbackgetStarsSummary(payload); });
    observeOwnAnswers(*this, Command::OpenStarChest, [this](auto* payload) { CallbackRecevieAwardBox(payload); });
    observe(Command::StarRanking, [this](auto* payload) { CallbackgetDungeonRanking(payload); });
    observeOwnAnswers(*this, Command::Sweep, [this](auto* payload) { CallbackCleanUp(payload); });
    // The requested status and the pushed one share a callback, so both must carry the same keys.
    for (const Command todo : {Command::TodoStatus, Command::TodoStatusPush}) {
        observe(todo, [this](auto* payload) { CallbacknewTipsInfo(payload); });
    }
    observe(Event::StartStageBattle, [this] { CallbackstartBattle(); });
    observeSlotFlow();
}

// The pointer leads into m_allStarsState and dies when CallbackgetStarsSummary clears the map.
InstanceStars* WorldMapModule::findProgress(int dungeonIndex) {
    const auto found = m_allStarsState.find(dungeonIndex);
    return found == m_allStarsState.end() ? nullptr : &found->second;
}

// The table is asked by number, so index 4 creates dungeon 5. The second lookup returns the copy
// stored in the map, not the temporary, and gives null when nothing could be created.
InstanceStars* WorldMapModule::obtainProgress(int dungeonIndex) {
    if (!findProgress(dungeonIndex)) {
        if (auto fresh = InstanceStars::createWithInstance(dungeonIndex + 1)) m_allStarsState[dungeonIndex] = *fresh;
    }
    return findProgress(dungeonIndex);
}

mission_state WorldMapModule::getMissionState(int missionId) const {
    const NewWorldMapStruct* mission = NewWorldMapConfigManager::getInstance()->getMissionByID(missionId);
    if (!mission) return mission_state::Unknown;
    return stateOf({mission->getParentStage(), mission->getIndex(), mission->getDegree()});
}

// A mission missing from the table, or one whose dungeon has no record, has the state Unknown and
// so is not playable.
bool WorldMapModule::isMissionPlayable(int missionId) const {
    const mission_state state = getMissionState(missionId);
    return state == mission_state::Open || state == mission_state::Cleared;
}

// Dungeon and mission are shifted to indexes but the difficulty is passed as it is: {3, 5, 2}
// looks under key 2 and asks for (4, 2). Looking up with find keeps a mere question from adding an
// empty record.
mission_state WorldMapModule::stateOf(Stage stage) const {
    const auto progress = m_allStarsState.find(stage.dungeon - 1);
    if (progress == m_allStarsState.end()) return mission_state::Unknown;
    return progress->second.stateOf(stage.mission - 1, stage.difficulty);
}

// The to-do counters are not reset here; CallbacknewTipsInfo overwrites all of them at once.
void WorldMapModule::forgetRole() {
    m_stage = {};
    m_challengeId = 0;
    m_won = m_mustWin = m_inBattle = false;
    m_getItemList.clear();
    m_starRankingList = {};
    m_stageLayout = {};
    m_retainDungeon = m_retainSlot = 0;
    m_finishAward.clear();
    m_campaignDungeonMsg.clear();
    m_cacheSlot.clear();
}

void WorldMapModule::getStarsSummaryRequest() {
    sendRequest(Command::StarsSummary);
}

void WorldMapModule::CallbackgetStarsSummary(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    // Cleared only after the answer is accepted, so a failed request keeps the known stars. The
    // key is the record's own id, and if two entries share one, the later wins.
    m_allStarsState.clear();
    for (const auto& entry : json::elements(*answer, "dungeon_summary")) {
        const InstanceStars progress = InstanceStars::create(entry);
        m_allStarsState[progress.getID()] = progress;
    }
}

void WorldMapModule::getRecevieAwardBox(int dungeonNumber, int chestKey) {
    sendRequest(Command::OpenStarChest, json::object({{"dungeon_id", dungeonNumber}, {"chest_id", chestKey}}));
}

void WorldMapModule::CallbackRecevieAwardBox(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    UserInfo::getInstance()->addAwardInfo(json::member(*answer, "award"), Bonus_system);
    post(Event::StarChestOpened);
}

void WorldMapModule::getDungeonRankingRequest() {
    sendRequest(Command::StarRanking);
}

void WorldMapModule::CallbackgetDungeonRanking(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    m_starRankingList = TopStarRankStruct::create(*answer);
    post(Event::StarRankingLoaded);
}

// The stage is a temporary and m_stage stays untouched, so a sweep does not change which stage a
// battle result belongs to.
void WorldMapModule::sendCleanUp(int dungeonNumber, int missionNumber, int difficulty, int times) {
    json::Value body = Stage{dungeonNumber, missionNumber, difficulty}.toJson();
    body["clean_times"] = times;
    sendRequest(Command::Sweep, body);
}

void WorldMapModule::CallbackCleanUp(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    // The extra awards of the passes are applied while their rows are built, and the common award
    // follows once, so it cannot mix into a row. An answer without passes still posts an empty
    // array.
    auto* rows = engine::Array::create();
    for (const auto& pass : json::elements(*answer, "each_award")) addSweepRows(pass, *rows);
    UserInfo::getInstance()->addAwardInfo(json::member(*answer, "award"), Bonus_sweep);
    post(Event::SweepFinished, rows);
}

void WorldMapModule::getNewTipsInfo() {
    sendRequest(Command::TodoStatus);
}

void WorldMapModule::CallbacknewTipsInfo(engine::Object* payload) {
    const auto todo = payloadJson(payload);
    if (!todo) return;

    m_unPubTask = json::getUInt(*todo, "todo_pub_tasks");
    m_unCampaigns = json::getUInt(*todo, "todo_campaigns");
    m_unReadMail = json::getUInt(*todo, "unread_mails");
    m_hasFishAward = json::getBool(*todo, "has_fishing_award");
    m_unCheckFriend = json::getUInt(*todo, "unconfirmed_buddies");
    // The event carries just the friend count; a listener that wants the other counters reads them
    // through the getters.
    post(Event::TodoStatusArrived, static_cast<int>(m_unCheckFriend));
}
