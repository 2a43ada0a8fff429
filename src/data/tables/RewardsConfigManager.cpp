/*
 * Reads bounty tasks and their subtasks from two files into two tables keyed by id, turning the
 * numbered award columns of a task into lists.
 */
#include "data/tables/RewardsConfigManager.h"

#include "data/tables/TableRow.h"

namespace {

RewardConfig readTask(TableRow row) {
    RewardConfig task;
    task.id = row.i32("id");
    task.name = row.text("name");
    task.time = row.i32("time");
    task.number = row.i16("number");
    // The slots are std::string so that they can be appended to the key names.
    for (const std::string slot : {"1", "2", "3"}) {
        const int itemId = row.i32("awardItemID" + slot);
        // Skips the count along with the item, which keeps both lists parallel: items 7, 0, 9 give
        // {7, 9} with the counts of slots 1 and 3.
        if (itemId == 0) continue;
        task.awardItemIDs.push_back(itemId);
        task.awardNums.push_back(row.i32("awardNum" + slot));
    }
    return task;
}

SubTaskConfig readSubTask(TableRow row) {
    return {
        .id = row.i32("id"),
        .type = row.i32("type"),
        .title = row.text("title"),
        .description = row.text("description"),
        .chatChanel = row.i32("chatChanel"),
        .speakWords = row.has("chatChanel") ? row.text("speakWords") : "",
    };
}

}  // namespace

void RewardsConfigManager::loadingConfig() {
    readRows("RewardsConfig.json", [this](TableRow row) { m_tasks.put(row.i32("id"), readTask(row)); });
    readRows("RewardsSubTaskConfig.json", [this](TableRow row) { m_subTasks.put(row.i32("id"), readSubTask(row)); });
}
