#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

class TableRow;

enum MissionMonsterType : int { MMT_NORMAL = 0, MMT_LEADER = 1, MMT_BOSS = 2, MMT_END = 3 };

/// One mission at one difficulty. Its stage, index and degree count from 1.
class NewWorldMapStruct {
public:
    explicit NewWorldMapStruct(TableRow row);

    int getID() const { return m_id; }
    const std::string& getNickName() const { return m_name; }
    /// The monster whose picture stands for the mission.
    int getPicName() const { return m_monsterId; }
    int getStaminaCost() const { return m_staminaCost; }
    int getParentStage() const { return m_stageId; }
    int getIndex() const { return m_index; }
    int getDegree() const { return m_degree; }
    /// The stories around the battle.
    int getBeforeBattle() const { return m_storyBefore; }
    int getAfterBattle() const { return m_storyAfter; }
    const std::string& getSimulate() const { return m_simulate; }
    const std::vector<int>& getDropList() const { return m_drops; }
    const std::vector<int>& getMonsterDropList() const { return m_monsterDrops; }
    const std::string& getCoefficient() const { return m_coefficient; }
    MissionMonsterType getMonsterType() const { return m_monsterType; }
    /// The file of a scripted battle; empty for a real one.
    const std::string& getBattleJson() const { return m_battleScript; }

private:
    int m_id;
    std::string m_name;
    int m_monsterId;
    int m_staminaCost;
    int m_stageId;
    int m_index;
    int m_degree;
    int m_storyBefore;
    int m_storyAfter;
    std::string m_simulate;
    std::vector<int> m_drops;
    std::vector<int> m_monsterDrops;
    std::string m_coefficient;
    MissionMonsterType m_monsterType;
    std::string m_battleScript;
};

/// One stage (dungeon) with its missions.
class NewWorldStageStruct {
public:
    explicit NewWorldStageStruct(TableRow row);
    void addMission(const NewWorldMapStruct& mission) { m_missions.put(mission.getID(), mission); }

    int getID() const { return m_id; }
    const std::string& getNickName() const { return m_name; }
    const std::string& getPicName() const { return m_picture; }
    int getMissionNum() const { return m_missionCount; }
    /// The copper, silver and gold chests.
    const std::array<int, 3>& getAwardList() const { return m_chests; }
    const std::string& getInstanceName() const { return m_instanceName; }
    const std::string& getDescrip() const { return m_description; }
    const IdTable<NewWorldMapStruct>& getMissionDic() const { return m_missions; }

    // Indexes and degrees count from 1 here. In the first two, players of sub-version 2 find the first stage's
    // missions 1 and 6 in each other's place.
    const NewWorldMapStruct* getStageStruct(int missionIndex, int degree) const;
    /// The mission's monster id as decimal text.
    std::string getMonsterPicName(int missionIndex) const;
    std::string getStageName(int missionIndex) const;

    // The file has no keys for these.
    int MinLevel = 0;
    int MaxLevel = 0;
    int CostItem = 0;
    int DailyTimes = 0;
    int StartTime = 0;
    int ShowTime = 0;
    bool IsActive = false;
    int OpenTime = 0;

private:
    int swappedIndex(int missionIndex) const;
    const NewWorldMapStruct* firstMissionAt(int missionIndex) const;

    int m_id;
    std::string m_name;
    std::string m_picture;
    int m_missionCount;
    std::array<int, 3> m_chests;
    std::string m_instanceName;
    std::string m_description;
    IdTable<NewWorldMapStruct> m_missions;
};

/// The campaign map.
class NewWorldMapConfigManager : public ConfigManager<NewWorldMapConfigManager> {
public:
    void loadingConfig() override;

    const IdTable<NewWorldStageStruct>& getConfig() const { return m_stages; }
    /// The mission's id, or -1. All three count from 0.
    int getIDByIndex(int stageIndex, int missionIndex, int degreeIndex) const;
    const NewWorldMapStruct* getMissionByID(int missionId) const;
    std::string getMonsterPicName(int stageId, int missionIndex) const;

private:
    IdTable<NewWorldStageStruct> m_stages;
};
