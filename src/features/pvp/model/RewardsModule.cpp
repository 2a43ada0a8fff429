/*
 * Holds the bounty tasks and follows them from the list through start, progress, claim and giving
 * up. Requests name a task by task_id and seq_id, while the answers find it in m_rewards by seq_id
 * alone. The time left is not counted down but computed on each call from a task's remain_time and
 * the module's shared base time. Pushed progress is kept apart from the list until
 * resetTheStartingReward copies it in, so for a while the two may differ.
 */
#include "features/pvp/model/RewardsModule.h"

#include <algorithm>

#include "base/Answer.h"
#include "base/TarvelTime.h"
#include "data/player/UserInfo.h"
#include "data/player/userChangedInfo.h"
#include "data/tables/RewardsConfigManager.h"
#include "engine/core/Values.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "net/Net.h"

namespace {

// Conditions whose progress is announced only when the player is back in the tavern.
bool isDeferred(int type) {
    return type == 4 || type == 6 || type == 7 || type == 8 || type == 9;
}

constexpr int kChatCondition = 1;

// May be null for an id the tables do not know; both callers check.
const SubTaskConfig* configOf(const SubTask& condition) {
    return RewardsConfigManager::getInstance()->getSubTaskConfigBySubID(condition.sub_task_id);
}

json::Value naming(const Reward& task) {
    return json::object({{"task_id", task.task_id}, {"seq_id", json::decimal(task.seq_id)}});
}

}  // namespace

SubTask SubTask::fromJson(const json::Value& record) {
    return {json::getInt(record, "sub_task_id"), json::getUInt(record, "cur_step"),
            json::getUInt(record, "total_steps"), json::getBool(record, "finished")};
}

// Also used to update a task already in the list. The conditions are replaced only when the record
// brings an array of them; otherwise the old ones stay, while the plain fields are always
// overwritten.
void Reward::initWithJson(const json::Value& record) {
    task_id = json::getInt(record, "task_id");
    start_time = json::getInt64(record, "start_time");
    remain_time = json::getUInt(record, "remain_time");
    finished = json::getBool(record, "finished");
    seq_id = json::getUInt64(record, "seq_id");
    if (json::member(record, "sub_task").isArray()) {
        subTasks.clear();
        for (const auto& entry : json::elements(record, "sub_task")) subTasks.push_back(SubTask::fromJson(entry));
    }
}

bool Reward::isFailed() const {
    return isStart() && !finished && getRealRemainTime() == 0;
}

// Keeps the ids and each condition's total_steps, so the task can be shown and started again
// without a new list.
void Reward::reset() {
    start_time = 0;
    remain_time = 0;
    finished = false;
    for (SubTask& condition : subTasks) {
        condition.cur_step = 0;
        condition.finished = false;
    }
}

std::uint64_t Reward::getRealRemainTime() const {
    // With 100 seconds left at base time 50, the clock at 80 gives 70, and at 200 gives -50, which
    // becomes 0. The sum is signed 64-bit for that reason: unsigned, it would wrap to a huge time
    // and the task would never fail.
    const std::int64_t left = remain_time + (RewardsModule::getInstance()->getBaseTime() - monotonicNowTime());
    return static_cast<std::uint64_t>(std::max<std::int64_t>(left, 0));
}

RewardsModule::RewardsModule() {
    observe(Command::BountyList, [this](auto* payload) { onList(payload); });
    observeOwnAnswers(*this, Command::StartBounty, [this](auto* payload) { onStarted(payload); });
    observeOwnAnswers(*this, Command::ClaimBounty, [this](auto* payload) { onClaimed(payload); });
    observeOwnAnswers(*this, Command::GiveUpBounty, [this](auto* payload) { onGivenUp(payload); });
    observe(Command::BountyPush, [this](auto* payload) { onPush(payload); });
}

void RewardsModule::getRewardList() {
    sendRequest(Command::BountyList);
}

void RewardsModule::startReward(const Reward& task) {
    sendRequest(Command::StartBounty, naming(task));
}

void RewardsModule::receiveAwards(const Reward& task) {
    sendRequest(Command::ClaimBounty, naming(task));
}

void RewardsModule::giveupReward(const Reward& task) {
    sendRequest(Command::GiveUpBounty, naming(task));
}

// The pointer leads into m_rewards, so it must not be kept across a new list or a removal, which
// move or destroy the elements. The same holds for getRewardBySeqID.
Reward* RewardsModule::getStartedReward() {
    const auto started = std::ranges::find_if(m_rewards, &Reward::isStart);
    return started == m_rewards.end() ? nullptr : &*started;
}

Reward* RewardsModule::getRewardBySeqID(std::uint64_t seqId) {
    const auto found = std::ranges::find(m_rewards, seqId, &Reward::seq_id);
    return found == m_rewards.end() ? nullptr : &*found;
}

void RewardsModule::setTheLatestStartingRewardState(const json::Value& task) {
    m_latest.emplace();
    m_latest->initWithJson(task);
    // The raw record is kept beside the parsed one because resetTheStartingReward feeds it to
    // initWithJson of the task in the list.
    m_latestState = task;
}

// Does nothing when no progress waits or the task has left the list. The waiting progress is not
// cleared here; setTheLatestStartingRewardNULL does that.
void RewardsModule::resetTheStartingReward() {
    if (!m_latest) return;
    if (Reward* task = getRewardBySeqID(m_latest->seq_id)) task->initWithJson(m_latestState);
}

bool RewardsModule::isDoingChatTask() {
    const Reward* started = getStartedReward();
    if (!started) return false;
    return std::ranges::any_of(started->subTasks, [](const SubTask& condition) {
        const auto* config = configOf(condition);
        return config && config->type == kChatCondition;
    });
}

void RewardsModule::forgetRole() {
    m_loaded = false;
    m_baseTime = 0;
    m_rewards.clear();
    m_latest.reset();
    m_latestState = {};
}

void RewardsModule::onList(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    // The new list replaces any progress still waiting, which would otherwise be copied over newer
    // data.
    setTheLatestStartingRewardNULL();
    m_loaded = true;
    // Every remain_time in this answer counts from this moment, so the base time is taken along
    // with the list.
    m_baseTime = monotonicNowTime();
    m_rewards.clear();
    if (json::member(*answer, "task").isArray()) {
        // An answer without a task array still counts as loaded, with no tasks.
        for (const auto& record : json::elements(*answer, "task")) m_rewards.emplace_back().initWithJson(record);
    }
    post(Event::BountiesLoaded);
}

void RewardsModule::onStarted(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    BeginnerGuideModule::getInstance()->postFinishStepNotification(Event::GuideBountyStarted);
    // Starting one task ends any other.
    for (Reward& task : m_rewards) {
        if (task.isStart()) task.reset();
    }
    Reward started;
    started.initWithJson(json::member(*answer, "task"));
    if (Reward* task = getRewardBySeqID(started.seq_id)) task->initWithJson(json::member(*answer, "task"));
    // The loop above has ended all other runs, so moving the shared base time disturbs no other
    // countdown.
    m_baseTime = monotonicNowTime();
    post(Event::BountyStarted);
}

void RewardsModule::onClaimed(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    auto* player = UserInfo::getInstance();
    player->addAwardInfo(json::member(*answer, "award"), Bonus_assign, false);
    player->getChangedInfo()->showAwardString();
    // Without "del" the task is taken as used up and leaves the list. With "del" false it stays
    // and is reset, ready for another start. The event carries which of the two happened.
    const bool removed = json::has(*answer, "del") ? json::getBool(*answer, "del") : true;
    const std::uint64_t seqId = json::getUInt64(*answer, "seq_id");
    if (removed) {
        removeBySeqId(seqId);
    } else if (Reward* task = getRewardBySeqID(seqId)) {
        task->reset();
    }
    post(Event::BountyClaimed, engine::Bool::create(removed));
}

void RewardsModule::onGivenUp(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;
    removeBySeqId(json::getUInt64(*answer, "seq_id"));
    post(Event::BountyGivenUp);
}

// Stores the progress but leaves m_rewards as it is; the comparison below needs the old steps
// there, and the panel can still show the change.
void RewardsModule::onPush(engine::Object* payload) {
    const auto push = payloadJson(payload);
    if (!push || !json::has(*push, "updated_task")) return;

    setTheLatestStartingRewardState(json::member(*push, "updated_task"));
    // Progress of some kinds is told only when the player comes back to the tavern. Only conditions that both
    // copies have are compared.
    if (const Reward* started = getStartedReward()) {
        const auto& pushed = m_latest->subTasks;
        const std::size_t common = std::min(pushed.size(), started->subTasks.size());
        for (std::size_t index = 0; index < common; ++index) {
            const auto* config = configOf(pushed[index]);
            // If the list has step 2 and the push step 3, a condition of type 6 ends the method
            // without the event, and one of type 1 does not. One deferred condition that moved on
            // is enough to hold back the event for the whole push; the progress itself is already
            // stored.
            if (pushed[index].cur_step > started->subTasks[index].cur_step && config && isDeferred(config->type))
                return;
        }
    }
    post(Event::BountyUpdated);
}

void RewardsModule::removeBySeqId(std::uint64_t seqId) {
    std::erase_if(m_rewards, [seqId](const Reward& task) { return task.seq_id == seqId; });
}
