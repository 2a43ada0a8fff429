// Bounty tasks: each player holds a few, runs one at a time against its clock, and claims its items when every
// condition is met. The conditions count what the player does elsewhere.

#include <algorithm>

#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/RewardsConfigManager.h"
#include "sandbox/Handlers.h"
#include "sandbox/core/Tables.h"
#include "sandbox/features/Bounties.h"

namespace sandbox {
namespace {

// A condition's kind, as the design table has it.
enum Kind { Chat = 1, Befriend, Minutes, Stages, Gift, Arena, Challenges, Draws, Upgrades, Feeds };

// Tracks one condition of a bounty as progress toward a total. Tasks are dealt from a pool into
// the player's stored state, started one at a time, advanced by count as deeds and minutes arrive,
// and finally claimed or given up. The total is copied in when the task is dealt, so later changes
// to the rules do not alter tasks already held.
struct Step {
    int id = 0;
    int done = 0;
    int total = 0;
    STORED(id, done, total)
};

// startedAt and the steps together give the state: waiting at 0, then running, finished, or out of
// time. seqId tells apart two held tasks with the same taskId.
struct Task {
    int taskId = 0;
    std::uint64_t seqId = 0;
    Seconds startedAt = 0;  // 0: not started
    std::vector<Step> steps;
    STORED(taskId, seqId, startedAt, steps)
};

struct Bounties {
    std::vector<Task> tasks;
    int nextDeal = 0;        // the next task of the pool to hand out
    Seconds answeredAt = 0;  // when the client last heard the time left: its clock counts from then
    STORED_AS("bounties", tasks, nextDeal, answeredAt)
};

// Kept through player.today, apart from the lasting Bounties, so the mark belongs to one day.
struct DealtToday {
    bool dealt = false;
    STORED_AS("bountiesDealt", dealt)
};

const json::Value& rules() {
    return serverData("Bounties.json");
}

const RewardConfig& configOf(const Task& task) {
    return found(RewardsConfigManager::getInstance()->getRewardConfiByID(task.taskId), RetCode::E_INVALID_OP);
}

int kindOf(const Step& step) {
    const auto* config = RewardsConfigManager::getInstance()->getSubTaskConfigBySubID(step.id);
    // An unknown condition gives 0, which matches no Kind because they start at 1, so it never
    // advances.
    return config ? config->type : 0;
}

bool isDone(const Step& step) {
    return step.done >= step.total;
}

bool isFinished(const Task& task) {
    // True for a task without steps as well, which then counts as finished as soon as it is
    // started.
    return std::ranges::all_of(task.steps, isDone);
}

Seconds timeAllowed(const Task& task) {
    return configOf(task).time * minute;
}

Seconds timeLeftAt(const Task& task, Seconds moment) {
    if (task.startedAt == 0) return 0;
    // With 30 minutes allowed, a task started 10 minutes ago has 20 left; one started 40 minutes
    // ago would have -10, and reports 0.
    return std::max<Seconds>(0, timeAllowed(task) - (moment - task.startedAt));
}

bool isRunning(const Task& task, Seconds now) {
    // A finished task is no longer running even with time left, so its clock stops mattering and
    // count leaves it alone.
    return task.startedAt != 0 && !isFinished(task) && timeLeftAt(task, now) > 0;
}

// countedFrom is the moment from which the client runs its own countdown, which is not always now.
json::Value taskJson(const Task& task, Seconds countedFrom) {
    json::Value steps(Json::arrayValue);
    for (const Step& step : task.steps) {
        steps.append(json::object({{"sub_task_id", step.id},
                                   {"cur_step", std::min(step.done, step.total)},
                                   {"total_steps", step.total},
                                   {"finished", isDone(step)}}));
    }
    return json::object({{"task_id", task.taskId},
                         {"start_time", static_cast<std::int64_t>(task.startedAt)},
                         {"remain_time", static_cast<std::int64_t>(timeLeftAt(task, countedFrom))},
                         {"finished", task.startedAt != 0 && isFinished(task)},
                         {"sub_task", steps},
                         {"seq_id", json::decimal(task.seqId)}});
}

// The pool is dealt in order, round and round.
void deal(Player& player) {
    auto& bounties = player.state<Bounties>();
    const auto pool = json::getInts(rules(), "deal_order");
    // An empty pool must return here, since its size is the divisor below. Returning early also
    // leaves nextDeal alone, so a full list does not skip a task.
    if (pool.empty() || std::ssize(bounties.tasks) >= json::getInt(rules(), "most_held")) return;

    // nextDeal keeps growing and the remainder wraps it: in a pool of 3, a count of 4 picks index
    // 1. The id becomes text because the rules are keyed by strings.
    const std::string chosen = std::to_string(pool[bounties.nextDeal++ % pool.size()]);
    Task task{.taskId = std::stoi(chosen), .seqId = player.world().nextId()};
    for (const int id : json::getInts(rules()["tasks"][chosen], "conditions")) {
        task.steps.push_back({.id = id, .total = json::getInt(rules()["steps"], std::to_string(id))});
    }
    bounties.tasks.push_back(std::move(task));
}

void dealForToday(Player& player) {
    auto& today = player.today<DealtToday>();
    if (today.dealt) return;
    today.dealt = true;
    // Tops the list up to the daily number and does not add that many: with 2 held and 3 dealt
    // each day, one is dealt.
    while (std::ssize(player.state<Bounties>().tasks) < json::getInt(rules(), "dealt_each_day")) {
        const auto before = player.state<Bounties>().tasks.size();
        deal(player);
        // deal adds nothing when the pool is empty or the list is full; without this check the
        // loop would never end.
        if (player.state<Bounties>().tasks.size() == before) break;
    }
}

// Returns a reference into the player's task list, so it must not be used after a task is added or
// erased.
Task& chosenTask(Request& request) {
    auto& tasks = request.player().state<Bounties>().tasks;
    const std::uint64_t seqId = request.id("seq_id");
    const auto task = std::ranges::find(tasks, seqId, &Task::seqId);
    require(task != tasks.end() && task->taskId == request.number("task_id"), RetCode::E_INVALID_OP);
    return *task;
}

void list(Request& request) {
    auto& player = request.player();
    dealForToday(player);
    auto& bounties = player.state<Bounties>();
    bounties.answeredAt = request.now();
    request.reply({{"task", arrayOf(bounties.tasks, [&](const Task& task) { return taskJson(task, request.now()); })}});
    pushTodo(player);
}

void start(Request& request) {
    Task& chosen = chosenTask(request);
    // A finished task has to be claimed before it can start again, but one that ran out of time
    // may be restarted.
    require(!isRunning(chosen, request.now()) && !(chosen.startedAt != 0 && isFinished(chosen)), RetCode::E_INVALID_OP);

    // One runs at a time: starting one ends the other.
    auto& bounties = request.player().state<Bounties>();
    for (Task& task : bounties.tasks) {
        task.startedAt = 0;
        for (Step& step : task.steps) step.done = 0;
    }
    // Must follow the loop, which resets the chosen task too, so that a restart begins with no
    // progress left from the last run.
    chosen.startedAt = request.now();
    bounties.answeredAt = request.now();
    request.reply({{"task", taskJson(chosen, request.now())}});
    pushTodo(request.player());
}

void claim(Request& request) {
    auto& player = request.player();
    Task& chosen = chosenTask(request);
    // Time left is not checked: progress counts only while the clock runs, so a task finished in
    // time stays claimable afterwards.
    require(chosen.startedAt != 0 && isFinished(chosen), RetCode::E_INVALID_OP);

    const RewardConfig& config = configOf(chosen);
    // The two award lists run in parallel, so each item id needs an amount at the same index.
    for (std::size_t slot = 0; slot < config.awardItemIDs.size(); ++slot) {
        player.give(Goods::item(config.awardItemIDs[slot], config.awardNums[slot]));
    }
    ++player.state<BountyTally>().finished;
    player.announce(Deed::BountyClaimed, chosen.taskId);

    // Copied because erasing the task below ends the life of chosen, while the answer still needs
    // the id.
    const std::uint64_t seqId = chosen.seqId;
    const bool repeats = json::getBool(rules()["tasks"][std::to_string(chosen.taskId)], "repeats");
    auto& tasks = player.state<Bounties>().tasks;
    if (repeats) {
        chosen.startedAt = 0;
        for (Step& step : chosen.steps) step.done = 0;
    } else {
        std::erase_if(tasks, [seqId](const Task& task) { return task.seqId == seqId; });
    }
    request.replyAward();
    request.reply({{"del", !repeats}, {"seq_id", json::decimal(seqId)}});
    pushTodo(player);
}

void giveUp(Request& request) {
    // Taken by value, since the erase destroys the task it came from.
    const std::uint64_t seqId = chosenTask(request).seqId;
    std::erase_if(request.player().state<Bounties>().tasks, [seqId](const Task& task) { return task.seqId == seqId; });
    request.reply({{"seq_id", json::decimal(seqId)}});
    pushTodo(request.player());
}

// Counts a deed toward the running task's conditions of that kind, and tells the player.
void count(Player& player, int kind, std::int64_t amount, const std::function<bool(const Step&)>& matches = {}) {
    auto& bounties = player.state<Bounties>();
    const Seconds now = player.world().now();
    // The first match is enough, because start resets all other tasks. With nothing running, the
    // deed is not counted.
    const auto running = std::ranges::find_if(bounties.tasks, [now](const Task& task) { return isRunning(task, now); });
    if (running == bounties.tasks.end()) return;

    bool changed = false;
    for (Step& step : running->steps) {
        if (kindOf(step) != kind || isDone(step) || (matches && !matches(step))) continue;
        // Added and capped in 64 bits before narrowing: 3 done of 5 plus an amount of 4 gives 7,
        // stored as 5.
        step.done = static_cast<int>(std::min<std::int64_t>(step.total, step.done + amount));
        changed = true;
    }
    if (!changed) return;
    // The time left is stated as of the last answer, not now, because the client has been counting
    // since then. With 25 minutes left at that answer, a push 7 minutes later still says 25.
    player.push(Command::BountyPush, json::object({{"updated_task", taskJson(*running, bounties.answeredAt)}}));
    if (isFinished(*running)) pushTodo(player);
}

void countDeed(Rules& rules, Deed deed, int kind) {
    rules.onDeed(deed, [kind](Player& player, const Happening& happening) { count(player, kind, happening.amount); });
}

void countChat(Player& player, const Happening& said) {
    count(player, Chat, 1, [&](const Step& step) {
        const auto* config = RewardsConfigManager::getInstance()->getSubTaskConfigBySubID(step.id);
        // The condition's channel is translated through the rules before it is compared with the
        // one spoken in; other channels do not count.
        return config && json::getInt(rules()["channels"], std::to_string(config->chatChanel)) == said.subject;
    });
}

void countMinutes(World& world) {
    for (const Player* online : world.onlinePlayers()) {
        const auto& tasks = online->state<Bounties>().tasks;
        const Seconds now = world.now();
        // Looks through the read-only player first, so world.edit is called only for those with a
        // running task. Players who are offline gain no minutes, though their clock goes on.
        if (std::ranges::any_of(tasks, [now](const Task& task) { return isRunning(task, now); })) {
            count(world.edit(online->id), Minutes, 1);
        }
    }
}

void dealForScroll(Player& player, const Happening& used) {
    const auto* table = EquipmentsConfigManager::getInstance();
    // Every used item arrives here, so all but bounty scrolls are turned away. The scroll itself
    // yields no goods; the dealt task is its effect.
    if (table->getAbilityType(static_cast<int>(used.subject)) != AbilityType::BountyScroll) return;
    deal(player);
    pushTodo(player);
}

void badges(const Player& player, json::Value& todo) {
    const auto& tasks = player.state<Bounties>().tasks;
    const Seconds now = player.world().now();
    const bool running = std::ranges::any_of(tasks, [now](const Task& task) { return isRunning(task, now); });
    // Waiting tasks are flagged only while none is running: three waiting show 3, and starting one
    // of them shows 0.
    todo["todo_pub_tasks"] = running ? 0 : static_cast<int>(std::ranges::count(tasks, Seconds{0}, &Task::startedAt));
    todo["valid_pub_awards"] = static_cast<int>(
        std::ranges::count_if(tasks, [](const Task& task) { return task.startedAt != 0 && isFinished(task); }));
}

const Registration registration("bounties", [](Rules& rules) {
    rules.on(Command::BountyList, list);
    rules.on(Command::StartBounty, start);
    rules.on(Command::ClaimBounty, claim);
    rules.on(Command::GiveUpBounty, giveUp);

    rules.onDeed(Deed::BountyChatSent, countChat);
    countDeed(rules, Deed::FriendAdded, Befriend);
    countDeed(rules, Deed::StageWon, Stages);
    countDeed(rules, Deed::StaminaGiftSent, Gift);
    countDeed(rules, Deed::ArenaFought, Arena);
    countDeed(rules, Deed::ChallengeFought, Challenges);
    countDeed(rules, Deed::CardDrawn, Draws);
    countDeed(rules, Deed::EquipmentUpgraded, Upgrades);
    countDeed(rules, Deed::HeroFed, Feeds);
    // Minutes come from this timer because no deed reports them; chat has its own handler above
    // because it must also match the channel.
    rules.every(minute, countMinutes);
    rules.onDeed(Deed::ItemUsed, dealForScroll);
    rules.onTodo(badges);
});

}  // namespace
}  // namespace sandbox
