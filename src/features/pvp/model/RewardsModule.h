#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Json.h"
#include "base/Notifications.h"

// One condition of a bounty task.
struct SubTask {
    int sub_task_id = 0;
    unsigned cur_step = 0;
    unsigned total_steps = 0;
    bool finished = false;

    static SubTask fromJson(const json::Value& record);
};

// One bounty task: not started, running, finished (all conditions met) or failed (time ran out first).
struct Reward {
    int task_id = 0;
    std::int64_t start_time = 0;  // the server's time; 0 until started
    std::vector<SubTask> subTasks;
    unsigned remain_time = 0;  // seconds left at the module's base time
    bool finished = false;
    std::uint64_t seq_id = 0;

    void initWithJson(const json::Value& record);
    bool isStart() const { return start_time != 0; }
    bool isFailed() const;
    // Not started again, with no progress.
    void reset();
    std::uint64_t getRealRemainTime() const;
};

// The player's bounty tasks as the server last told them. At most one runs at a time.
class RewardsModule : public Model<RewardsModule> {
public:
    void getRewardList();
    void startReward(const Reward& task);
    void receiveAwards(const Reward& task);
    void giveupReward(const Reward& task);

    const std::vector<Reward>& getRewards() const { return m_rewards; }
    // The first started task, or null.
    Reward* getStartedReward();
    Reward* getRewardBySeqID(std::uint64_t seqId);
    bool isLoaded() const { return m_loaded; }
    // Seconds of the local clock when the list or a start last arrived: every remain_time counts from then.
    std::int64_t getBaseTime() const { return m_baseTime; }

    // Progress pushed by the server waits here until the tavern's panel has shown it.
    const std::optional<Reward>& getTheLatestStartingReward() const { return m_latest; }
    void setTheLatestStartingRewardState(const json::Value& task);
    void resetTheStartingReward();
    void setTheLatestStartingRewardNULL() { m_latest.reset(); }

    // A chat line counts for the started task when one of its conditions asks for one.
    bool isDoingChatTask();

    // Another role signed in: nothing is loaded, as at the first start.
    void forgetRole();

private:
    friend Singleton;
    RewardsModule();

    void onList(engine::Object* payload);
    void onStarted(engine::Object* payload);
    void onClaimed(engine::Object* payload);
    void onGivenUp(engine::Object* payload);
    void onPush(engine::Object* payload);
    void removeBySeqId(std::uint64_t seqId);

    bool m_loaded = false;
    std::int64_t m_baseTime = 0;
    std::vector<Reward> m_rewards;
    std::optional<Reward> m_latest;
    json::Value m_latestState;
};
