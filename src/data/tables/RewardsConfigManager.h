/*
 * Holds bounty tasks and subtasks in separate tables, each looked up by its own id once
 * loadingConfig has run.
 */
#pragma once

#include <string>
#include <vector>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

/// A bounty task.
struct RewardConfig {
    int id = 0;
    std::string name;
    int time = 0;
    // Holds just the slots in use, at most three, so an index here is not the slot number in the
    // file.
    std::vector<int> awardItemIDs;
    std::vector<int> awardNums;  ///< parallel to the ids
    int number = 0;
};

struct SubTaskConfig {
    int id = 0;
    int type = 0;
    std::string title;
    std::string description;
    int chatChanel = 0;
    // Left empty when the row names no channel.
    std::string speakWords;  ///< what to say on that channel
};

class RewardsConfigManager : public ConfigManager<RewardsConfigManager> {
public:
    void loadingConfig() override;

    const IdTable<RewardConfig>& tasks() const { return m_tasks; }
    const IdTable<SubTaskConfig>& subTasks() const { return m_subTasks; }
    // Null for an unknown id, as is the subtask lookup.
    const RewardConfig* getRewardConfiByID(int id) const { return m_tasks.find(id); }
    const SubTaskConfig* getSubTaskConfigBySubID(int id) const { return m_subTasks.find(id); }

private:
    IdTable<RewardConfig> m_tasks;
    IdTable<SubTaskConfig> m_subTasks;
};
