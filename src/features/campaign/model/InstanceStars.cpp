/*
 * Keeps the stages of one dungeon by mission index and difficulty, and moves them from Locked
 * through Open to Cleared as battles are won. A record is read from JSON or built from the world
 * map table. After that, getStars drives the changes: it clears the won stage, then opens harder
 * stages and the next mission. The helpers go through stateOf, whose Unknown stands for a stage
 * without a record, so they need no map checks of their own.
 */
#include "features/campaign/model/InstanceStars.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "data/tables/NewWorldMapConfigManager.h"

namespace {

constexpr int kFirstDifficulty = 1;

const NewWorldMapConfigManager& worldMap() {
    return *NewWorldMapConfigManager::getInstance();
}

MissionInfo lockedMission() {
    MissionInfo mission;
    for (int difficulty = kFirstDifficulty; difficulty <= kDifficultyCount; ++difficulty) {
        // The state is left at its default, Locked; createWithInstance opens the first stage
        // afterwards.
        mission.getStages()[difficulty].setDegree(difficulty);
    }
    return mission;
}

}  // namespace

StageInfo StageInfo::create(const json::Value& record) {
    StageInfo stage;
    stage.m_open = static_cast<mission_state>(json::getInt(record, "stage_state"));
    stage.m_degree = json::getInt(record, "difficulty");
    return stage;
}

MissionInfo MissionInfo::create(const json::Value& record) {
    MissionInfo mission;
    for (const auto& entry : json::elements(record, "sub_stage_info")) {
        const StageInfo stage = StageInfo::create(entry);
        // Keyed by the difficulty in the entry, so a second entry with the same difficulty
        // replaces the first.
        mission.m_stages[stage.getDegree()] = stage;
    }
    return mission;
}

TreasureInfo TreasureInfo::create(const json::Value& record) {
    TreasureInfo chest;
    chest.m_type = static_cast<InstanceBoxType>(json::getInt(record, "chest_id"));
    chest.m_recved = json::getBool(record, "recved");
    return chest;
}

InstanceStars InstanceStars::create(const json::Value& entry) {
    InstanceStars progress;
    progress.initWithJson(entry);
    return progress;
}

void InstanceStars::initWithJson(const json::Value& entry) {
    // Here both are the index from the wire. createWithInstance sets them apart: dungeon number 4
    // gets m_id 4 and m_dungeonIndex 3.
    m_id = m_dungeonIndex = json::getInt(entry, "dungeon_id");
    m_stars = json::getInt(entry, "dungeon_stars");
    for (const auto& mission : json::elements(entry, "stage_info")) {
        m_missions[json::getInt(mission, "stage_id")] = MissionInfo::create(mission);
    }
    int position = 0;
    for (const auto& chest : json::elements(entry, "treasure_chest"))
        m_treasure[position++] = TreasureInfo::create(chest);
}

std::optional<InstanceStars> InstanceStars::createWithInstance(int dungeonNumber) {
    const NewWorldStageStruct* dungeon = worldMap().getConfig().find(dungeonNumber);
    if (!dungeon) return std::nullopt;

    InstanceStars progress;
    progress.m_id = dungeonNumber;
    progress.m_dungeonIndex = dungeonNumber - 1;
    // The table counts stages, not missions: 18 entries make 6 missions.
    const int missions = dungeon->getMissionDic().count() / kDifficultyCount;
    for (int index = 0; index < missions; ++index) progress.m_missions[index] = lockedMission();
    // The box types run from 0 to 2, so these keys equal the positions that initWithJson hands
    // out.
    for (const auto type : {BOX_COPPER, BOX_SILVER, BOX_GOLD}) progress.m_treasure[type].setType(type);
    // Comes last, because openMission needs the locked mission in place and reports its level by
    // m_dungeonIndex.
    progress.openMission(0, kFirstDifficulty);
    return progress;
}

const MissionInfo::Stages* InstanceStars::getMissionsDegres(int missionIndex) const {
    const auto mission = m_missions.find(missionIndex);
    return mission == m_missions.end() ? nullptr : &mission->second.getStages();
}

mission_state InstanceStars::stateOf(int missionIndex, int difficulty) const {
    const auto* stages = getMissionsDegres(missionIndex);
    // contains() comes first because at() throws on a missing key.
    return stages && stages->contains(difficulty) ? stages->at(difficulty).getOpen() : mission_state::Unknown;
}

int InstanceStars::countStages(int missionIndex, mission_state state) const {
    const auto* stages = getMissionsDegres(missionIndex);
    if (!stages) return 0;
    return static_cast<int>(
        std::ranges::count_if(*stages, [=](auto& entry) { return entry.second.getOpen() == state; }));
}

bool InstanceStars::isPlayable(int missionIndex) const {
    return countStages(missionIndex, mission_state::Open) + countStages(missionIndex, mission_state::Cleared) > 0;
}

bool InstanceStars::isChestReceived(int chest) const {
    return m_treasure.contains(chest) && m_treasure.at(chest).getRecved();
}

int InstanceStars::getStars(int missionIndex, int difficulty) {
    // A stage that is already Cleared, still Locked or without a record gives nothing, so winning
    // a stage again adds no second star.
    if (stateOf(missionIndex, difficulty) != mission_state::Open) return STAR_NONE;

    // Must come before openNextDifficulty, which counts this stage among the cleared ones.
    stage(missionIndex, difficulty)->setOpen(mission_state::Cleared);
    VNAnalyze::finishLevel(analyticsLevel(missionIndex, difficulty));
    ++m_stars;
    UserInfo& user = *UserInfo::getInstance();
    user.setTotalStar(saturatingAdd(user.getTotalStar(), 1));

    // Winning mission 0 at difficulty 1, while other missions are uncleared and mission 1 is
    // locked, gives 1 + 4 = 5.
    int flags = STAR_GET;
    if (openNextDifficulty(missionIndex, difficulty)) flags |= STAR_NEXTDEGREE;
    if (m_missions.contains(missionIndex + 1)) {
        if (openMission(missionIndex + 1, difficulty)) flags |= STAR_NEXTMISSION;
    } else if (difficulty == kFirstDifficulty && m_id >= 0 && m_id < worldMap().getConfig().count()) {
        flags |= STAR_NEXTINSTANCE;
    }
    return flags;
}

StageInfo* InstanceStars::stage(int missionIndex, int difficulty) {
    // Past this test both at() calls find their entry.
    if (stateOf(missionIndex, difficulty) == mission_state::Unknown) return nullptr;
    return &m_missions.at(missionIndex).getStages().at(difficulty);
}

// Opens the next difficulty for the whole dungeon at once, when the current one is cleared in
// every mission. Missions without a record at this difficulty count as done and do not hold the
// others back. With six missions, the sixth win at difficulty 1 opens difficulty 2 in all six, as
// far as they have it. If the won mission has no harder stage, nothing opens.
bool InstanceStars::openNextDifficulty(int missionIndex, int difficulty) {
    const bool complete = std::ranges::all_of(m_missions, [=, this](const auto& mission) {
        const mission_state state = stateOf(mission.first, difficulty);
        return state == mission_state::Cleared || state == mission_state::Unknown;
    });
    if (!complete || !stage(missionIndex, difficulty + 1)) return false;

    for (const auto& mission : m_missions) {
        if (StageInfo* harder = stage(mission.first, difficulty + 1)) harder->setOpen(mission_state::Open);
    }
    return true;
}

// Always opens the first difficulty; `difficulty` is only the one that analytics hears of.
bool InstanceStars::openMission(int missionIndex, int difficulty) {
    // A first stage that is already Open or Cleared keeps its state, and the caller sets no
    // STAR_NEXTMISSION for it.
    if (stateOf(missionIndex, kFirstDifficulty) != mission_state::Locked) return false;

    stage(missionIndex, kFirstDifficulty)->setOpen(mission_state::Open);
    VNAnalyze::startLevel(analyticsLevel(missionIndex, difficulty));
    return true;
}

std::string InstanceStars::analyticsLevel(int missionIndex, int difficulty) const {
    // The table is asked by indices from 0, whereas difficulties count from 1.
    return std::to_string(worldMap().getIDByIndex(m_dungeonIndex, missionIndex, difficulty - 1));
}
