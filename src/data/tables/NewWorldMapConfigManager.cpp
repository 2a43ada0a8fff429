/*
 * Builds the campaign map as stages that each own their missions, and finds missions by id or by
 * position. Lookups through a stage may swap two mission indexes for one sub-version, whereas
 * those that start from the manager's zero-based indexes or from a mission id do not. Pointers
 * returned from here point into the tables and end with the next load.
 */
#include "data/tables/NewWorldMapConfigManager.h"

#include "data/tables/TableHooks.h"
#include "data/tables/TableRow.h"

namespace {

constexpr int kSwappingSubVersion = 2;
constexpr int kSwappedStage = 1;
constexpr int kSwappedFirst = 1;
constexpr int kSwappedSecond = 6;

// Zero entries in the drop lists stand for no drop list, so {5, 0, 7} becomes {5, 7}.
std::vector<int> withoutZeros(std::vector<int> ids) {
    std::erase(ids, 0);
    return ids;
}

}  // namespace

// A row without "simulate" gives an empty text, while one that holds 0 gives "0", so the two cases
// stay distinct.
NewWorldMapStruct::NewWorldMapStruct(TableRow row)
    : m_id(row.i32("id")),
      m_name(row.text("nickName")),
      m_monsterId(row.i32("picName")),
      m_staminaCost(row.u8("staminaCost")),
      m_stageId(row.u8("parent")),
      m_index(row.u8("index")),
      m_degree(row.u8("degree")),
      m_storyBefore(row.i32("before_battle")),
      m_storyAfter(row.i32("after_battle")),
      m_simulate(row.has("simulate") ? std::to_string(row.i32("simulate")) : ""),
      m_drops(withoutZeros(row.ints("droplist"))),
      m_monsterDrops(withoutZeros(row.ints("dropMonsterList"))),
      m_coefficient(row.text("coefficient")),
      m_monsterType(row.as<MissionMonsterType>("type")),
      m_battleScript(row.text("battlejson")) {}

NewWorldStageStruct::NewWorldStageStruct(TableRow row)
    : m_id(row.i32("id")),
      m_name(row.text("nickName")),
      m_picture(row.text("picName")),
      m_missionCount(row.i32("missionnum")),
      m_chests{row.i32("box1"), row.i32("box2"), row.i32("box3")},
      m_instanceName(row.text("instanceName")),
      m_description(row.text("descrip")) {}

// With sub-version 2, stage 1 maps index 1 to 6, 6 to 1 and leaves 3 as it is. In other stages or
// sub-versions the index comes back unchanged.
int NewWorldStageStruct::swappedIndex(int missionIndex) const {
    if (m_id != kSwappedStage || tableHooks().subVersion() != kSwappingSubVersion) return missionIndex;
    if (missionIndex == kSwappedFirst) return kSwappedSecond;
    return missionIndex == kSwappedSecond ? kSwappedFirst : missionIndex;
}

// Ignores the degree: of several missions that share the index, the one whose id was added first
// is taken.
const NewWorldMapStruct* NewWorldStageStruct::firstMissionAt(int missionIndex) const {
    return findFirst(m_missions, [missionIndex](const auto& mission) { return mission.getIndex() == missionIndex; });
}

const NewWorldMapStruct* NewWorldStageStruct::getStageStruct(int missionIndex, int degree) const {
    const int index = swappedIndex(missionIndex);
    const NewWorldMapStruct* last = nullptr;
    // The walk goes on after a match, so the last mission with this index and degree wins.
    for (const NewWorldMapStruct& mission : m_missions) {
        if (mission.getIndex() == index && mission.getDegree() == degree) last = &mission;
    }
    return last;
}

std::string NewWorldStageStruct::getMonsterPicName(int missionIndex) const {
    const NewWorldMapStruct* mission = firstMissionAt(swappedIndex(missionIndex));
    // Without a mission at the index the result is the name of a picture file, not a number.
    return mission ? std::to_string(mission->getPicName()) : "portrait_Card_0012.png";
}

std::string NewWorldStageStruct::getStageName(int missionIndex) const {
    const NewWorldMapStruct* mission = firstMissionAt(missionIndex);
    return mission ? mission->getNickName() : "";
}

void NewWorldMapConfigManager::loadingConfig() {
    readTable("worldMapToJson.json", [this](TableRow root) {
        // Emptied first so that a reload leaves no stage or mission of the earlier table behind.
        m_stages.clear();
        for (const TableRow row : root["stage"].elements()) m_stages.put(row.i32("id"), NewWorldStageStruct(row));
        // Missions come after all stages because each is attached to a stage that must already
        // exist. One whose parent is unknown is dropped.
        for (const TableRow row : root["mission"].elements()) {
            const NewWorldMapStruct mission(row);
            if (NewWorldStageStruct* stage = m_stages.find(mission.getParentStage())) stage->addMission(mission);
        }
    });
}

// Stage ids, indexes and degrees in the table count from 1, so (0, 2, 1) looks in stage 1 for
// index 3 at degree 2.
int NewWorldMapConfigManager::getIDByIndex(int stageIndex, int missionIndex, int degreeIndex) const {
    const NewWorldStageStruct* stage = m_stages.find(stageIndex + 1);
    if (!stage) return -1;
    const auto* found = findFirst(stage->getMissionDic(), [=](const NewWorldMapStruct& mission) {
        return mission.getIndex() == missionIndex + 1 && mission.getDegree() == degreeIndex + 1;
    });
    return found ? found->getID() : -1;
}

// Missions are keyed only within their stage, so each stage is asked in turn until one knows the
// id.
const NewWorldMapStruct* NewWorldMapConfigManager::getMissionByID(int missionId) const {
    for (const NewWorldStageStruct& stage : m_stages) {
        if (const NewWorldMapStruct* mission = stage.getMissionDic().find(missionId)) return mission;
    }
    return nullptr;
}

std::string NewWorldMapConfigManager::getMonsterPicName(int stageId, int missionIndex) const {
    const NewWorldStageStruct* stage = m_stages.find(stageId);
    // An unknown stage gives an empty text, but a known stage without that mission gives the
    // stage's own fallback picture.
    return stage ? stage->getMonsterPicName(missionIndex) : "";
}
